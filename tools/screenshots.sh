#!/usr/bin/env bash
# Writes screenshots of the menu, a briefing, driving views, the machines at work and a victory
# screen to the folder given (default: screenshots/); "readme" writes the README's four pictures
# to docs/pictures/ instead. Uses Xvfb when there is no display, else the display. Autoplay runs
# at a fixed 60 frames a second here, so a frame count is a moment of the mission.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
game=${GAME:-./build/release/app/groundworks}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shoot() {  # name, then game arguments
    local name=$1
    shift
    local cmd=("$game" --data-dir "$data" --log-level error --screenshot "$out/$name.png" "$@")
    if [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}"
    else
        "${cmd[@]}"
    fi
    echo "wrote $out/$name.png"
}

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The menu's location screen, opened by a copy of the assets whose menu starts on it.
chapters_assets() {
    cp -r assets "$data/assets"
    python3 - "$data/assets/scenes/Menu.json" <<'PY'
import json, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    scene = json.load(f)
def walk(o):
    if o.get("id") in ("startPanel", "chaptersPanel"):
        o["active"] = o["id"] == "chaptersPanel"
    for child in o.get("children", []):
        walk(child)
for o in scene["objects"]:
    walk(o)
with open(path, "w", encoding="utf-8") as f:
    json.dump(scene, f)
PY
}

if [ "$out" = readme ]; then
    out=docs/pictures
    mkdir -p "$out"
    chapters_assets
    shoot menu --assets "$data/assets" --scene Menu --frames 10
    shoot briefing --mission 0 --frames 30
    shoot driving --autoplay --mission 0 --frames 600
    shoot working --autoplay --mission 4 --frames 1500   # soil in the lorry's bed
    exit 0
fi
mkdir -p "$out"
shoot menu --scene Menu --frames 10
shoot menu-small --scene Menu --frames 10 --size 800x480
shoot briefing --mission 0 --frames 30
shoot driving --autoplay --mission 0 --frames 600
shoot excavator --autoplay --mission 1 --frames 900
shoot digging --autoplay --mission 4 --frames 300      # the bucket in the pit's soil
shoot loading --autoplay --mission 4 --frames 2400     # the bucket over the lorry's bed
shoot tipping --autoplay --mission 5 --frames 2080     # the bed tipped in a tip zone
shoot levelling --autoplay --mission 6 --frames 420    # the blade over a heap
shoot face-loading --autoplay --mission 7 --frames 1000  # the quarry excavator over the truck
shoot stockpile --autoplay --mission 8 --frames 3400   # the loader's hill after two loads
shoot pushing --autoplay --mission 9 --frames 600      # a rock on the blade
shoot drilling --autoplay --mission 10 --frames 8100   # the pile driver's drill in the ground
shoot pouring --autoplay --mission 11 --frames 3100    # the pump's boom spraying over the slab
shoot filling --autoplay --mission 12 --frames 2250    # the mixer's chute pouring into a hole
shoot crane --autoplay --mission 13 --frames 4300      # a floor panel on the hook over its mark
shoot tower-crane --autoplay --mission 14 --frames 1000 # the beam in the air on the tower crane's hook
shoot welding --autoplay --mission 15 --frames 3100    # the head welding, the train passing
shoot wrecking --autoplay --mission 16 --frames 330    # the ball swinging into the ruins
shoot boring --autoplay --mission 17 --frames 150      # the borer driving into the hill's portal
shoot forest --autoplay --mission 18 --frames 10800    # the KDM's drum levelling the track
shoot victory --autoplay --mission 3 --frames 1100
