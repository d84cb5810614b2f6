#!/usr/bin/env bash
# Plays missions 0 to 2 from the menu as a player would: the game runs in a window under Xvfb
# and gets key presses only, with human timing; nothing of the game's state is read while it
# plays. Afterwards the progress it saved says which missions were won.
#   tests/app/xdotool_missions.sh GAME [GAME ARGUMENTS...]
#
# Nobody watches the road, so every turn is made where its size depends least on timing: the
# machine stands still first, the lorry's wheel is already at full lock when it starts to roll,
# and the wheel comes back while the lorry speeds up on its new line. Two things keep the
# timing true on a loaded machine:
# - one xdotool process plays the whole run from a script; starting one process per key
#   delays the key by tens of milliseconds under load, and a tap of the wheel that much longer
#   turns a lorry at speed by degrees;
# - a small window keeps the frame rate high on a software rasteriser: a key counts from the
#   frame that reads it, so the fewer frames a second, the less exact a press.
set -u
game=${1:?usage: xdotool_missions.sh GAME [GAME ARGUMENTS...]}
shift
data=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$data"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 320x200x24 -nolisten tcp 3>"$data/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$data/display")"
export SDL_AUDIODRIVER=dummy

"$game" --data-dir "$data" --size 320x200 "$@" >"$data/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
[ -n "$window" ] || { echo "FAIL: no game window"; exit 1; }
# No window manager runs, so nothing gives the window the keyboard: the X server sends keys to
# the focused window, else to the one under the pointer. Both are set, and the server is asked
# until it says the window has the focus.
xdotool mousemove --window "$window" 10 10
for _ in $(seq 20); do
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.5
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || { echo "FAIL: no keyboard focus"; exit 1; }

# The run as an xdotool script, one command a line.
wait_s() { echo "sleep $1"; }
down() { echo "keydown $*"; }
up() { echo "keyup $*"; }
# A tap, as a finger makes it: down long enough for a slow frame to see it, then a pause.
tap() {
    down "$1"; wait_s 0.3; up "$1"; wait_s 0.8
}
# A lorry or an excavator brought to a stop with the handbrake, straight, so it does not turn.
stop() {
    up w; down space; wait_s "$1"; up space
}
# A lorry standing still turns its wheel to full lock (d right, a left), rolls off for the
# given seconds and lets the wheel come back while it speeds up on (W stays down).
turn_lorry() {
    down "$1"; wait_s 0.8; down w; wait_s "$2"; up "$1"
}
# The menu or a level shows within a second of starting or of the key that opens it, even with
# two compilers busy on the same two cores; the waits leave ten times that.
load_s=10
# Level loaded: close the advertisement if one shows, read each slide of the briefing.
briefing() {
    local slides=$1
    wait_s "$load_s"
    tap BackSpace
    for _ in $(seq "$slides"); do tap Return; done
    wait_s 1
}
# After the finish: the victory shows under an advertisement; close it, then Next.
next_mission() {
    wait_s 3
    tap BackSpace
    tap Return
}

plan() {
    # The window shows before the menu's first frame.
    wait_s "$load_s"
    # Menu: Play, the first location, its first mission.
    tap Return; tap 1; tap 1
    briefing 3
    # Mission 0, "First drive": the lorry faces the first leg, 76 m to the bend. It stops
    # there, turns 15 degrees right and drives the 180 m on to the pit entrance.
    down w; wait_s 7.8; stop 5
    turn_lorry d 1.72; wait_s 20; up w
    next_mission
    briefing 2
    # Mission 1, "On the tracks": the excavator crawls the first leg's line on past the bend,
    # 160 m, to where the pit junction lies square to its right, turns 90 degrees right on the
    # spot and crawls the 18 m in. A turn on the spot is quick, so a key up a little late
    # turns it by degrees: over 18 m that stays well inside the gate.
    down w; wait_s 64.5; up w; wait_s 1.5
    down d; wait_s 1.6; up d; wait_s 0.5
    down w; wait_s 12; up w
    next_mission
    briefing 1
    # Mission 2, "Depot to tip": as in mission 0 to the bend, there 29 degrees right to a stop
    # 35 m north-east of the pit's loading bay, then 79 degrees left to face the bay and in
    # slowly across its gate. As the lorry enters, the second leg turns it to face the tip's
    # road: from that side a lorry a metre or two off its line is turned almost alike, where
    # one coming up the pit road would be turned by degrees, metres wide 270 m on. Standing,
    # it turns 13 degrees more to the right to point at the tip, and drives there.
    down w; wait_s 7.8; stop 5
    turn_lorry d 2.35; wait_s 13.1; stop 6
    turn_lorry a 3.9; stop 4
    down w; wait_s 4.4; stop 5
    turn_lorry d 1.55; wait_s 30; up w
    # Next: the progress of the third win is saved.
    next_mission
    wait_s 5
}

plan | timeout 900 xdotool - 2>/dev/null
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=""
won=$(python3 -c 'import json, sys
print(json.load(open(sys.argv[1]))["values"].get("UNLOCKED_LEVEL", {}).get("int", 0))' \
      "$data/settings.json" 2>/dev/null || echo 0)
echo "missions won from the menu: $won of 3"
if [ "$won" -lt 3 ]; then
    echo "the game's log, for a look at what went wrong:"
    grep -v "Missing vertex colors" "$data/game.log" | tail -n 40
    exit 1
fi
