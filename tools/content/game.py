"""The "Game" scene: one level holding every mission."""

from . import hud, roads, world
from .plan import LOCATIONS, MISSIONS
from .scene import comp, obj, prefab
from .shapes import box, cylinder

VEHICLES = [
    # id, prefab, parking place (x, z), yaw
    ("lorry", "prefabs/lorry.json", (-175, -330), 90),
    ("excavator", "prefabs/excavator.json", (-150, -350), 90),
    ("dozer", "prefabs/dozer.json", (-190, -350), 90),
    ("excavatorQuarry", "prefabs/excavatorQuarry.json", (430, 345), 180),
    ("truckBig", "prefabs/truckBig.json", (410, 320), 0),
    ("belaz", "prefabs/belaz.json", (395, 320), 0),
    ("frontLoader", "prefabs/frontLoader.json", (420, 320), 0),
]


def check_point_marker(key):
    colour = [1.0, 0.62, 0.05, 1] if key else [1.0, 0.85, 0.1, 1]
    return [cylinder("Post", 0.18, 3.2, colour, position=(0, 1.6, 0), segments=8),
            cylinder("Ring", roads.CHECK_POINT_RADIUS * 0.6, 0.06, colour, position=(0, 0.08, 0),
                     segments=24)]


def finish_marker():
    return obj("Finish", id="finish", active=False, components=[
        comp("FinishZone", tag="Player"),
        comp("SphereCollider", radius=6.0, isTrigger=True)], children=[
        cylinder("Pad", 5.5, 0.08, [0.2, 0.8, 0.3, 1], position=(0, 0.1, 0), segments=32),
        cylinder("PoleL", 0.2, 5, [0.9, 0.9, 0.9, 1], position=(-4.5, 2.5, 0), segments=8),
        cylinder("PoleR", 0.2, 5, [0.9, 0.9, 0.9, 1], position=(4.5, 2.5, 0), segments=8),
        box("Banner", (9, 1.2, 0.1), [0.2, 0.8, 0.3, 1], position=(0, 4.6, 0)),
    ])


def arrow():
    # Rides in front of the camera; the arrow turns itself towards the next check point.
    return obj("Arrow", id="arrow", active=False, position=(0, 1.15, 7), components=[
        comp("NavigationArrow")], children=[
        box("Shaft", (0.18, 0.12, 1.0), [1, 0.75, 0.05, 1], position=(0, 0, -0.2), shadows=False),
        box("HeadL", (0.12, 0.12, 0.6), [1, 0.75, 0.05, 1], position=(-0.17, 0, 0.35),
            rotation=(0, 35, 0), shadows=False),
        box("HeadR", (0.12, 0.12, 0.6), [1, 0.75, 0.05, 1], position=(0.17, 0, 0.35),
            rotation=(0, -35, 0), shadows=False),
    ])


def main_camera():
    return obj("MainCamera", id="mainCamera", tag="MainCamera", position=(-175, 8, -350), components=[
        comp("Camera", fieldOfView=55, nearClipPlane=0.3, farClipPlane=1500, clearFlags="Skybox",
             skyZenith=[0.3, 0.5, 0.85, 1], skyHorizon=[0.78, 0.86, 0.95, 1],
             skyGround=[0.45, 0.5, 0.4, 1], fogDensity=0.0012),
        comp("FollowCamera", distance=14, height=6, heightOffset=1.5),
        comp("CameraOrbit", enabled=False),
        comp("CameraManager", orbitDistance=16),
        comp("CameraButton"),
        comp("CameraController"),
    ], children=[arrow()])


def sun():
    return obj("Sun", rotation=(50, -35, 0), components=[comp(
        "Light", color=[1, 0.96, 0.88, 1], intensity=1.1, shadows=True, shadowDistance=120,
        ambientSkyColor=[0.55, 0.62, 0.75, 1], ambientGroundColor=[0.35, 0.33, 0.28, 1],
        ambientIntensity=0.6)])


# The work screens' levers each machine's controller reads: (component, field, lever id).
LEVERS = {
    "excavator": [("ExcavatorController", "holeArmControls", "excavatorWorkBoomBar"),
                  ("ExcavatorController", "smallArmControls", "excavatorWorkStickBar"),
                  ("ExcavatorController", "scoopControls", "excavatorWorkBucketBar")],
}


def lever_overrides(id):
    fields = {}
    for component, field, lever in LEVERS.get(id, []):
        fields.setdefault(component, {})[field] = lever
    return [{"component": c, "fields": f} for c, f in fields.items()] or None


def vehicles():
    return [prefab(path, id, name=id[0].upper() + id[1:], position=(p[0], 0.3, p[1]),
                   rotation=(0, yaw, 0), overrides=lever_overrides(id))
            for id, path, p, yaw in VEHICLES]


def reach(name, start, finish, car):
    return obj(name, components=[comp(
        "TaskReach", repeatAmount=1, car=car, pointStart=roads.key_id(start),
        pointFinish=roads.key_id(finish), finishPrefub="finish")])


def explosion(name, position):
    return obj(name, active=False, position=position, components=[comp(
        "ParticleEffect", playOnAwake=True, looping=False, duration=1.2, burst=160,
        emissionRate=30, lifetime=2.2, startSpeed=14, coneAngle=80, shapeRadius=2,
        startSize=3.5, endSize=9, startColor=[1, 0.8, 0.3, 1], endColor=[0.25, 0.22, 0.2, 0],
        gravity=-2, drag=1.5, maxParticles=400),
        comp("AudioSource", clip="sounds/explosion.wav", volume=0.9, playOnAwake=True)])


def missions():
    shots = []
    blasts = []
    for i, (x, z) in enumerate([(-40, 330), (10, 360), (60, 330)]):
        blasts.append(explosion("Blast%d" % i, (x, 4, z)))
        shots.append({"target": "blastTarget%d" % i, "explosions": ["blast%d" % i],
                      "timeBeforeExplosion": 2.0, "timeAfterExplosion": 3.0,
                      "hightOffset": 2.0, "height": 30.0})
    for i, b in enumerate(blasts):
        b["id"] = "blast%d" % i
    targets = [obj("BlastTarget%d" % i, id="blastTarget%d" % i, position=(x, 2, z))
               for i, (x, z) in enumerate([(-40, 330), (10, 360), (60, 330)])]

    plans = {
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
    }
    out = []
    by_location = {}
    for index, name, location, _, _ in MISSIONS:
        plan = plans[index]
        task_ids = []
        for t, task in enumerate(plan["tasks"]):
            task["id"] = "m%dt%d" % (index, t)
            task_ids.append(task["id"])
        out.append(obj("Mission%d" % index, id="mission%d" % index, components=[comp(
            "MultiMission", tasks=task_ids, missionName=name, discription=plan["discription"],
            startPosition=roads.key_id("DepotYard"))], children=plan["tasks"]))
        by_location.setdefault(location, []).append(out[-1])
    groups = [obj(LOCATIONS[i][0], children=members) for i, members in sorted(by_location.items())]
    return obj("Missions", children=groups), obj("Effects", children=blasts + targets)


def build():
    mission_root, effects = missions()
    screens = hud.build_screens()
    controllers = ["data", "gui", "missionController", "player", "navigation", "arrow"]
    return {
        "name": "Game",
        "objects": [
            obj("EventSystem", components=[comp("EventSystem")]),
            obj("MainController", components=[comp("MainController", controllers=controllers)]),
            obj("DataController", id="data", components=[comp("DataController", levelUnloced=0,
                                                              currentMission=0)]),
            obj("GUIController", id="gui", components=[comp("GUIController",
                                                            screens=[s["id"] for s in screens])]),
            obj("MissionController", id="missionController", components=[comp(
                "MissionController", gui="gui", navigation="navigation",
                missions=["mission%d" % m[0] for m in MISSIONS])]),
            obj("PlayerController", id="player", components=[comp(
                "PlayerController", cars=[v[0] for v in VEHICLES])]),
            obj("NavigationController", id="navigation", components=[comp(
                "NavigationController", paths="pathsMap")]),
            main_camera(),
            sun(),
            obj("World", children=world.build()),
            obj("Route", children=roads.build(check_point_marker)),
            finish_marker(),
            obj("Vehicles", children=vehicles()),
            effects,
            mission_root,
            obj("Screens", children=screens),
        ],
    }
