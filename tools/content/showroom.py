"""One small scene per machine, framed for its mission-button picture."""

from .scene import comp, obj, prefab

import math

SHOTS = {
    # picture: prefab, camera position, point looked at
    "lorry": ("prefabs/lorry.json", (8, 4.5, 8.8), (0, 1.6, 0)),
    "excavator": ("prefabs/excavator.json", (9.5, 6, 10.5), (0, 2.6, 2.0)),
    "dozer": ("prefabs/dozer.json", (7.2, 4.4, 8), (0, 1.4, 0.5)),
    "excavatorQuarry": ("prefabs/excavatorQuarry.json", (10, 6, 11), (0, 2.6, 2.0)),
    "truckBig": ("prefabs/truckBig.json", (9, 5, 10), (0, 2.0, 0)),
    "belaz": ("prefabs/belaz.json", (11, 6, 12), (0, 2.4, 0)),
    "frontLoader": ("prefabs/frontLoader.json", (8, 4.5, 9), (0, 1.8, 0.8)),
    "pileDriver": ("prefabs/pileDriver.json", (14, 8, 14), (0, 6.5, 2.0)),
    "concretePump": ("prefabs/concretePump.json", (11, 6, 12), (0, 2.8, 0)),
    "concreteMixer": ("prefabs/concreteMixer.json", (10, 5, 11), (0, 2.2, 0)),
    "autoCraneWithHook": ("prefabs/autoCraneWithHook.json", (12, 7, 12), (0, 2.6, 0)),
    "craneTower": ("prefabs/craneTower.json", (34, 22, 40), (0, 20, 8)),
    "weldingMachine": ("prefabs/weldingMachine.json", (8, 4.5, 9), (0, 1.6, 1.0)),
    "boringMachine": ("prefabs/boringMachine.json", (10, 5.5, 12), (0, 2.0, 0.5)),
    "kdm": ("prefabs/kdm.json", (7.2, 4.4, 8), (0, 1.2, 1.0)),
    "autoCraneWithSphere": ("prefabs/autoCraneWithSphere.json", (10, 6, 11), (0, 2.2, 1.5)),
}


# A view over each location for its card in the menu: camera position, point looked at, and
# the machine parked in front (prefab, position, yaw).
LOCATION_SHOTS = {
    "location0": ((-140, 16, -318), (-178, 2, -340), ("prefabs/lorry.json", (-160, 0.4, -330), 40)),
    "location1": ((425, 22, 282), (465, 3, 330), ("prefabs/dozer.json", (445, 0.4, 308), 210)),
    "location2": ((170, 22, -232), (196, 6, -270), ("prefabs/excavator.json", (188, 0.4, -250), 150)),
    "location3": ((-18, 20, 272), (6, 4, 318), ("prefabs/frontLoader.json", (2, 0.4, 292), 200)),
}


def look_at(eye, target):
    """Euler angles (pitch, yaw) that turn +Z from eye towards target; a positive pitch looks down."""
    d = [t - e for t, e in zip(target, eye)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return (pitch, yaw, 0)


def location(name, world_objects):
    """The level's world seen over one location, with a machine parked in front."""
    camera, target, (path, at, yaw) = LOCATION_SHOTS[name]
    return {"name": "Showroom", "objects": [
        obj("Camera", tag="MainCamera", position=camera, rotation=look_at(camera, target),
            components=[comp("Camera", fieldOfView=40, farClipPlane=900, fogDensity=0.0008)]),
        obj("Sun", rotation=(50, -35, 0), components=[comp(
            "Light", intensity=1.1, shadows=True, shadowDistance=90,
            ambientSkyColor=[0.55, 0.62, 0.75, 1], ambientGroundColor=[0.35, 0.33, 0.28, 1],
            ambientIntensity=0.6)]),
        obj("World", children=world_objects),
        prefab(path, "machine", position=at, rotation=(0, yaw, 0)),
    ]}


def build(name):
    path, camera, target = SHOTS[name]
    look = look_at(camera, target)
    return {"name": "Showroom", "objects": [
        obj("Camera", tag="MainCamera", position=camera, rotation=look, components=[
            comp("Camera", fieldOfView=40, clearFlags="SolidColor",
                 backgroundColor=[0.93, 0.93, 0.9, 1])]),
        obj("Sun", rotation=(45, -30, 0), components=[comp(
            "Light", intensity=1.1, shadows=True, shadowDistance=30,
            ambientSkyColor=[0.7, 0.72, 0.78, 1], ambientGroundColor=[0.45, 0.42, 0.38, 1],
            ambientIntensity=0.7)]),
        prefab(path, "machine", position=(0, 0.3, 0)),
    ]}
