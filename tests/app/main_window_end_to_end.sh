#!/usr/bin/env bash
# Runs the end-to-end test of the main window on a real X server: Xvfb, the xcb platform, and
# xdotool for the input.   main_window_end_to_end.sh TEST_BINARY [SCREENSHOT_FOLDER]
set -euo pipefail
binary=$1
if [[ "${XVFB_WRAPPED:-}" != 1 ]]; then
    export XVFB_WRAPPED=1
    exec "$(dirname "$0")/../support/with_xvfb.sh" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
[[ -n "${2:-}" ]] && export TOLVANE_SCREENSHOTS=$2
exec "$binary"
