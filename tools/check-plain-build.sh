#!/usr/bin/env bash
# A packager's build: plain CMake, Release, in a folder outside the source tree, without our
# presets (so without -Werror). It must build, pass its tests and play the menu headless.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$build" "$data"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure
(cd "$data" && "$build/app/groundworks" --headless --scene Menu --frames 60 --data-dir "$data")
echo "plain build checked"
