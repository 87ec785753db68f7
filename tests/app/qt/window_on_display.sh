#!/usr/bin/env bash
# Starts the program on a virtual X display of its own with openbox, as a user's desktop would,
# and checks where the window manager put the window's frame, in the screen's pixels.
#
#   window_on_display.sh PROGRAM SCREEN EXPECTED [SETTING...]
#
# SCREEN is WIDTHxHEIGHT; EXPECTED is the frame's WIDTHxHEIGHT+LEFT+TOP. A SETTING Xft.dpi:N goes
# into the display's resources, as a desktop's font settings put it; any other, NAME=VALUE, into
# the program's environment. With SCREENSHOT_DIR set, the screen is saved there as a PNG.
set -euo pipefail
program=$1 screen=$2 expected=$3
shift 3
source "$(dirname "$0")/../../../scripts/xvfb.sh"

settings=() resources=()
for setting in "$@"; do
    case $setting in
        Xft.*) resources+=("$setting") ;;
        *) settings+=("$setting") ;;
    esac
done

program_pid=
finish() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    stop_window_manager
    stop_xvfb
}
trap finish EXIT
start_xvfb "$screen"
start_window_manager
if [ "${#resources[@]}" -gt 0 ]; then
    printf '%s\n' "${resources[@]}" | xrdb -merge
fi

env -u QT_QPA_PLATFORM "${settings[@]}" "$program" &
program_pid=$!

# The window is found by its process, and measured once the manager has framed it.
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) || true
    if [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
        break
    fi
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAILED: no window appeared" >&2
    exit 1
fi
# The frame is the client's ancestor just below the root window.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
frame_geometry() {
    local frame=$window parent info
    while :; do
        parent=$(xwininfo -children -id "$frame" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ "$parent" = "$root" ] && break
        frame=$parent
    done
    info=$(xwininfo -id "$frame")
    field() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$info"; }
    echo "$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')"
}

# Qt may set its client area once more right after the window is shown, and the manager then
# moves the frame: on a busy machine that can take a while, so the place is read until it is the
# expected one or five seconds have passed.
for _ in $(seq 50); do
    actual=$(frame_geometry)
    [ "$actual" = "$expected" ] && break
    sleep 0.1
done

if [ -n "${SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$SCREENSHOT_DIR"
    label=${*:-unscaled}
    import -window root "$SCREENSHOT_DIR/x11-$screen-${label// /_}.png"
fi

echo "screen $screen, $*: frame $actual"
if [ "$actual" != "$expected" ]; then
    echo "FAILED: expected the frame at $expected" >&2
    exit 1
fi
