#!/usr/bin/env bash
# tolvane-calendar refuses a date it cannot show and options it cannot use: exit status 2, one
# line on standard error, nothing on standard output, and no window (it returns at once).
set -uo pipefail
program=$1
for date in 2101-01-01 2023-02-29 0000-01-01 10-02-2024 "2024-02-10 2024-02-11" "--alpha 256" \
    "--alpha x" "--background /nonexistent/picture.png" "--background $0" --bogus; do
    # shellcheck disable=SC2086 # cases of several words are several arguments
    out=$(timeout 10 "$program" $date 2>/tmp/tolvane-calendar-err.$$)
    status=$?
    err=$(grep -v '^QStandardPaths' /tmp/tolvane-calendar-err.$$)
    rm -f /tmp/tolvane-calendar-err.$$
    if [[ $status -ne 2 || -n "$out" || $(printf '%s\n' "$err" | wc -l) -ne 1 ]]; then
        echo "tolvane-calendar $date: status $status, stdout '$out', stderr '$err'" >&2
        exit 1
    fi
    echo "tolvane-calendar $date: $err"
done
