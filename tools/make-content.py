#!/usr/bin/env python3
"""Writes the game's scene, prefab and data files from the plans in tools/content/ into
assets/ (or the folder given). Run it after changing a plan; the generated files are committed,
and CI checks that they match what the plans write."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import (game, glb, hill_machines, lift_machines, machines, menu,  # noqa: E402
                     models, oldtown_machines, png, pour_machines, props, quarry_machines, ui,
                     world)
from content.scene import write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", nargs="?", default=ASSETS,
                        help="the assets folder to write into (default: the repository's)")
    output = parser.parse_args().output
    write(os.path.join(output, "scenes", "Menu.json"), menu.build())
    write(os.path.join(output, "scenes", "Game.json"), game.build())
    write(os.path.join(output, "screens", "Loading.json"), ui.start_loading_screen())
    for path, build in (machines.PREFABS | quarry_machines.PREFABS | lift_machines.PREFABS |
                        oldtown_machines.PREFABS | hill_machines.PREFABS | pour_machines.PREFABS |
                        props.PREFABS).items():
        write(os.path.join(output, path), build())
    for path, roots in models.made().items():
        glb.write(os.path.join(output, path), roots)
    write(os.path.join(output, "data", "missionCars.json"), menu.mission_cars())
    pictures = os.path.join(output, "pictures")
    os.makedirs(pictures, exist_ok=True)
    png.padlock(os.path.join(pictures, "padlock.png"))
    png.starburst(os.path.join(pictures, "explosion.png"))
    png.track_links(os.path.join(pictures, "track.png"))
    os.makedirs(os.path.join(pictures, "ground"), exist_ok=True)
    world.paint_ground(pictures)


if __name__ == "__main__":
    main()
