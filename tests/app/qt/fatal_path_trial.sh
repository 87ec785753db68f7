#!/usr/bin/env bash
# The Qt program's fatal path as a user meets it, on an X server with a window manager:
#   fatal_path_trial.sh ALLOCATION_FAILURE_PROBE
# A translation whose result memory cannot hold ends in the error box titled "错误"; once the user
# has closed it, the process ends with status 255 (exit code -1).
set -euo pipefail

probe=$1
work=$(mktemp -d)
clipboard_pid=
probe_pid=
finish() {
    [ -n "$clipboard_pid" ] && kill "$clipboard_pid" 2>/dev/null
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "fatal_path_trial: $*" >&2
    exit 1
}

# 200,000 digits: reading them from the box asks for less than the limit, their Morse code
# (five marks a digit) for more.
limit=600000
printf '0123456789%.0s' $(seq 20000) >"$work/digits"

"$probe" "$limit" &
probe_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --classname "$(basename "$probe")" |
    head -n 1) || fail "the main window did not appear"
xclip -quiet -selection clipboard -i "$work/digits" >/dev/null 2>&1 &
clipboard_pid=$!
# The paste waits until the clipboard is xclip's, which lists what it holds once it is.
for _ in $(seq 100); do
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -q UTF8_STRING && break
    sleep 0.1
done
xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -q UTF8_STRING ||
    fail "the digits did not reach the clipboard"
xdotool windowactivate --sync "$window"
# The input box has the focus at start; "明文→摩斯码" is four Tabs on. Qt reads the clipboard
# while it handles Ctrl+V and leaves the keys that come meanwhile queued behind it, so the Tabs
# and the space arrive once the digits are in the box, as a user's would.
xdotool key --clearmodifiers ctrl+v Tab Tab Tab Tab space

# The box is found as the program's other window and its title read back as UTF-8: a process
# without a locale writes the Chinese title only into _NET_WM_NAME, not into WM_NAME, which
# xdotool's search by name reads.
box=
for _ in $(seq 300); do
    for candidate in $(xdotool search --onlyvisible --pid "$probe_pid" 2>/dev/null); do
        [ "$candidate" != "$window" ] && box=$candidate
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no box appeared over the window"
title=$(LC_ALL=C.UTF-8 xprop -id "$box" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "错误"' ] || fail "the box's title reads: $title"
xdotool windowactivate --sync "$box" key Return

set +e
wait "$probe_pid"
status=$?
set -e
probe_pid=
[ "$status" -eq 255 ] || fail "the process ended with status $status, not 255"
echo "the error box 错误 came, and the process ended with status 255"
