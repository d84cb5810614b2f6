"""The "Game" scene: one level holding every mission.

Every module in `LOCATION_MODULES` gives VEHICLES, LEVERS, MISSIONS, plans(), scenery(),
effects(), screens() and stage_points(index); a hook with nothing to add returns [].
"""

from . import arrow, devtools, hud, roads, services, world
from .plan import LOCATION_MODULES, LOCATIONS, MISSIONS
from .scene import comp, obj, prefab
from .shapes import box, cylinder


def check_point_marker(key, radius):
    colour = [1.0, 0.62, 0.05, 1] if key else [1.0, 0.85, 0.1, 1]
    return [cylinder("Post", 0.18, 3.2, colour, position=(0, 1.6, 0), segments=8),
            cylinder("Ring", radius * 0.6, 0.06, colour, position=(0, 0.08, 0),
                     segments=24)]


# The finish gates a reach task may put at its goal: (id, name, trigger radius in m). The tip's
# top is open ground reached across country from the pit, so its gate is wider.
FINISH_GATES = [("finish", "Finish", 6.0), ("finishWide", "FinishWide", 10.0)]


def finish_marker(marker_id, name, radius):
    green = [0.2, 0.8, 0.3, 1]
    return obj(name, id=marker_id, active=False,
               components=[comp("FinishZone", tag="Player"),
                           comp("SphereCollider", radius=radius, isTrigger=True)], children=[
        cylinder("Pad", radius - 0.5, 0.08, green, position=(0, 0.1, 0), segments=32),
        cylinder("PoleL", 0.2, 5, [0.9, 0.9, 0.9, 1], position=(-0.75 * radius, 2.5, 0), segments=8),
        cylinder("PoleR", 0.2, 5, [0.9, 0.9, 0.9, 1], position=(0.75 * radius, 2.5, 0), segments=8),
        box("Banner", (1.5 * radius, 1.2, 0.1), green, position=(0, 4.6, 0)),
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
    ], children=[arrow.build()])


def sun():
    return obj("Sun", rotation=(50, -35, 0), components=[comp(
        "Light", color=[1, 0.96, 0.88, 1], intensity=1.1, shadows=True, shadowDistance=70,
        ambientSkyColor=[0.55, 0.62, 0.75, 1], ambientGroundColor=[0.35, 0.33, 0.28, 1],
        ambientIntensity=0.6)])


def lever_overrides(id):
    fields = {}
    levers = [lever for module in LOCATION_MODULES for lever in module.LEVERS.get(id, [])]
    for component, field, lever in levers:
        fields.setdefault(component, {})[field] = lever
    return [{"component": c, "fields": f} for c, f in fields.items()] or None


def vehicles():
    return [prefab(path, id, name=id[0].upper() + id[1:], position=(p[0], 0.3, p[1]),
                   rotation=(0, yaw, 0), overrides=lever_overrides(id))
            for module in LOCATION_MODULES for id, path, p, yaw in module.VEHICLES]


def missions():
    out = []
    by_location = {}
    for module in LOCATION_MODULES:
        plans = module.plans()
        for index, name, location, _, _ in module.MISSIONS:
            plan = plans[index]
            task_ids = []
            for t, task in enumerate(plan["tasks"]):
                task["id"] = "m%dt%d" % (index, t)
                task_ids.append(task["id"])
            stages = [s for m in LOCATION_MODULES for s in m.stage_points(index)]
            staged = {"StagesPoints": stages} if stages else {}
            helpers = [comp("AddLighting", **plan["lighting"])] if "lighting" in plan else []
            if "part_start" in plan:
                helpers.append(comp("SetPartStartPos", **plan["part_start"]))
            mission = obj("Mission%d" % index, id="mission%d" % index, components=[comp(
                "MultiMission", tasks=task_ids, missionName=name, discription=plan["discription"],
                startPosition=plan.get("start", roads.key_id("DepotYard")),
                activateOnStart=plan.get("activate", []), **staged,
                **({"deactivateOnStart": plan["deactivate"]} if "deactivate" in plan else {}))]
                + helpers,
                children=plan["tasks"])
            by_location.setdefault(location, []).append((index, mission))
    groups = [obj(LOCATIONS[i][0], children=[m for _, m in sorted(members)])
              for i, members in sorted(by_location.items())]
    effects = [e for module in LOCATION_MODULES for e in module.effects()]
    return obj("Missions", children=groups), obj("Effects", children=effects)


def build():
    mission_root, effects = missions()
    screens = hud.build_screens() + [s for m in LOCATION_MODULES for s in m.screens()]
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
                "PlayerController", cars=[v[0] for module in LOCATION_MODULES for v in module.VEHICLES])]),
            obj("NavigationController", id="navigation", components=[comp(
                "NavigationController", paths="pathsMap")]),
            main_camera(),
            sun(),
            obj("World", children=world.build() + [
                s for module in LOCATION_MODULES for s in module.scenery()]),
            obj("Route", children=roads.build(check_point_marker)),
        ] + [finish_marker(*gate) for gate in FINISH_GATES] + [
            obj("Vehicles", children=vehicles()),
            effects,
            mission_root,
            obj("Screens", children=screens),
            hud.build_hud(),
        ] + services.game_objects() + devtools.game_objects(),
    }
