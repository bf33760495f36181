#!/usr/bin/env bash
# Runs a command on an X server of its own:   with_xvfb.sh COMMAND [ARGUMENTS...]
# Xvfb picks a free display itself (-displayfd) and says which once it is ready, so tests that
# run at once or right after each other never share a display or meet a server still shutting
# down. Servers started at the same moment can still race for one display, and the loser's
# display then takes no connections: the server is asked for its root window before the command
# runs, and started again when it does not answer. By default a server resets itself when its
# last client leaves, and a client connecting during that reset is turned away: the check's own
# connection would leave the command's first connection to meet one, so the server never resets
# (-noreset). The server is stopped, and waited for, when the command ends.
set -euo pipefail
ready=$(mktemp)
server=
cleanup() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -f "$ready"
}
trap cleanup EXIT
for attempt in 1 2 3; do
    : >"$ready"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
    server=$!
    for _ in $(seq 1 100); do
        [[ -s "$ready" ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -s "$ready" ]] && xwininfo -root -display ":$(head -n 1 "$ready")" >/dev/null 2>&1; then
        export DISPLAY=":$(head -n 1 "$ready")"
        "$@"
        exit $?
    fi
    cleanup
    server=
    ready=$(mktemp)
done
echo "with_xvfb: no X server took a connection after 3 starts" >&2
exit 1
