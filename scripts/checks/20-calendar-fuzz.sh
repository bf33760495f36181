#!/usr/bin/env bash
# Builds two libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for about 20 seconds: the Chinese calendar engine, and tolvane-cal's command from
# arguments to output. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-fuzz
mkdir -p "$out/corpus" "$out/cal-corpus"
sanitize=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
clang++ -std=c++20 -g -O1 "${sanitize[@]}" \
    -I. fuzz/CnCalendarFuzz.cpp calendar/CnCalendar*.cpp -o "$out/cn_calendar_fuzz"
# shellcheck disable=SC2046 # the flags of pkg-config are separate words
clang++ -std=c++20 -g -O1 -fPIC "${sanitize[@]}" -DTOLVANE_VERSION='"fuzz"' \
    -I. -Itools/cal $(pkg-config --cflags Qt6Core) fuzz/CalToolFuzz.cpp tools/cal/Cal*.cpp tools/cal/JsonWriter.cpp \
    calendar/*.cpp $(pkg-config --libs Qt6Core) -o "$out/cal_tool_fuzz"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in cn_calendar_fuzz:corpus cal_tool_fuzz:cal-corpus; do
    "$out/${target%%:*}" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=64 -print_final_stats=1 \
        -artifact_prefix="$out/" "$out/${target#*:}"
done
