#!/usr/bin/env bash
# End to end: a program starts under Xvfb, its window appears on the screen and stays up. The
# program is then stopped by a signal, so no close event opens a browser.
#   window_appears.sh PROGRAM [TITLE [ARGUMENTS...]]      (TITLE defaults to "Tolvane")
set -euo pipefail
program=$1
title=${2:-Tolvane}
args=("${@:3}")
if [[ "${XVFB_WRAPPED:-}" != 1 ]]; then
    export XVFB_WRAPPED=1
    exec "$(dirname "$0")/../support/with_xvfb.sh" "$0" "$@"
fi
unset QT_QPA_PLATFORM
export BROWSER=true # should anything ask for a browser, it gets a command that does nothing
"$program" "${args[@]}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
        break
    fi
    kill -0 "$pid" 2>/dev/null || { echo "$program exited before its window appeared" >&2; exit 1; }
    sleep 0.1
done
xwininfo -root -tree | grep -qF "\"$title\"" || { echo "no window \"$title\" appeared within 10 s" >&2; exit 1; }
xwininfo -name "$title" | grep -E 'Width|Height'
sleep 2
kill -0 "$pid" 2>/dev/null || { echo "$program did not stay up" >&2; exit 1; }
xwininfo -name "$title" -stats | grep -q 'IsViewable' || { echo "the window is not shown" >&2; exit 1; }
echo "window \"$title\" appeared and stayed up"
