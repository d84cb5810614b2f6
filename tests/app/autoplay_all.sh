#!/usr/bin/env bash
# Every mission of the level is won by autoplay, headless, within its game-time limit.
set -u
game=$1
limit=${2:-600}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
missions=$("$game" --headless --list-missions --data-dir "$data" 2>/dev/null) || { echo "FAIL: --list-missions"; exit 1; }
[ -n "$missions" ] || { echo "FAIL: no missions listed"; exit 1; }
failed=0
while IFS=$'\t' read -r index name location vehicle; do
    out=$("$game" --headless --autoplay --mission "$index" --time-limit "$limit" \
          --data-dir "$data" --log-level error 2>&1)
    if [ $? -eq 0 ]; then
        echo "mission $index ($name, $location, $vehicle): $(echo "$out" | tail -1)"
    else
        echo "FAIL mission $index ($name): $out" | tail -5
        failed=1
    fi
done <<< "$missions"
exit $failed
