#!/usr/bin/env bash
# Renders the machines' pictures for the mission buttons (assets/pictures/<machine>.png) with
# the game itself, from a scratch copy of the assets with one showroom scene per machine.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${GAME:-./build/release/app/groundworks}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r assets "$work/assets"
rm -f "$work/assets/scenes/"*.json
python3 - "$work/assets/scenes" <<'PY'
import os, sys
sys.path.insert(0, os.path.join(os.getcwd(), "tools"))
from content import plan, showroom, world
from content.scene import write
for name in showroom.SHOTS:
    write(os.path.join(sys.argv[1], "Showroom_%s.json" % name), showroom.build(name))
from content.scene import prefab
objects = world.build() + [s for module in plan.LOCATION_MODULES for s in module.scenery()] + [
    prefab(path, id, position=(p[0], 0.3, p[1]), rotation=(0, yaw, 0))
    for module in plan.LOCATION_MODULES for id, path, p, yaw in module.VEHICLES]
for name in showroom.LOCATION_SHOTS:
    write(os.path.join(sys.argv[1], "Showroom_%s.json" % name), showroom.location(name, objects))
PY
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
for scene in "$work/assets/scenes/"*.json; do
    name=$(basename "$scene" .json)
    name=${name#Showroom_}
    "$game" --assets "$work/assets" --data-dir "$work" --scene "Showroom_$name" --frames 3 \
        --size 360x240 --log-level error --screenshot "assets/pictures/$name.png"
    echo "wrote assets/pictures/$name.png"
done
