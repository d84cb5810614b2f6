"""The missions of the level in unlock order, and the locations that group them. Each
location's missions, machines, scenery and effects live in a module of their own, listed here
(a location may have more than one). A module gives VEHICLES, LEVERS, MISSIONS, plans(),
scenery() and effects()."""

from . import depot_missions, hill_missions, oldtown_missions, quarry_missions, site_lift_missions

LOCATIONS = [
    # name, enableOnLevel, background colour
    ("Depot & Pit", 0, [0.78, 0.6, 0.35, 1]),
    ("Quarry", 6, [0.6, 0.55, 0.5, 1]),
    ("Site & Railway", 10, [0.55, 0.62, 0.7, 1]),
    ("Old town & Hill", 16, [0.45, 0.6, 0.42, 1]),
]

LOCATION_MODULES = [depot_missions, quarry_missions, site_lift_missions, oldtown_missions, hill_missions]

# index, name, location index, first vehicle kind (None: the look-at show), picture
MISSIONS = sorted(m for module in LOCATION_MODULES for m in module.MISSIONS)


def missions_of(location):
    return [m for m in MISSIONS if m[2] == location]
