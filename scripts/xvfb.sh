# Sourced: start_xvfb [WIDTHxHEIGHT] starts a virtual X server with a screen of that size
# (1280x1024 if not given) on a free display and exports DISPLAY; stop_xvfb ends it.
# start_window_manager runs openbox on that display until stop_window_manager.

start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if [ ! -s "$display_file" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$display_file")"
    rm -f "$display_file"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

start_window_manager() {
    openbox >/dev/null 2>&1 &
    window_manager_pid=$!
    # openbox says it manages the screen by setting this root window property.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

stop_window_manager() {
    if [ -n "${window_manager_pid:-}" ]; then
        kill "$window_manager_pid" 2>/dev/null || true
        wait "$window_manager_pid" 2>/dev/null || true
        window_manager_pid=
    fi
}
