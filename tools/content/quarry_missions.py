"""Quarry: levelling, loading the dump trucks, the loader's hill, pushing rocks."""

from .digsites import PILE_PARTS
from .scene import comp, obj

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("excavatorQuarry", "prefabs/excavatorQuarry.json", (430, 345), 180),
    ("truckBig", "prefabs/truckBig.json", (410, 320), 0),
    ("belaz", "prefabs/belaz.json", (395, 320), 0),
    ("frontLoader", "prefabs/frontLoader.json", (420, 320), 0),
]

# The work screens' levers each machine's controller reads: (component, field, lever id).
LEVERS = {
    "excavatorQuarry": [("ExcavatorQuarryController", "smallArmControls", "quarryWorkStickBar"),
                        ("ExcavatorQuarryController", "scoopControls", "quarryWorkBucketBar")],
    "truckBig": [("TruckBigContainerController", "ContainerControls", "truckBigWorkBodyBar")],
    "belaz": [("TruckBigContainerController", "ContainerControls", "belazWorkBodyBar")],
}

# index, name, location index, first vehicle kind, picture
MISSIONS = [
    (6, "Level the quarry floor", 1, "Dozer", "pictures/dozer.png"),
    (7, "Load the dump truck", 1, "ExcavatorQuarry", "pictures/excavatorQuarry.png"),
    (8, "Grow the stockpile", 1, "FrontLoader", "pictures/frontLoader.png"),
    (9, "Rocks to the edge", 1, "Dozer", "pictures/dozer.png"),
]


def scenery():
    return []


def effects():
    return []


def screens():
    return []


def stage_points(index):
    return []


def plans():
    return {
        6: dict(tasks=[obj("LevelTheMounds", components=[comp(
                    "TaskSmooth", repeatAmount=2, car="Dozer",
                    groundToSmooth=["mound0Smooth", "mound1Smooth"])])],
                start="dozerStart", activate=["mound0Marker", "mound1Marker"],
                discription=["Welcome to the quarry! Two heaps of loose stone lie on the floor.",
                             "Drive the dozer over each heap: its blade levels what it passes. "
                             "A heap's flag goes when it is flat."]),
        7: dict(tasks=[obj("LoadTheTruck", components=[comp(
                    "TaskFill", repeatAmount=1, car="ExcavatorQuarry", container="quarryTruckBed")])],
                start="quarryDigSpot",
                discription=["Load the dump truck with stone from the heap at the face.",
                             "Press M for work mode. Push the stick out (L) into the heap to fill "
                             "the bucket, curl it (J) and pull the stick in (O).",
                             "Slew right (E) over the truck and tip the bucket (U) to drop the "
                             "stone. Three buckets fill it."]),
        8: dict(tasks=[obj("GrowTheHill", components=[
                    comp("TaskFillContent", repeatAmount=3, car="FrontLoader",
                         zones=["hillZoneContent"]),
                    comp("TaskContentActivator", contentStorages=[
                        {"contentStorage": "stonePile", "Type": "Stones", "Count": PILE_PARTS}])])],
                start="loaderStart", activate=["hillZone"],
                discription=["Build a stockpile: three loads of stone from the pile ahead to "
                             "the yellow zone on your right.",
                             "Drive into the pile (W) with the bucket down and roll it back (O) "
                             "to fill it. Raise the arm (I) and drive to the zone.",
                             "In the zone, tip the bucket forward (L) to drop the stone. "
                             "The hill grows with every load."]),
        9: dict(tasks=[obj("PushTheRocks", components=[comp(
                    "TaskMoveInside", repeatAmount=1, car="Dozer", correctZone="rockZoneEnter",
                    rocks=["rock0", "rock1", "rock2"], minAmount=0)])],
                start="pushStart",
                discription=["Push the three rocks into the yellow zone by the quarry's edge.",
                             "Mind the edge: a machine that goes over it is lost."]),
    }
