#!/bin/sh
# Times the command line on files of 1 GiB written to /dev/null, each beside a cat of the same
# file, with its peak resident memory: encoding mixed text in GBK and in UTF-8, decoding Morse
# code. The files are made once in DIR and kept there for the next run.
#
#   bench/command_line.sh build/linux/cli/morse-translator-cli [DIR]    (DIR: /tmp/morse-cli-bench)
set -eu

program=$1
dir=${2:-/tmp/morse-cli-bench}
size=1073741824
mkdir -p "$dir"

# Mixed text as people paste it: words, digits, mail addresses, Chinese and full-width forms.
line='the Quick brown fox jumps over 2024 lazy dog. SOS 中文 摩斯码 Ｈｅｌｌｏ 你好，世界。 mail@example.org (42)'
if [ ! -s "$dir/mixed-utf8.txt" ]; then
    yes "$line" | head -c $size >"$dir/mixed-utf8.txt"
fi
if [ ! -s "$dir/mixed-gbk.txt" ]; then
    # iconv reads all its input before it writes: the line is converted once and repeated.
    yes "$(printf '%s' "$line" | iconv -f UTF-8 -t GBK)" | head -c $size >"$dir/mixed-gbk.txt"
fi
if [ ! -s "$dir/morse.txt" ]; then
    # The program's own codes, with a space after each; it stops when head has enough.
    yes "$line" | "$program" -e --encoding utf-8 2>/dev/null | head -c $size >"$dir/morse.txt" || true
fi

# One line per run: seconds, MB/s of input, peak resident memory.
measure() {
    label=$1
    file=$2
    shift 2
    /usr/bin/time -f "%e %M" -o "$dir/time" "$@" "$file" >/dev/null
    read -r seconds kilobytes <"$dir/time"
    bytes=$(wc -c <"$file")
    awk -v label="$label" -v s="$seconds" -v kb="$kilobytes" -v b="$bytes" 'BEGIN {
        printf "%-28s %6.2f s  %7.0f MB/s  peak %6.1f MB\n", label, s, b / s / 1e6, kb / 1024 }'
}

measure "cat, GBK text" "$dir/mixed-gbk.txt" cat
measure "encode GBK" "$dir/mixed-gbk.txt" "$program" -e --encoding gbk
measure "cat, UTF-8 text" "$dir/mixed-utf8.txt" cat
measure "encode UTF-8" "$dir/mixed-utf8.txt" "$program" -e --encoding utf-8
measure "cat, Morse code" "$dir/morse.txt" cat
measure "decode" "$dir/morse.txt" "$program" -d --encoding utf-8
