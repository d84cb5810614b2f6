"""Machine prefabs built from primitives, with the node names the machine controllers use."""

import math

from .models import modelled_prefabs
from .scene import comp, obj
from .shapes import box, cylinder

YELLOW = [0.96, 0.7, 0.08, 1]
ORANGE = [0.9, 0.45, 0.1, 1]
DARK = [0.16, 0.16, 0.17, 1]
STEEL = [0.45, 0.46, 0.48, 1]
GLASS = [0.2, 0.3, 0.38, 1]
TYRE = [0.09, 0.09, 0.1, 1]
RIM = [0.62, 0.63, 0.65, 1]
CHROME = [0.82, 0.83, 0.86, 1]
LAMP = [1.0, 0.97, 0.82, 1]
BEACON = [1.0, 0.55, 0.05, 1]


def engine_sound():
    # Runs while the machine is switched on: only the placed machine is.
    return comp("AudioSource", clip="sounds/engine_loop.wav", loop=True, volume=0.35,
                playOnAwake=True)


def wheel(name, x, y, z, radius, width):
    """The wheel node is where the suspension meets the wheel; the tyre is its visual, turned by
    the wheel physics with the rim, the hub and its bolts (the tyre's local Y is the axle)."""
    out = 1 if x < 0 else -1  # the tyre's local Y points left: the outer face of a left wheel
    face = out * (width / 2 + 0.02)
    lugs = [box("Lug%d" % i, (radius * 0.22, width * 0.92, 0.07), TYRE,
                position=(radius * 0.97 * math.sin(a), 0, radius * 0.97 * math.cos(a)),
                rotation=(0, math.degrees(a), 0))
            for i, a in ((i, 2 * math.pi * i / 18) for i in range(18))]
    bolts = [cylinder("Bolt%d" % i, 0.035, 0.06, CHROME, segments=6,
                      position=(radius * 0.3 * math.sin(a), face + out * 0.03,
                                radius * 0.3 * math.cos(a)))
             for i, a in ((i, 2 * math.pi * i / 6) for i in range(6))]
    return obj(name, position=(x, y, z), children=[
        cylinder("Tyre", radius * 0.93, width, TYRE, rotation=(0, 0, 90), segments=28, children=[
            cylinder("Rim", radius * 0.62, width + 0.02, RIM, segments=24),
            cylinder("Hub", radius * 0.4, width + 0.06, STEEL, segments=12),
            cylinder("Cap", radius * 0.16, 0.06, CHROME, position=(0, face + out * 0.05, 0),
                     segments=8)] + lugs + bolts)])


def wheel_settings(node, radius, rest, steered=False, driven=True, handbrake=False, visual=True):
    w = {"node": node, "radius": radius, "suspensionRestLength": rest, "steered": steered,
         "driven": driven, "handbrake": handbrake}
    if visual:
        w["visual"] = node + "/Tyre"
    return w


def markers(cockpit, wheel_view, target):
    return [
        obj("CameraTarget", id="cameraTarget", position=target),
        obj("Cockpit", position=cockpit, components=[comp("CockpitCamera")]),
        obj("WheelView", position=wheel_view, rotation=(8, 0, 0), components=[comp("WheelCamera")]),
    ]


# A wheel node is the wheel's centre with its spring stretched out: a radius above the ground
# and a little more, so a machine set down at ground height drops onto its wheels.
WHEEL_TOP = 0.55 + 0.1
TRACK_TOP = 0.4 + 0.1


LORRY_LOAD = 4  # heaps of soil the lorry's bed holds, front to back


def lorry_load(prefix):
    """The soil heaps in the lorry's bed, filled from the front, all hidden at first."""
    return [box("Load%d" % i, (2.2, 0.55, 1.2), [0.5, 0.36, 0.22, 1],
                position=(0, 0.47, 4.45 - i * 1.25), id="%s%d" % (prefix, i), active=False)
            for i in range(LORRY_LOAD)]


def lorry_body(children, id=None, components=None):
    """The lorry's tipping bed, hinged at its rear: it tips about its local X."""
    return obj("Body", id=id, position=(0, 1.45, -3.55), components=components, children=[
        box("Bed", (2.5, 0.2, 5.2), ORANGE, position=(0, 0.1, 2.6)),
        box("WallL", (0.12, 1.1, 5.2), ORANGE, position=(-1.19, 0.75, 2.6)),
        box("WallR", (0.12, 1.1, 5.2), ORANGE, position=(1.19, 0.75, 2.6)),
        box("WallFront", (2.5, 1.4, 0.12), ORANGE, position=(0, 0.9, 5.14)),
        box("Tailgate", (2.5, 1.0, 0.12), [0.8, 0.38, 0.08, 1], position=(0, 0.7, 0.06)),
    ] + children)


def lorry_cab():
    r = 0.55
    axles = obj("Axles", children=[
        wheel("FrontLeft", -1.05, WHEEL_TOP, 2.7, r, 0.45),
        wheel("FrontRight", 1.05, WHEEL_TOP, 2.7, r, 0.45),
        wheel("RearLeft", -1.05, WHEEL_TOP, -1.9, r, 0.55),
        wheel("RearRight", 1.05, WHEEL_TOP, -1.9, r, 0.55),
    ])
    cab = box("Cab", (2.5, 2.1, 1.9), YELLOW, position=(0, 2.25, 2.75), children=[
        box("Windscreen", (2.2, 0.85, 0.06), GLASS, position=(0, 0.4, 0.96), shadows=False),
        box("SideWindowL", (0.06, 0.7, 1.1), GLASS, position=(-1.26, 0.4, 0.2), shadows=False),
        box("SideWindowR", (0.06, 0.7, 1.1), GLASS, position=(1.26, 0.4, 0.2), shadows=False),
        box("Bumper", (2.6, 0.35, 0.2), DARK, position=(0, -1.0, 1.0)),
        box("Grille", (1.4, 0.5, 0.06), DARK, position=(0, -0.5, 0.97)),
        box("HeadlightL", (0.4, 0.2, 0.06), LAMP, position=(-0.9, -0.6, 0.97), shadows=False),
        box("HeadlightR", (0.4, 0.2, 0.06), LAMP, position=(0.9, -0.6, 0.97), shadows=False),
        box("Roof", (2.3, 0.15, 1.6), DARK, position=(0, 1.1, -0.05)),
        cylinder("Beacon", 0.12, 0.18, BEACON, position=(0.8, 1.27, -0.4), segments=12),
        box("MirrorL", (0.08, 0.45, 0.2), DARK, position=(-1.45, 0.35, 0.75)),
        box("MirrorR", (0.08, 0.45, 0.2), DARK, position=(1.45, 0.35, 0.75)),
        box("Step", (0.5, 0.08, 0.35), STEEL, position=(-1.15, -0.95, 0.4)),
        cylinder("Exhaust", 0.08, 1.6, CHROME, position=(1.1, 0.6, -1.05), segments=10),
    ])
    return [box("Chassis", (1.6, 0.35, 7.4), DARK, position=(0, 1.05, 0)),
            box("Tank", (0.5, 0.5, 1.0), STEEL, position=(-1.1, 1.0, 0.9)), cab, axles]


def lorry():
    """The lorry "Track": a cab, a chassis and a tipping body hinged at its rear, carrying the
    load it unloads at the tip."""
    r, rest = 0.55, 0.45
    load_ids = ["load%d" % i for i in range(LORRY_LOAD)]
    body = lorry_body(lorry_load("load"), id="body",
                      components=[comp("EmptyContainer", id="bedLoad", content=load_ids)])
    # The bed tips through the part driver: its minimum is tipped, which the tip's unloading
    # zones read under the part name "Track".
    tipping = {"part": "body", "speedAngle": 15, "current_axis": "axis_x", "isLimited": True,
               "minAngle": -50, "maxAngle": 0, "limitCondition": 2, "InputAxesName": "Lever1",
               "PartName": "Track"}
    return {"object": obj("Track", id="root", tag="Player", components=[
        comp("Vehicle", carType="Track", currentDriveMode="DRIVEMODE", cameraTarget="cameraTarget"),
        comp("Rigidbody", mass=10000, angularDrag=0.5, centerOfMass=[0, 0.9, 0]),
        comp("BoxCollider", size=[2.5, 1.8, 7.6], center=[0, 1.8, 0]),
        comp("VehicleController", parts=[tipping]),
        comp("VehiclePhysics", engineTorque=12000, topSpeed=55, brakeTorque=8000,
             engineBraking=5500, suspensionStiffness=70, suspensionDampingRatio=0.6,
             suspensionTravel=0.3, maxSteerAngle=32, wheels=[
            wheel_settings("Axles/FrontLeft", r, rest, steered=True, driven=False),
            wheel_settings("Axles/FrontRight", r, rest, steered=True, driven=False),
            wheel_settings("Axles/RearLeft", r, rest, handbrake=True),
            wheel_settings("Axles/RearRight", r, rest, handbrake=True)]),
        comp("VehicleDriver"),
        engine_sound(),
    ], children=lorry_cab() + [body] +
        markers(cockpit=(0.45, 2.75, 3.85), wheel_view=(-1.6, 0.9, 3.8), target=(0, 2.0, 0)))}


def track_unit(name, x):
    rollers = [cylinder("Roller%d" % i, 0.38, 0.72, STEEL, position=(0, 0.42, z),
                        rotation=(0, 0, 90)) for i, z in enumerate((-1.9, -0.95, 0, 0.95, 1.9))]
    # A sprocket at the rear and an idler at the front carry the belt round its ends.
    ends = [cylinder(n, 0.46, 0.6, STEEL, position=(0, 0, z), rotation=(0, 0, 90), segments=20,
                     children=[cylinder(n + "Hub", 0.2, 0.66, DARK, segments=12)])
            for n, z in (("Sprocket", -2.35), ("Idler", 2.35))]
    unit = box(name, (0.75, 0.9, 4.8), DARK, position=(x, 0.45, 0), children=[
        box("Pads", (0.8, 0.1, 4.9), [0.22, 0.22, 0.23, 1], position=(0, 0.48, 0))] +
        [dict(r, position=[0, -0.02, r["position"][2]]) for r in rollers] + ends)
    # The track's renderer is the one whose texture scrolls as the machine moves.
    unit["components"][1]["id"] = name[0].lower() + name[1:] + "Renderer"
    unit["components"][1]["fields"]["material"]["texture"] = "pictures/track.png"
    return unit


TRACK_WHEELS = ("L1", "L2", "L3", "R1", "R2", "R3")


def tracked_machine(name, car_type, mass, size, torque, top_speed, reverse_speed, brake,
                    gauge, spacing, children, controllers=()):
    """A machine on two tracks, each carried by three hidden wheels, driven by the track axes."""
    wheel_nodes = [obj(n, position=(-gauge if n[0] == "L" else gauge, TRACK_TOP,
                                    spacing * (int(n[1]) - 2)))
                   for n in TRACK_WHEELS]
    return {"object": obj(name, id="root", tag="Player", components=[
        comp("Vehicle", carType=car_type, currentDriveMode="DRIVEMODE", cameraTarget="cameraTarget"),
        comp("Rigidbody", mass=mass, angularDrag=0.5, centerOfMass=[0, 1.0, 0]),
        comp("BoxCollider", size=list(size), center=[0, 1.5, 0]),
        comp("VehiclePhysics", engineTorque=torque, topSpeed=top_speed,
             reverseTopSpeed=reverse_speed, brakeTorque=brake, suspensionStiffness=60,
             suspensionDampingRatio=0.7, suspensionTravel=0.15, tyreGrip=1.0,
             rotationModificator=1.5, excavator=True, verticalAxis="ExcavatorMovingVertical",
             horizontalAxis="ExcavatorMovingHorizontal",
             wheels=[{"node": n, "radius": 0.4, "handbrake": True} for n in TRACK_WHEELS]),
        comp("VehicleDriver"),
        engine_sound(),
    ] + list(controllers), children=[track_unit("TrackLeft", -gauge), track_unit("TrackRight", gauge)] + children +
        wheel_nodes)}


def arm_segment(name, length, angle, width, depth, colour, children=None):
    """A straight arm piece from its parent joint, tilted by `angle` degrees in the arm plane
    (local X forward, Y up); its far end is at (length, 0, 0) of the returned node."""
    return obj(name, rotation=(0, 0, angle), children=[
        box(name + "Beam", (length, depth, width), colour, position=(length / 2, 0, 0))] +
        (children or []))


def cylinder_barrel(name, position):
    """The barrel of a hydraulic cylinder, on its base anchor; it turns towards the rod's end."""
    return obj(name + "Barrel", id=name[0].lower() + name[1:] + "Barrel", position=position, children=[
        cylinder("Tube", 0.13, 1.5, STEEL, position=(0, 0, 0.75), rotation=(90, 0, 0),
                 segments=16),
        cylinder("Gland", 0.15, 0.12, DARK, position=(0, 0, 1.46), rotation=(90, 0, 0),
                 segments=16),
        cylinder("Eye", 0.12, 0.3, DARK, rotation=(0, 0, 90), segments=12)])


def cylinder_rod(name, position):
    """The rod of a hydraulic cylinder, on its end anchor; it turns back towards the barrel, so
    the two slide into each other as the joint opens and closes."""
    return obj(name + "Rod", id=name[0].lower() + name[1:] + "Rod", position=position, children=[
        cylinder("Shaft", 0.06, 1.7, CHROME, position=(0, 0, 0.85), rotation=(90, 0, 0),
                 segments=12),
        cylinder("Eye", 0.1, 0.28, DARK, rotation=(0, 0, 90), segments=12)])


def cylinder_pistons(name, base, end):
    """The two piston records that keep a cylinder's barrel and rod on their anchors."""
    lower = name[0].lower() + name[1:]
    return [{"pistonName": name + "Barrel", "part": lower + "Barrel", "pos1": base, "pos2": end,
             "axisToRotate": "axis_z"},
            {"pistonName": name + "Rod", "part": lower + "Rod", "pos1": end, "pos2": base,
             "axisToRotate": "axis_z"}]


def hydraulics():
    """The hydraulic noise, started while a joint moves."""
    return obj("Hydraulics", components=[comp(
        "AudioSource", id="hydraulicSound", clip="sounds/hydraulics_loop.wav", loop=True,
        volume=0.4, playOnAwake=False)])


def dump_dust():
    """The puff of soil when a bucket empties."""
    return obj("DumpDust", position=(-0.3, -0.3, 0), components=[comp(
        "ParticleEffect", id="dumpDust", playOnAwake=False, looping=False, duration=0.6, burst=60,
        emissionRate=10, lifetime=1.2, startSpeed=2, coneAngle=50, shapeRadius=0.5,
        startSize=0.6, endSize=2, startColor=[0.55, 0.42, 0.28, 0.9],
        endColor=[0.55, 0.42, 0.28, 0], gravity=1.5, drag=1.0, maxParticles=80)])


def bucket_shell():
    """The bucket's shell, opening towards -X: its right axis points out of the back, so it
    points up when the bucket tips to dump."""
    return [
        box("Back", (0.12, 1.0, 1.2), DARK, position=(0.45, 0, 0)),
        box("Floor", (0.9, 0.12, 1.2), DARK, position=(0, -0.5, 0)),
        box("SideL", (0.9, 1.0, 0.08), DARK, position=(0, 0, 0.58)),
        box("SideR", (0.9, 1.0, 0.08), DARK, position=(0, 0, -0.58)),
        box("Teeth", (0.25, 0.08, 1.2), STEEL, position=(-0.5, -0.5, 0)),
    ]


# Excavator pistons: (cylinder, base anchor id, end anchor id)
EXCAVATOR_CYLINDERS = [("BoomCylinder", "boomCylBase", "boomCylEnd"),
                       ("StickCylinder", "stickCylBase", "stickCylEnd"),
                       ("BucketCylinder", "bucketCylBase", "bucketCylEnd")]


def excavator():
    """The "Excavator": tracks below, a slewing tower with boom, stick and bucket above. The boom,
    stick and bucket joints turn about their local Z (the arm plane is their X-Y plane)."""
    soil = box("Soil", (0.8, 0.5, 1.05), [0.5, 0.36, 0.22, 1], position=(-0.05, -0.2, 0),
               id="bucketSoil", active=False)
    door = obj("Door", id="bucketDoor", position=(-0.45, 0.5, 0), children=[
        box("DoorPlate", (0.08, 0.9, 1.15), [0.25, 0.25, 0.26, 1], position=(0, -0.45, 0))])
    shell = obj("BucketShell", id="bucketShell", rotation=(0, 0, 40), components=[
        comp("Scoop", id="scoopMarker"),
        comp("BoxCollider", size=[1.0, 1.1, 1.2], isTrigger=True),
        comp("ScoopTrigger", scoopController="scoopController"),
        comp("Deformer", _spacing=0.7)],
                children=bucket_shell() + [door, soil, dump_dust(),
                                           obj("BucketCylinderEnd", id="bucketCylEnd",
                                               position=(0.45, 0.5, 0)),
                                           cylinder_rod("BucketCylinder", (0.45, 0.5, 0))])
    bucket = obj("Bucket", id="bucket", position=(3.0, 0, 0), children=[shell])
    stick_line = arm_segment("StickLine", 3.0, -110, 0.45, 0.5, YELLOW, children=[
        bucket, obj("BucketCylinderBase", id="bucketCylBase", position=(0.6, 0.4, 0)),
        cylinder_barrel("BucketCylinder", (0.6, 0.4, 0))])
    stick = obj("Stick", id="stick", position=(4.6, 0, 0), children=[
        stick_line, obj("StickCylinderEnd", id="stickCylEnd", position=(-0.4, 0.5, 0)),
        cylinder_rod("StickCylinder", (-0.4, 0.5, 0))])
    boom_line = arm_segment("BoomLine", 4.6, 40, 0.55, 0.65, YELLOW, children=[
        stick, obj("StickCylinderBase", id="stickCylBase", position=(2.4, 0.45, 0)),
        cylinder_barrel("StickCylinder", (2.4, 0.45, 0)),
        obj("BoomCylinderEnd", id="boomCylEnd", position=(2.0, -0.4, 0)),
        cylinder_rod("BoomCylinder", (2.0, -0.4, 0))])
    boom = obj("Boom", id="boom", position=(0, 1.1, 1.3), rotation=(0, -90, 0), children=[boom_line])
    tower = obj("Tower", id="tower", position=(0, 1.25, 0), children=[
        box("House", (2.9, 1.2, 3.4), YELLOW, position=(0, 0.6, -0.3)),
        box("Counterweight", (2.9, 0.9, 0.6), DARK, position=(0, 0.55, -2.1)),
        box("Cab", (1.0, 1.5, 1.4), YELLOW, position=(-0.85, 1.95, 0.75), children=[
            box("Glass", (0.9, 1.0, 0.06), GLASS, position=(0, 0.15, 0.71), shadows=False),
            box("SideGlass", (0.06, 1.0, 1.1), GLASS, position=(-0.51, 0.15, 0), shadows=False),
            box("Visor", (1.05, 0.06, 0.3), DARK, position=(0, 0.78, 0.75)),
            box("WorkLight", (0.25, 0.15, 0.08), LAMP, position=(0.25, 0.85, 0.72), shadows=False),
            cylinder("Beacon", 0.1, 0.16, BEACON, position=(-0.3, 0.83, -0.4), segments=12)]),
        cylinder("Exhaust", 0.08, 0.8, CHROME, position=(1.0, 1.6, -1.2), segments=10),
        box("Rail", (0.05, 0.05, 2.4), CHROME, position=(1.4, 1.5, -0.4)),
        box("Grille", (0.06, 0.7, 1.4), DARK, position=(1.46, 0.6, -1.0)),
        hydraulics(),
        obj("BoomCylinderBase", id="boomCylBase", position=(0, 0.4, 2.0)),
        cylinder_barrel("BoomCylinder", (0, 0.4, 2.0)),
        boom,
    ])
    pistons = [p for c in EXCAVATOR_CYLINDERS for p in cylinder_pistons(*c)]
    return tracked_machine("Excavator", "Excavator", 25000, (3.2, 1.8, 4.8), 30000, 9, 6, 20000,
                           1.25, 1.6, [box("Turntable", (1.6, 0.3, 1.6), DARK,
                                           position=(0, 1.05, 0)), tower] +
                           markers(cockpit=(-0.85, 3.4, 1.6), wheel_view=(-2.2, 1.0, 2.8),
                                   target=(0, 2.5, 0)),
                           controllers=[
                               comp("VehicleController", pistons=pistons),
                               # Joint limits are local Z angles about the rest pose (0).
                               comp("ExcavatorController", holeArm="boom", smallArm="stick",
                                    scoop="bucket", tower="tower",
                                    leftTrack="trackLeftRenderer", rightTrack="trackRightRenderer",
                                    speedOfExcavator=20, speedOfArm=12, speedOfScoop=40,
                                    holeArmMinAngle=-40, holeArmMaxAngle=30,
                                    smallArmMinAngle=-40, smallArmMaxAngle=35,
                                    scoopMinAngle=-10, scoopMaxAngle=75,
                                    hydraulicSound="hydraulicSound"),
                               comp("ScoopController", id="scoopController", scoop="bucketShell",
                                    excavator="root", ground="bucketSoil",
                                    groundEffect="dumpDust", scoopDoor="bucketDoor",
                                    maxAngleToEmptyScoop=40)])


def dozer():
    """The "Dozer": tracks, an engine hood, a cab and a blade on two push arms."""
    # The blade's deformer levels the ground it passes over; its box becomes solid for pushing
    # when the mission is to knock things down.
    deformer = obj("Deformer", position=(0, -0.55, 0.25), components=[
        comp("BoxCollider", size=[3.6, 0.4, 0.6], isTrigger=True),
        comp("Deformer", _spacing=1.9)])
    blade = obj("Blade", position=(0, 0.9, 2.9), children=[
        deformer,
        box("BladePlate", (3.6, 1.3, 0.25), YELLOW),
        box("Edge", (3.6, 0.12, 0.35), STEEL, position=(0, -0.65, 0.05)),
        box("ArmL", (0.2, 0.25, 2.0), DARK, position=(-1.2, -0.1, -1.0)),
        box("ArmR", (0.2, 0.25, 2.0), DARK, position=(1.2, -0.1, -1.0)),
    ])
    return tracked_machine("Dozer", "Dozer", 20000, (3.0, 1.8, 4.4), 26000, 10, 7, 18000,
                           1.15, 1.5, [
                               box("Hood", (1.8, 1.1, 2.4), YELLOW, position=(0, 1.5, 0.8)),
                               box("Cab", (1.9, 1.6, 1.6), YELLOW, position=(0, 2.2, -1.0), children=[
                                   box("Glass", (1.7, 0.9, 0.06), GLASS, position=(0, 0.25, 0.81),
                                       shadows=False),
                                   box("SideGlassL", (0.06, 0.9, 1.2), GLASS,
                                       position=(-0.96, 0.25, 0), shadows=False),
                                   box("SideGlassR", (0.06, 0.9, 1.2), GLASS,
                                       position=(0.96, 0.25, 0), shadows=False),
                                   box("Roof", (2.1, 0.12, 1.8), DARK, position=(0, 0.85, 0)),
                                   box("LightL", (0.25, 0.15, 0.08), LAMP, position=(-0.6, 0.95, 0.85),
                                       shadows=False),
                                   box("LightR", (0.25, 0.15, 0.08), LAMP, position=(0.6, 0.95, 0.85),
                                       shadows=False),
                                   cylinder("Beacon", 0.1, 0.16, BEACON, position=(0.6, 1.0, -0.5),
                                            segments=12)]),
                               box("Grille", (1.5, 0.8, 0.06), DARK, position=(0, 1.5, 2.01)),
                               cylinder("Exhaust", 0.08, 1.0, CHROME, position=(0.6, 2.4, 1.4),
                                        segments=10),
                               box("Ripper", (0.3, 1.0, 0.3), DARK, position=(0, 0.8, -2.6)),
                               blade] +
                           markers(cockpit=(0, 3.0, -0.9), wheel_view=(-2.0, 1.0, 2.5),
                                   target=(0, 2.2, 0)),
                           controllers=[comp("DozerDestryer"), track_scroll()])


def track_scroll():
    """Scrolls both tracks' textures as the machine moves, in every mode."""
    return comp("TracksMachinesController", leftTrack="trackLeftRenderer",
                rightTrack="trackRightRenderer", isNeedX=False)


PREFABS = modelled_prefabs({"prefabs/lorry.json": lorry, "prefabs/excavator.json": excavator,
                            "prefabs/dozer.json": dozer})
