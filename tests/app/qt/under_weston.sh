#!/usr/bin/env bash
# Runs a command as a client of a headless Wayland compositor (weston) of its own, as in a
# Wayland session:
#
#   under_weston.sh [--xwayland] COMMAND...
#
# Without --xwayland the session has no X display at all; with it, weston starts an X server
# beside Wayland as GNOME and KDE do, and the session says it is a Wayland one.
set -euo pipefail
xwayland=false
if [ "${1:-}" = --xwayland ]; then
    xwayland=true
    shift
fi

runtime=$(mktemp -d)
log=$runtime/weston.log
weston_pid=
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap finish EXIT

options=(--backend=headless-backend.so --socket=wayland-test --idle-time=0)
if $xwayland; then
    options+=(--xwayland)
    # Where X servers put their sockets. A desktop's start-up makes it; on a machine that has run
    # no X server yet it is missing, and weston's X server cannot start without it.
    if [ ! -d /tmp/.X11-unix ]; then
        mkdir -m 1777 /tmp/.X11-unix
    fi
fi
XDG_RUNTIME_DIR=$runtime weston "${options[@]}" >"$log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    if [ -S "$runtime/wayland-test" ] && { ! $xwayland || grep -q 'listening on display' "$log"; }; then
        break
    fi
    sleep 0.1
done
if [ ! -S "$runtime/wayland-test" ]; then
    echo "weston did not start:" >&2
    cat "$log" >&2
    exit 1
fi

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-test
unset QT_QPA_PLATFORM
if $xwayland; then
    display=$(sed -n 's/.*listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    if [ -z "$display" ]; then
        echo "weston started no X server:" >&2
        cat "$log" >&2
        exit 1
    fi
    export DISPLAY=$display XDG_SESSION_TYPE=wayland
else
    unset DISPLAY
fi
status=0
"$@" || status=$?
exit "$status"
