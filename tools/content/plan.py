"""The missions of the level in unlock order, and the locations that group them."""

LOCATIONS = [
    # name, enableOnLevel, background colour
    ("Depot & Pit", 0, [0.78, 0.6, 0.35, 1]),
    ("Quarry", 6, [0.6, 0.55, 0.5, 1]),
    ("Site & Railway", 10, [0.55, 0.62, 0.7, 1]),
    ("Old town & Hill", 16, [0.45, 0.6, 0.42, 1]),
]

# index, name, location index, first vehicle kind (None: the look-at show), picture
MISSIONS = [
    (0, "First drive", 0, "Track", "pictures/lorry.png"),
    (1, "On the tracks", 0, "Excavator", "pictures/excavator.png"),
    (2, "Depot to tip", 0, "Track", "pictures/lorry.png"),
    (3, "Fireworks over the old town", 0, None, "pictures/explosion.png"),
]


def missions_of(location):
    return [m for m in MISSIONS if m[2] == location]
