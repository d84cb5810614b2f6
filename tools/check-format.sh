#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says; prints the files to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(find src app tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
      xargs -0 clang-format --dry-run 2>&1 | grep -oE '^[^: ]+\.(h|cpp):[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
    echo "Not formatted (run clang-format -i on them):"
    echo "$bad"
    exit 1
fi
echo "formatting checked"
