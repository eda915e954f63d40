#!/bin/sh
# Fails, naming each file, when a C++ source of the repository is not formatted with its
# .clang-format. `make format` formats them.
cd "$(dirname "$0")/.." || exit 2
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed" >&2; exit 2; }
bad=0
for f in $(git ls-files '*.cpp' '*.h'); do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (run make format)" >&2
        bad=1
    fi
done
exit $bad
