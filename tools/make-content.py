#!/usr/bin/env python3
"""Writes the game's scene, prefab and data files into assets/ from the plans in
tools/content/. Run it after changing a plan; the generated files are committed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import game, machines, menu, png, quarry_machines  # noqa: E402
from content.scene import write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def main():
    write(os.path.join(ASSETS, "scenes", "Menu.json"), menu.build())
    write(os.path.join(ASSETS, "scenes", "Game.json"), game.build())
    for path, build in (machines.PREFABS | quarry_machines.PREFABS).items():
        write(os.path.join(ASSETS, path), build())
    write(os.path.join(ASSETS, "data", "missionCars.json"), menu.mission_cars())
    pictures = os.path.join(ASSETS, "pictures")
    os.makedirs(pictures, exist_ok=True)
    png.padlock(os.path.join(pictures, "padlock.png"))
    png.starburst(os.path.join(pictures, "explosion.png"))
    png.track_links(os.path.join(pictures, "track.png"))


if __name__ == "__main__":
    main()
