#!/usr/bin/env bash
# The per-year memo of the lunar conversion is filled on first use, possibly from several threads
# at once: its test runs here under ThreadSanitizer (a separate build in build-tsan/).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_GUI=OFF -DTOLVANE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan --parallel "$(nproc)" --target tolvane_engine_tests >/dev/null
export TSAN_OPTIONS=halt_on_error=1
build-tsan/bin/tolvane_engine_tests --gtest_filter='MemoAgreesWithPlain.WhenFirstFilledFromSeveralThreads'
