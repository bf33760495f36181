#!/usr/bin/env bash
# Runs a command on an X server of its own:   with_xvfb.sh COMMAND [ARGUMENTS...]
# Xvfb picks a free display itself (-displayfd) and says which once it is ready, so tests that
# run at once or right after each other never share a display or meet a server still shutting
# down. The server is stopped, and waited for, when the command ends.
set -euo pipefail
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
cleanup() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$ready"
}
trap cleanup EXIT
for _ in $(seq 1 100); do
    [[ -s "$ready" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$ready" ]] || { echo "with_xvfb: Xvfb gave no display within 10 s" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ready")"
"$@"
