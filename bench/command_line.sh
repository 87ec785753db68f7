#!/bin/sh
# Times the command line on files of 1 GiB written to /dev/null, each beside a cat of the same
# file, with its peak resident memory: text of 60 to 80 characters a line and the same text as
# one line, encoded, and the Morse code of each decoded. The files are made once in DIR and kept
# there for the next run.
#
#   bench/command_line.sh build/linux/cli/morse-translator-cli [DIR]    (DIR: /tmp/morse-cli-bench)
#
# The program runs with its defaults apart from the direction and --encoding utf-8: lines, and a
# space as separator. A file without a line break is read as one line, as a whole text would be.
set -eu

program=$1
dir=${2:-/tmp/morse-cli-bench}
size=1073741824
mkdir -p "$dir"

# 1 MiB of lines of words and digits, 60 to 80 characters each, repeated up to `size` bytes.
if [ ! -s "$dir/lines.txt" ]; then
    awk 'BEGIN {
        srand(23)
        split("the quick brown fox jumps over lazy dog morse code signal radio operator " \
              "station message weather report north south east west harbour light ship", words)
        total = 0
        while (total < 1048576) {
            target = 60 + int(rand() * 21)
            line = ""
            while (length(line) < target) {
                word = rand() < 0.2 ? int(rand() * 100000) : words[1 + int(rand() * 28)]
                line = line == "" ? word : line " " word
            }
            line = substr(line, 1, target)
            print line
            total += length(line) + 1
        }
    }' >"$dir/chunk.txt"
    while [ "$(wc -c <"$dir/lines.txt" 2>/dev/null || echo 0)" -lt $size ]; do
        cat "$dir/chunk.txt" "$dir/chunk.txt" "$dir/chunk.txt" "$dir/chunk.txt" >>"$dir/lines.txt"
    done
    truncate -s $size "$dir/lines.txt"
fi
if [ ! -s "$dir/line.txt" ]; then
    tr '\n' ' ' <"$dir/lines.txt" >"$dir/line.txt"
fi
# The program's own codes: the chunk's lines, and its one line, encoded once and repeated.
if [ ! -s "$dir/lines-morse.txt" ]; then
    "$program" -e --encoding utf-8 "$dir/chunk.txt" >"$dir/chunk-morse.txt"
    tr '\n' ' ' <"$dir/chunk.txt" | "$program" -e --encoding utf-8 >"$dir/chunk-line-morse.txt"
    while [ "$(wc -c <"$dir/lines-morse.txt" 2>/dev/null || echo 0)" -lt $size ]; do
        cat "$dir/chunk-morse.txt" >>"$dir/lines-morse.txt"
        cat "$dir/chunk-line-morse.txt" >>"$dir/line-morse.txt"
    done
fi

# One line per run: elapsed and processor seconds (user and system; on a busy machine those tell
# more), MB/s of input by processor time, processor time beside cat's, peak resident memory.
cat_seconds=1
measure() {
    label=$1
    file=$2
    shift 2
    /usr/bin/time -f "%e %U %S %M" -o "$dir/time" "$@" "$file" >/dev/null
    read -r elapsed user system kilobytes <"$dir/time"
    seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { t = u + s; print (t > 0 ? t : 0.01) }')
    if [ "$1" = cat ]; then
        cat_seconds=$seconds
    fi
    bytes=$(wc -c <"$file")
    awk -v label="$label" -v e="$elapsed" -v s="$seconds" -v c="$cat_seconds" -v kb="$kilobytes" \
        -v b="$bytes" 'BEGIN {
        printf "%-30s %6.2f s elapsed  %6.2f s cpu  %6.0f MB/s  %5.1f x cat  peak %5.1f MB\n",
               label, e, s, b / s / 1e6, s / c, kb / 1024 }'
}

measure "cat, lines of text" "$dir/lines.txt" cat
measure "encode, lines" "$dir/lines.txt" "$program" -e --encoding utf-8
measure "cat, one line of text" "$dir/line.txt" cat
measure "encode, one line" "$dir/line.txt" "$program" -e --encoding utf-8
measure "cat, lines of Morse code" "$dir/lines-morse.txt" cat
measure "decode, lines" "$dir/lines-morse.txt" "$program" -d --encoding utf-8
measure "cat, one line of Morse code" "$dir/line-morse.txt" cat
measure "decode, one line" "$dir/line-morse.txt" "$program" -d --encoding utf-8
