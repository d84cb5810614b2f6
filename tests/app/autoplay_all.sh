#!/usr/bin/env bash
# Every mission of the level is won by autoplay, headless, within its game-time limit. The
# missions play GW_JOBS at a time, each in a data folder of its own; results print in order.
set -u
game=$1
limit=${2:-600}
jobs=${GW_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
missions=$("$game" --headless --list-missions --data-dir "$work/list" 2>/dev/null) || { echo "FAIL: --list-missions"; exit 1; }
[ -n "$missions" ] || { echo "FAIL: no missions listed"; exit 1; }
while IFS=$'\t' read -r index name location vehicle; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    (
        out=$("$game" --headless --autoplay --mission "$index" --time-limit "$limit" \
              --data-dir "$work/data$index" --log-level error 2>&1)
        if [ $? -eq 0 ]; then
            echo "mission $index ($name, $location, $vehicle): $(echo "$out" | tail -1)"
        else
            echo "FAIL mission $index ($name): $out" | tail -5
            touch "$work/failed$index"
        fi
    ) >"$work/result$index" &
done <<< "$missions"
wait
failed=0
while IFS=$'\t' read -r index _; do
    cat "$work/result$index"
    [ ! -e "$work/failed$index" ] || failed=1
done <<< "$missions"
exit $failed
