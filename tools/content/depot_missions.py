"""Depot & Pit: the first drives, the show over the old town, digging and tipping."""

from .scene import comp, obj, prefab
from .shapes import box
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

# The key point's own name would read "Drive to the tip top".
TO_THE_TIP = "Drive up to the tip"

# Blasts on the old town's square, clear of its houses.
BLASTS = [(-12, 298), (2, 292), (14, 302)]


def effect(name, colours, **fields):
    """One particle emitter of a blast, pointing up: its particles leave along its +Z."""
    start, end = colours
    return obj(name, rotation=(-90, 0, 0), components=[comp(
        "ParticleEffect", playOnAwake=True, startColor=start, endColor=end, **fields)])


RUBBLE = [0.24, 0.2, 0.17, 1]


def explosion(name, position):
    """A blast at a target: a flash, sparks and debris thrown out, then the spot burns and
    smokes on, with a heap of rubble where it stood. All of it starts when the task switches
    the blast on."""
    rubble = [box("Rubble%d" % i, (w, h, d), RUBBLE if i % 2 else [0.42, 0.3, 0.24, 1],
                  position=(x, h / 2 - position[1], z), rotation=(rx, yaw, 0), shadows=False)
              for i, (x, z, w, h, d, yaw, rx) in enumerate([
                  (0, 0, 4.5, 1.2, 3.5, 20, 0), (2, 1.5, 2.0, 0.8, 1.6, 55, 12),
                  (-2.2, -1, 2.4, 0.9, 1.4, -30, -10), (0.5, -2.4, 1.6, 0.6, 1.2, 70, 8),
                  (-1, 2.2, 1.2, 0.5, 1.0, 10, 15), (2.8, -1.8, 1.0, 0.45, 0.8, -50, 0)])]
    return obj(name, active=False, position=position, components=[
        comp("AudioSource", clip="sounds/explosion.wav", volume=0.9, playOnAwake=True)],
        children=[
            effect("Flash", ([1, 0.95, 0.7, 1], [1, 0.55, 0.1, 0]), looping=False, duration=0.3,
                   burst=60, emissionRate=0, lifetime=0.6, startSpeed=7, coneAngle=90,
                   shapeRadius=1.5, startSize=5, endSize=10, gravity=0, drag=3, maxParticles=80),
            effect("Sparks", ([1, 0.85, 0.4, 1], [1, 0.35, 0.05, 0]), looping=False,
                   duration=0.3, burst=70, emissionRate=0, lifetime=1.4, startSpeed=14,
                   coneAngle=70, shapeRadius=1, startSize=0.3, endSize=0.15, gravity=0.6,
                   drag=0.5, maxParticles=80),
            effect("Debris", ([0.2, 0.16, 0.12, 1], [0.25, 0.2, 0.16, 1]), looping=False,
                   duration=0.3, burst=90, emissionRate=0, lifetime=2.8, startSpeed=17,
                   coneAngle=55, shapeRadius=1.2, startSize=0.45, endSize=0.35, gravity=1.0,
                   drag=0.25, maxParticles=100),
            effect("Fire", ([1, 0.85, 0.35, 1], [0.95, 0.25, 0.05, 0]), looping=True,
                   duration=1, burst=50, emissionRate=40, lifetime=0.9, startSpeed=3.5,
                   coneAngle=20, shapeRadius=1.4, startSize=2.2, endSize=0.8, gravity=-0.5,
                   drag=1.0, maxParticles=90),
            # Smoke above the flames, thin and few: big see-through particles are what costs
            # most to draw.
            obj("SmokeAbove", position=(0, 3, 0), children=[
                effect("Smoke", ([0.2, 0.19, 0.18, 0.5], [0.5, 0.49, 0.48, 0]), looping=True,
                       duration=1, burst=10, emissionRate=5, lifetime=4.5, startSpeed=2.5,
                       coneAngle=15, shapeRadius=1.0, startSize=1.8, endSize=6, gravity=-0.08,
                       drag=0.3, maxParticles=40)])] + rubble)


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
        blast = explosion("Blast%d" % i, (x, 0.5, z))
        blast["id"] = "blast%d" % i
        blasts.append(blast)
    targets = [obj("BlastTarget%d" % i, id="blastTarget%d" % i, position=(x, 2, z))
               for i, (x, z) in enumerate(BLASTS)]
    return blasts + targets


def screens():
    return []


def stage_points(index):
    return []


def plans():
    shots = [{"target": "blastTarget%d" % i, "explosions": ["blast%d" % i],
              "timeBeforeExplosion": 2.0, "timeAfterExplosion": 3.0,
              "hightOffset": 3.0, "height": 12.0} for i in range(len(BLASTS))]
    return {
        0: dict(tasks=[reach("DriveToPit", "DepotGate", "PitEntrance", "Track")],
                discription=["Welcome to the yard! This lorry is yours today.",
                             "Follow the arrow and drive through the yellow check points.",
                             "Stop in the green finish gate at the pit. Good luck!"]),
        1: dict(tasks=[reach("TrackToPit", "DepotGate", "PitJunction", "Excavator")],
                discription=["The excavator runs on tracks: it turns on the spot.",
                             "Take it to the pit junction."]),
        2: dict(tasks=[reach("DepotToPit", "DepotGate", "PitBay", "Track"),
                       reach("PitToTip", "PitBay", "TipTop", "Track", caption=TO_THE_TIP,
                             gate="finishWide")],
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
        5: dict(tasks=[reach("LoadToTheTip", "PitBay", "TipTop", "Track", caption=TO_THE_TIP,
                             gate="finishWide"),
                       obj("TipTheLoad", components=[comp(
                           "TaskUnloading", repeatAmount=2,
                           unloadingZones=["unloadAUnloading", "unloadBUnloading"])])],
                activate=["unloadAZone", "unloadBZone"] + ["lorry/load%d" % i for i in range(4)],
                discription=["Take the loaded lorry up to the tip.",
                             "Stop inside a yellow zone, press M for work mode and tip the bed "
                             "(K) until the zone is done. Then the other zone."]),
    }
