"""Site & Railway, first part: drilling the piles, pouring the slab, filling the holes."""

from . import pour_machines, pour_screens
from .pour_screens import PILE_LEVERS, PILE_WORK, PUMP_LEVERS, PUMP_WORK, lever_bar
from .scene import comp, obj
from .tasks import reach

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("pileDriver", "prefabs/pileDriver.json", (168, -246), 90),
    ("concretePump", "prefabs/concretePump.json", (168, -256), 90),
    ("concreteMixer", "prefabs/concreteMixer.json", (168, -236), 90),
]

# The work screens' levers each machine's controller reads: (component, field, lever id).
LEVERS = {
    "pileDriver": [("PileDriverController", field, lever_bar(PILE_WORK, suffix))
                   for field, (suffix, _, _) in zip(
                       ("drillControls", "tubeControls", "hookCraneControl"), PILE_LEVERS)] +
                  [("PileDriverController", "DrillButton", pour_screens.PILE_MODE_BUTTON)],
    "concretePump": [("PumpController", "armsInputs", pour_machines.pump_arms(
        "concretePump/", [lever_bar(PUMP_WORK, suffix) for suffix, _, _ in PUMP_LEVERS]))],
}

# index, name, location index, first vehicle kind, picture
MISSIONS = [
    (10, "Piles for the foundation", 2, "PileDriver", "pictures/pileDriver.png"),
    (11, "Pour the slab", 2, "СoncretePump", "pictures/concretePump.png"),
    (12, "Fill the holes", 2, "ConcreteMixer", "pictures/concreteMixer.png"),
]

START = "kpCentralCross"


def screens():
    return pour_screens.build()


def scenery():
    return []


def effects():
    return []


def stage_points(index):
    return []


def task(name, kind, car, caption, **fields):
    return obj(name, components=[comp(kind, repeatAmount=1, car=car, **fields),
                                 comp("TaskCaption", text=caption)])


def plans():
    return {
        10: dict(tasks=[reach("PileDriverToSite", "CentralCross", "SiteGate", "PileDriver"),
                        task("DrillPile0", "TaskDrill", "PileDriver", "Drill the first pile",
                             hole="pile0Hole"),
                        task("DrillPile1", "TaskDrill", "PileDriver", "Drill the second pile",
                             hole="pile1Hole")],
                 start=START,
                 discription=["Two piles for the new foundation. Drive the pile driver to the "
                              "building site.",
                              "The arrow shows the way. Park on the white marking between the "
                              "two orange rings and press M for work mode. Q/E slews the drill "
                              "over a ring: C and the mouse wheel give a view from above.",
                              "K lowers the spinning drill into the ground and L brings the "
                              "casing tube after it. Drill deep until the pile shows.",
                              "Raise the tube (O) and the drill (I) out of the ground before "
                              "you slew or drive on."]),
        11: dict(tasks=[reach("PumpToSite", "CentralCross", "SiteGate", "СoncretePump"),
                        task("PourTheSlab", "TaskFillConcrete", "СoncretePump", "Pour the slab",
                             minAmount=6, zoneSpawner="pourSpawner")],
                 start=START,
                 discription=["The slab's rebar is laid. Bring the concrete pump to the site.",
                              "Follow the arrow to the slab and stop beside it, the back of the "
                              "truck on the long white marking: the boom's tower stands there. "
                              "Press M for work mode; the view then turns with the boom.",
                              "Unfold the boom: hold I a moment to raise boom 1, then L to open "
                              "boom 2 and U to open boom 3 until the boom reaches out over the "
                              "slab.",
                              "G lowers the end hose and F starts the spray. Sweep it over the "
                              "rebar mats: Q/E slews the boom, K and I reach out and in. A mat "
                              "turns grey as soon as concrete falls on it; Target is how far the "
                              "hose end is from the next mat, the one the arrow shows."]),
        12: dict(tasks=[reach("MixerToSite", "CentralCross", "SiteGate", "ConcreteMixer"),
                        task("FillHole0", "TaskFillHole", "ConcreteMixer", "Fill the first hole",
                             hole="hole0Hole"),
                        task("FillHole1", "TaskFillHole", "ConcreteMixer", "Fill the second hole",
                             hole="hole1Hole")],
                 start=START,
                 discription=["Two holes wait for concrete. Drive the mixer to the site.",
                              "The arrow shows the hole to fill, and Target is how far the end "
                              "of the chute, at the mixer's back, is from it. Back up to the "
                              "hole until Target reads 1 or 2 m and press M for work mode.",
                              "O/L swings the chute out and K tips it down over the hole. Hold "
                              "it there until the hole is full, lift the chute (I), press M to "
                              "drive on and fill the other hole."]),
    }
