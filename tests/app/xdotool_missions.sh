#!/usr/bin/env bash
# Plays missions 0 to 2 from the menu as a player would: the game runs in a window under Xvfb
# and gets key presses only, with human timing; nothing of the game's state is read while it
# plays. Afterwards the progress it saved says which missions were won.
# A small window keeps the frame rate up on a software rasteriser: below 4 frames a second the
# game runs slower than the clock, and the fewer frames a tap spans the less exact it is.
#   tests/app/xdotool_missions.sh GAME [GAME ARGUMENTS...]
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

Xvfb -displayfd 3 -screen 0 640x400x24 -nolisten tcp 3>"$data/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$data/display")"
export SDL_AUDIODRIVER=dummy

"$game" --data-dir "$data" --size 640x400 "$@" >"$data/game.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
[ -n "$window" ] || { echo "FAIL: no game window"; exit 1; }
# No window manager runs: the keyboard goes to the focused window, else to the one under the
# pointer, so both are set, and again before each mission.
focus() {
    xdotool mousemove --window "$window" 20 20 2>/dev/null
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}
focus

# Keys held down together for some seconds of wall clock.
hold() {
    local seconds=$1
    shift
    xdotool keydown "$@"
    sleep "$seconds"
    xdotool keyup "$@"
}
# A tap, as a finger makes it: down long enough for a slow frame to see it, then a pause.
tap() {
    hold 0.3 "$1"
    sleep 0.8
}

# Start a mission from its briefing: close an advertisement if one shows, read the slides.
briefing() {
    focus
    tap BackSpace
    tap Return; tap Return; tap Return
    sleep 1
}
# After the finish: the victory shows under an advertisement; close it, then Next.
next_mission() {
    sleep 3
    tap BackSpace
    tap Return
    sleep 25
}

# The lorry faces the first leg of its route at the start. Full throttle to its top speed
# along it, a right turn at the bend towards the goal, then straight on through the finish.
drive_lorry() {  # seconds to the bend, seconds of the turn, seconds on to the goal
    xdotool keydown w
    sleep "$1"
    hold "$2" d
    sleep "$3"
    xdotool keyup w
}

# The window shows before the menu has loaded: wait for it generously.
sleep 20
focus
# Menu: Play, the first location, its first mission.
tap Return; tap 1; tap 1
sleep 25
briefing
# Mission 0, "First drive": 76 m to the bend, 15 degrees right, 178 m to the pit entrance.
drive_lorry 8.8 0.29 16
next_mission
briefing
# Mission 1, "On the tracks": the excavator crawls the first leg's 76 m to the bend, stops,
# turns 12 degrees right on the spot, and crawls the 86 m on to the pit junction.
hold 31 w
sleep 1.5
hold 0.37 d
sleep 0.5
hold 45 w
next_mission
briefing
# Mission 2, "Depot to tip": as in mission 0 to the pit entrance, there 15 degrees right and
# 50 m on to the loading bay. The second leg turns the lorry towards the tip's road; 3 degrees
# more to the right point it at the tip, 275 m away.
xdotool keydown w
sleep 8.8
hold 0.29 d
sleep 11.3
hold 0.29 d
sleep 3.6
hold 0.13 d
sleep 22
xdotool keyup w
sleep 3
tap BackSpace
tap Return  # Next: the progress of the third win is saved
sleep 5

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
