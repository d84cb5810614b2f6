#!/usr/bin/env bash
# Autoplay wins missions 0 to 3 with --record; each recording, played back headless in a fresh
# data folder, reaches the victory on the same frame and agrees with the recorded state all the
# way; the missions play GW_JOBS at a time. A recording that is tampered with, damaged, cut off
# or made by another build is refused or found out, never played as if nothing happened.
set -u
game=$1
jobs=${GW_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Rewrites the file with one line changed (python3 re.sub on the first match) and its checksum
# made to match again, as a faulty writer would leave it: only playback can find it out.
edit_and_reseal() {
    python3 - "$@" <<'PY'
import re, sys
path, pattern, replacement, out = sys.argv[1:5]
text = open(path, encoding="utf-8").read()
changed = re.sub(pattern, replacement, text, count=1, flags=re.M)
assert changed != text, "nothing matched " + pattern
body = changed[:changed.rindex("sum ")]
h = 14695981039346656037
for b in body.encode():
    h = ((h ^ b) * 1099511628211) % 2**64
open(out, "w", encoding="utf-8").write(body + "sum %016x\n" % h)
PY
}

# One mission recorded and played back, in data folders of its own.
record_and_replay() {
    local mission=$1
    local rec="$work/mission$mission.replay" out recorded played
    out=$("$game" --headless --autoplay --mission "$mission" --record "$rec" \
          --data-dir "$work/recorder$mission" --log-level error 2>&1) \
        || fail "mission $mission: autoplay: $out"
    recorded=$(echo "$out" | grep -o 'victory at frame [0-9]*')
    [ -n "$recorded" ] || fail "mission $mission: the recorded run names no victory frame: $out"
    out=$("$game" --headless --replay "$rec" --data-dir "$work/player$mission" \
          --log-level error 2>&1) \
        || fail "mission $mission: the replay exited $?: $out"
    played=$(echo "$out" | grep -o 'victory at frame [0-9]*')
    [ "$played" = "$recorded" ] || fail "mission $mission: recorded $recorded, replayed ${played:-no victory}"
    echo "$out" | grep -q 'frames played as recorded' || fail "mission $mission: $out"
    echo "mission $mission: $played, replayed alike"
    [ ! -e "$work/player$mission/settings.json" ] \
        || fail "mission $mission: a replay wrote the player's settings"
}

# Results print in order.
missions=(0 1 2 3)
for mission in "${missions[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    { (record_and_replay "$mission") || touch "$work/failed$mission"; } >"$work/result$mission" &
done
wait
failed=0
for mission in "${missions[@]}"; do
    cat "$work/result$mission"
    [ ! -e "$work/failed$mission" ] || failed=1
done
[ $failed -eq 0 ] || exit 1

rec="$work/mission0.replay"
# Each case: the file to play, the exit code wanted, a piece of the message.
expect_refusal() {
    local file=$1 want=$2 says=$3
    out=$("$game" --headless --replay "$file" --data-dir "$work/player" --log-level error 2>&1)
    rc=$?
    [ $rc -eq "$want" ] || fail "$file: exit $rc, not $want: $out"
    echo "$out" | grep -q -- "$says" || fail "$file: message lacks \"$says\": $out"
}
# The throttle let go for one frame of the drive: the run goes elsewhere.
edit_and_reseal "$rec" '^(a 1 )1( Vertical)$' '\g<1>0\g<2>' "$work/steered.replay"
expect_refusal "$work/steered.replay" 1 "left its recording by frame"
edit_and_reseal "$rec" '^build .*$' 'build 00' "$work/other-build.replay"
expect_refusal "$work/other-build.replay" 1 "cannot be played: it was recorded by version"
sed '0,/^f 0.016666668$/s//f 0.016666667/' "$rec" > "$work/damaged.replay"
expect_refusal "$work/damaged.replay" 1 "is damaged"
head -c 3000 "$rec" > "$work/cut.replay"
expect_refusal "$work/cut.replay" 1 "cut off"
expect_refusal "$work/missing.replay" 1 "cannot be read"
out=$("$game" --headless --replay "$rec" --mission 1 2>&1)
[ $? -eq 2 ] || fail "--replay with --mission must exit 2: $out"
echo "replay checks passed"
