#!/usr/bin/env bash
# Runs the menu headless, checks the progress key appears in the settings file, and checks that
# bad input (a broken scene, a damaged settings file, a bad option or folder, no home) is
# reported, not a crash.
set -u
game=$1
fixtures=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --scene Menu --frames 600 --data-dir "$data" || fail "menu run exited $?"
grep -q '"UNLOCKED_LEVEL"' "$data/settings.json" || fail "no UNLOCKED_LEVEL in settings"

"$game" --headless --scene menu --frames 10 --data-dir "$data" || fail "scene names ignore case"

out=$("$game" --headless --scene Broken --frames 5 --data-dir "$data" \
      --assets "$fixtures/broken-assets" 2>&1)
rc=$?
[ $rc -ne 0 ] && [ $rc -lt 128 ] || fail "broken scene: exit $rc"
echo "$out" | grep -q 'Broken.json' || fail "broken scene: message does not name the file: $out"

printf '{"values": {"UNLOCKED_LEVEL": ' > "$data/settings.json"
"$game" --headless --scene Menu --frames 5 --data-dir "$data" 2>"$data/err.txt" || fail "damaged settings: exit $?"
grep -q 'damaged' "$data/err.txt" || fail "damaged settings: no warning"
ls "$data"/settings.json.damaged-* >/dev/null 2>&1 || fail "damaged settings not kept aside"

"$game" --headless --frames nope >/dev/null 2>&1
[ $? -eq 2 ] || fail "bad option must exit 2"

# Each refused start: the arguments, the exit code wanted, a piece of the message.
expect_refusal() {
    local want=$1 says=$2
    shift 2
    out=$("$@" 2>&1)
    rc=$?
    [ $rc -eq "$want" ] || fail "$*: exit $rc, not $want: $out"
    echo "$out" | grep -q -- "$says" || fail "$*: message lacks \"$says\": $out"
}
long=$(head -c 5000 /dev/zero | tr '\0' a)
ln -s loop "$data/loop"
expect_refusal 1 "assets folder" "$game" --headless --frames 1 --data-dir "$data" --assets "$data/$long"
expect_refusal 1 "assets folder" "$game" --headless --frames 1 --data-dir "$data" --assets "$data/loop"
expect_refusal 1 "HOME" env -u HOME -u XDG_DATA_HOME -u GROUNDWORKS_DATA_DIR "$game" --headless --frames 1
expect_refusal 2 "the level has" "$game" --headless --frames 1 --data-dir "$data" --mission 99999
expect_refusal 2 "--mission" "$game" --headless --frames 1 --data-dir "$data" --mission 1e20

"$game" --help | grep -q -- '--headless' || fail "help text"
if [ -n "${BUILD_DIR:-}" ]; then
    # Installed elsewhere, the program still finds its assets beside it.
    prefix="$data/installed"
    cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install"
    "$prefix/bin/groundworks" --headless --scene Menu --frames 5 --data-dir "$data" \
        || fail "installed program: exit $?"
fi
echo "app checks passed"
