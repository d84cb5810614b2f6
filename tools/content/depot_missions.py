"""Depot & Pit: the first drives, the show over the old town, digging and tipping."""

from .scene import comp, obj, prefab
from .tasks import reach

# id, prefab, parking place (x, z), yaw
VEHICLES = [
    ("lorry", "prefabs/lorry.json", (-175, -330), 90),
    ("excavator", "prefabs/excavator.json", (-150, -350), 90),
    ("dozer", "prefabs/dozer.json", (-190, -350), 90),
]

# The work screens' levers each machine's controller reads: (component, field, lever id).
LEVERS = {
    "excavator": [("ExcavatorController", "holeArmControls", "excavatorWorkBoomBar"),
                  ("ExcavatorController", "smallArmControls", "excavatorWorkStickBar"),
                  ("ExcavatorController", "scoopControls", "excavatorWorkBucketBar")],
}

# index, name, location index, first vehicle kind (None: the look-at show), picture
MISSIONS = [
    (0, "First drive", 0, "Track", "pictures/lorry.png"),
    (1, "On the tracks", 0, "Excavator", "pictures/excavator.png"),
    (2, "Depot to tip", 0, "Track", "pictures/lorry.png"),
    (3, "Fireworks over the old town", 0, None, "pictures/explosion.png"),
    (4, "Dig and load", 0, "Excavator", "pictures/excavator.png"),
    (5, "Tip the load", 0, "Track", "pictures/lorry.png"),
]

BLASTS = [(-40, 330), (10, 360), (60, 330)]


def explosion(name, position):
    return obj(name, active=False, position=position, components=[comp(
        "ParticleEffect", playOnAwake=True, looping=False, duration=1.2, burst=160,
        emissionRate=30, lifetime=2.2, startSpeed=14, coneAngle=80, shapeRadius=2,
        startSize=3.5, endSize=9, startColor=[1, 0.8, 0.3, 1], endColor=[0.25, 0.22, 0.2, 0],
        gravity=-2, drag=1.5, maxParticles=400),
        comp("AudioSource", clip="sounds/explosion.wav", volume=0.9, playOnAwake=True)])


# Props round the depot and the pit: (prefab, x, z, yaw), kept clear of the roads and of the
# machines' parking places and work spots.
PROPS = ([("siteHut", -196, -326, 90), ("siteHut", -196, -334, 90), ("pallet", -199, -341, 15),
          ("pallet", -199, -343.5, 80), ("pipeStack", -205, -352, 0), ("pipeStack", -211, -352, 0),
          ("barrier", -133, -338, 90), ("barrier", -133, -342, 90),
          ("barrier", -385, -136, 0), ("barrier", -392, -136, 0), ("barrier", -399, -136, 0)] +
         [("cone", -178 + 3 * i, -321.5, 0) for i in range(6)] +
         [("cone", -132, -362 + 3 * i, 0) for i in range(5)] +
         [("fence", -412 + 3.6 * i, -195, 0) for i in range(10)] +
         [("fence", -416, -191.2 + 3.6 * i, 90) for i in range(6)])


def scenery():
    return [obj("DepotProps", children=[
        prefab("prefabs/props/%s.json" % kind, "prop%d" % i, position=(x, 0, z), rotation=(0, yaw, 0))
        for i, (kind, x, z, yaw) in enumerate(PROPS)])]


def effects():
    blasts = []
    for i, (x, z) in enumerate(BLASTS):
        blast = explosion("Blast%d" % i, (x, 4, z))
        blast["id"] = "blast%d" % i
        blasts.append(blast)
    targets = [obj("BlastTarget%d" % i, id="blastTarget%d" % i, position=(x, 2, z))
               for i, (x, z) in enumerate(BLASTS)]
    return blasts + targets


def plans():
    shots = [{"target": "blastTarget%d" % i, "explosions": ["blast%d" % i],
              "timeBeforeExplosion": 2.0, "timeAfterExplosion": 3.0,
              "hightOffset": 2.0, "height": 30.0} for i in range(len(BLASTS))]
    return {
        0: dict(tasks=[reach("DriveToPit", "DepotGate", "PitEntrance", "Track")],
                discription=["Welcome to the yard! This lorry is yours today.",
                             "Follow the arrow and drive through the yellow check points.",
                             "Stop in the green finish gate at the pit. Good luck!"]),
        1: dict(tasks=[reach("TrackToPit", "DepotGate", "PitJunction", "Excavator")],
                discription=["The excavator runs on tracks: it turns on the spot.",
                             "Take it to the pit junction."]),
        2: dict(tasks=[reach("DepotToPit", "DepotGate", "PitBay", "Track"),
                       reach("PitToTip", "PitBay", "TipTop", "Track")],
                discription=["Two legs today: first to the pit's loading bay, then up to the tip."]),
        3: dict(tasks=[obj("Show", components=[comp("TaskLookAt", repeatAmount=1, pointsToLook=shots)])],
                discription=["The old town is coming down. Sit back and watch the show."]),
        4: dict(tasks=[obj("FillTheLorry", components=[comp(
                    "TaskFill", repeatAmount=1, car="Excavator", container="pitLorryBed")])],
                start="pitDigSpot",
                discription=["Fill the lorry with soil from the pit.",
                             "Press M for work mode. Lower the boom into the soil (K) to fill the "
                             "bucket, raise it (I) and slew right (E) over the lorry.",
                             "Tip the bucket (U) to drop the soil in the bed. Four buckets fill it."]),
        5: dict(tasks=[reach("LoadToTheTip", "PitBay", "TipTop", "Track"),
                       obj("TipTheLoad", components=[comp(
                           "TaskUnloading", repeatAmount=2,
                           unloadingZones=["unloadAUnloading", "unloadBUnloading"])])],
                activate=["unloadAZone", "unloadBZone"] + ["lorry/load%d" % i for i in range(4)],
                discription=["Take the loaded lorry up to the tip.",
                             "Stop inside a yellow zone, press M for work mode and tip the bed "
                             "(K) until the zone is done. Then the other zone."]),
    }
