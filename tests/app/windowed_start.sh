#!/usr/bin/env bash
# Starts the game in a window (offscreen) and checks that the loading screen is on screen
# before the first scene is built, that the scene then plays, and that a damaged loading screen
# or scene after the window opened is reported, not a crash.
set -u
game=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
# The GL driver keeps allocations nothing here can free or name, so under the sanitizers leak
# reports would only be about the driver; address errors are still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

out=$("$game" --scene Game --frames 2 --stats --data-dir "$work/data" 2>"$work/err.txt") \
    || fail "windowed start exited $?: $(cat "$work/err.txt")"
first=$(echo "$out" | grep '^first frame shown')
gameplay=$(echo "$out" | grep '^first gameplay frame shown')
[ -n "$first" ] && [ -n "$gameplay" ] || fail "no start-up figures: $out"
echo "$first" | grep -q 'loading screen [0-9]* ms)$' || fail "the first frame is not the loading screen: $first"
echo "$first" | grep -q 'scene load' && fail "the scene was built before the first frame: $first"
echo "$gameplay" | grep -q '(scene load [0-9]* ms, ' || fail "no scene load after the first frame: $gameplay"
[ "$(echo "$out" | grep -o '^first[a-z ]* shown' | tr '\n' ,)" = \
    "first frame shown,first gameplay frame shown," ] || fail "the figures are out of order: $out"
echo "$out" | grep -q '^resident memory by first gameplay frame shown: peak [0-9]* MB (scene load [0-9]* MB, ' \
    || fail "no resident memory by step: $out"
grep -q 'loading screen cannot be shown' "$work/err.txt" && fail "the shipped loading screen: $(cat "$work/err.txt")"

# A damaged loading screen is logged and the game starts without it.
cp -r "$fixtures/broken-assets" "$work/assets"
mkdir -p "$work/assets/screens"
printf '{"objects": [' >"$work/assets/screens/Loading.json"
"$game" --scene Empty --frames 2 --data-dir "$work/data" --assets "$work/assets" \
    2>"$work/err.txt" >/dev/null || fail "damaged loading screen: exit $?: $(cat "$work/err.txt")"
grep -q 'loading screen cannot be shown: .*Loading.json: not valid JSON' "$work/err.txt" \
    || fail "damaged loading screen: $(cat "$work/err.txt")"

# A scene that fails to build once the window is up still names its file.
out=$("$game" --scene Broken --frames 2 --data-dir "$work/data" --assets "$work/assets" 2>&1)
rc=$?
[ $rc -eq 1 ] || fail "broken scene in a window: exit $rc: $out"
echo "$out" | grep -q 'Broken.json' || fail "broken scene in a window: $out"
echo "windowed start checks passed"
