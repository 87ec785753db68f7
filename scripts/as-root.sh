# Sourced: as_root runs a command as root, through sudo when not root; need_root_for stops with
# one sentence naming what needs root when this is neither root nor able to use sudo.

need_root_for() {
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "$1 needs root: run this command as root, or install sudo." >&2
        exit 1
    fi
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}
