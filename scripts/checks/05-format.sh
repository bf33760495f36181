#!/usr/bin/env bash
# Every C++ file of the tree is formatted by the repository's .clang-format; the check names the
# files that are not and fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
unformatted=()
while IFS= read -r file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files '*.cpp' '*.h')
if ((${#unformatted[@]})); then
    echo "not formatted by .clang-format (run: clang-format -i FILE):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "every C++ file is formatted"
