"""The site's lifting and welding machines: the mobile crane with its hook on a rope of hinged
bones, the tower crane with its trolley and scaled rope, and the rail welding machine, with the
node names and rest poses their controllers expect."""

import math

from .details import (beacon, braced_lattice, cab_details, chassis_details, handrail, lamp,
                      strut, window)
from .machines import (CHROME, DARK, STEEL, YELLOW, cylinder_barrel, cylinder_pistons,
                       cylinder_rod, engine_sound, hydraulics, markers)
from .models import modelled_prefabs
from .quarry_machines import wheeled_machine
from .scene import comp, obj
from .shapes import box, cylinder

RED = [0.82, 0.18, 0.12, 1]
WHITE = [0.92, 0.92, 0.9, 1]
ROPE = [0.12, 0.12, 0.12, 1]

# The outriggers' sliding parts run on this axis; their feet report touching the ground under
# this condition, which the set-up task waits for.
OUTRIGGER_AXIS = "Lever4"
OUTRIGGERS_DOWN = "craneOutriggersDown"
LEG_LENGTH = 0.25  # m from the beam down to the foot's sole, legs up
# m the legs reach down: the crane's origin settles 0.12 m under the ground on its springs, so
# the soles stop 3 cm over it, within the feet's 0.1 m touch.
LEG_TRAVEL = 0.65

ROPE_BONES = 4
BONE_GAP = 0.35  # m between the rope's bones when the crane starts
BOOM_REST = 15  # degrees of the boom's lift at rest


def hook_block(name):
    """The hook's look, upright: a pulley block with its sheaves and the hook below it."""
    sheaves = [cylinder(name + "Sheave%d" % i, 0.22, 0.06, DARK, position=(0, 0.15, z),
                        rotation=(90, 0, 0), segments=16) for i, z in enumerate((-0.2, 0.2))]
    return [box(name + "Block", (0.5, 0.6, 0.35), YELLOW, position=(0, 0.1, 0), children=[
                box("Stripe", (0.52, 0.12, 0.37), [0.1, 0.1, 0.1, 1], position=(0, -0.15, 0))]),
            box(name + "Shank", (0.1, 0.35, 0.1), STEEL, position=(0, -0.35, 0)),
            box(name + "Bow", (0.35, 0.1, 0.1), STEEL, position=(0.1, -0.55, 0)),
            box(name + "Point", (0.08, 0.22, 0.1), STEEL, position=(0.25, -0.45, 0)),
            box(name + "Latch", (0.03, 0.2, 0.03), [0.85, 0.1, 0.08, 1],
                position=(0.12, -0.4, 0), rotation=(0, 0, -35))] + sheaves


def outrigger(name, x, z):
    """An outrigger: a beam sliding out sideways from the chassis, and on its end a leg sliding
    down until its foot stands on the ground. Both run on OUTRIGGER_AXIS (positive sets up)."""
    side = 1 if x > 0 else -1
    lower = name[0].lower() + name[1:]
    foot = obj(name + "Foot", position=(0, -LEG_LENGTH, 0), components=[
        comp("OnTuch", layerName="Ground", conditionName=OUTRIGGERS_DOWN, startState=False)],
        children=[box("Pad", (0.7, 0.08, 0.7), DARK, position=(0, 0.04, 0))])
    # The leg's mount is turned upside down, so its positive travel is downwards; the leg turns
    # itself back upright.
    leg = obj(name + "Leg", id=lower + "Leg", position=(0, 0, 0), children=[
        obj("Upright", rotation=(0, 0, 180), children=[
            cylinder("Post", 0.12, LEG_LENGTH + 0.3, CHROME, segments=12,
                position=(0, 0.15 - LEG_LENGTH / 2, 0)), foot])])
    beam = obj(name + "Beam", id=lower + "Beam", position=(0, 0, 0), children=[
        box("Box", (1.9, 0.3, 0.3), RED, position=(-0.7, 0, 0), children=[
            box("Stripe", (0.25, 0.32, 0.32), WHITE, position=(0.55, 0, 0))]),
        cylinder("Jack", 0.2, 0.7, RED, position=(0.2, 0.1, 0), segments=14, children=[
            cylinder("Cap", 0.22, 0.06, DARK, position=(0, 0.36, 0), segments=14)]),
        obj("LegMount", position=(0.2, 0, 0), rotation=(0, 0, 180), children=[leg])])
    mount = obj(name, position=(x, 1.05, z), rotation=(0, 0 if side > 0 else 180, 0),
                children=[beam])
    return mount, [
        {"part": lower + "Beam", "minPos": [0, 0, 0], "maxPos": [1.6, 0, 0], "speed": 0.8,
         "moveBy": "xAxis", "InputAxesName": OUTRIGGER_AXIS},
        {"part": lower + "Leg", "minPos": [0, 0, 0], "maxPos": [0, LEG_TRAVEL, 0], "speed": 0.5,
         "moveBy": "yAxis", "InputAxesName": OUTRIGGER_AXIS}]


def rope_bone(name, id, y, connected, mass=20, radius=0.08, components=(), children=None):
    """One hinged bone of the mobile crane's rope. Bones point their X up the rope."""
    return obj(name, id=id, position=(0, y, 0), rotation=(0, 0, 90), components=[
        comp("Rigidbody", mass=mass, drag=0.5, angularDrag=2),
        comp("SphereCollider", radius=radius),
        # Hinged across the boom: the rope swings in the boom's plane and so hangs plumb at any
        # lift angle.
        comp("HingeJoint", connectedBody=connected, anchor=[BONE_GAP, 0, 0], axis=[0, 1, 0]),
    ] + list(components), children=children)


def crane_rope(tip):
    """The rope hanging from the boom's tip (world frame of the crane at rest) and the hook on
    its end, tagged "Hook" for the place task's zones."""
    bones = []
    above = "ropeAnchor"
    for i in range(ROPE_BONES - 1):
        bones.append(rope_bone("RopeBone%d" % i, "ropeBone%d" % i, tip[1] - BONE_GAP * (i + 1),
                               above))
        above = "ropeBone%d" % i
    hook = rope_bone("Hook", "hook", tip[1] - BONE_GAP * ROPE_BONES, above, mass=200, radius=0.35,
                     components=[comp("Hook", hookAnchor="hookAnchor"),
                                 comp("HookController", id="hookController", hook="hook")],
                     children=[
                         obj("HookLook", rotation=(0, 0, -90), children=hook_block("Hook")),
                         obj("HookAnchor", id="hookAnchor", position=(-0.7, 0, 0)),
                         obj("HookTrigger", components=[
                             comp("SphereCollider", radius=0.5, isTrigger=True),
                             comp("HookTrigger", hookController="hookController")])])
    hook["tag"] = "Hook"
    rope = obj("Rope", position=(0, 0, tip[2]), children=bones + [hook])
    line = obj("RopeLine", components=[comp("LineRenderer", id="ropeLine", useWorldSpace=True,
                                            color=ROPE, width=0.05)])
    return [rope, line]


def crane_house(size, at, counterweight, counterweight_at, winch_at):
    """A crane's slewing house: an engine house with louvres and a rail on its roof, the
    counterweight behind it and the rope winch."""
    w, h, d = size
    return [
        box("House", size, YELLOW, position=at, children=[
            box("Louvres", (0.04, 0.5, 1.2), DARK, position=(w / 2 + 0.01, 0, -d / 4)),
            handrail("Rail", (w / 2 - 0.05, h / 2, -d / 2 + 0.1), (w / 2 - 0.05, h / 2, d / 4),
                     height=0.6)]),
        box("Counterweight", counterweight, DARK, position=counterweight_at, children=[
            box("Slab", (counterweight[0] + 0.05, 0.06, counterweight[2] + 0.05),
                [0.85, 0.65, 0.1, 1], position=(0, 0.1, 0))]),
        cylinder("Winch", 0.35, 1.0, DARK, position=winch_at, rotation=(0, 0, 90), segments=16,
                 children=[cylinder("Rope", 0.3, 0.9, [0.12, 0.12, 0.12, 1], segments=16)])]


# At work the view stands this far back and high (m) behind a point on the ground under the
# truck's middle, which does not turn with the tower: the panels west of the crane and the
# foundation east of it stay in sight together, above the controls along the screen's foot.
CRANE_WORK_VIEW = (22, 16)


def auto_crane_with_hook():
    """The "AutoCraneWithHook": a three-axle truck with four outriggers, a slewing tower at the
    rear, a boom lifting about its local Z with two telescopic sections sliding along its X,
    and a rope of hinged bones with the hook."""
    mounts, sliding = [], []
    for name, x, z in (("OutriggerFL", -1.3, 3.0), ("OutriggerFR", 1.3, 3.0),
                       ("OutriggerRL", -1.3, -4.2), ("OutriggerRR", 1.3, -4.2)):
        mount, parts = outrigger(name, x, z)
        mounts.append(mount)
        sliding += parts
    tip_local = 8.4  # m along the last section to the rope's anchor
    sheaves = [cylinder("Sheave%d" % i, 0.32, 0.08, STEEL, position=(tip_local + 0.05, -0.05, z),
                        rotation=(90, 0, 0), segments=16) for i, z in enumerate((-0.12, 0.12))]
    section2 = obj("Section2", id="section2", position=(0, 0, 0), children=[
        box("Box", (7.6, 0.42, 0.42), YELLOW, position=(tip_local - 3.6, 0, 0)),
        box("Head", (0.6, 0.6, 0.5), DARK, position=(tip_local, 0, 0), children=[
            lamp("HeadLamp", (0.1, 0.36, 0), rotation=(-60, 0, 0), size=0.18)]),
        obj("RopeAnchor", id="ropeAnchor", position=(tip_local, -0.35, 0),
            # Its X points straight up, as the crane keeps it at any lift: the rope pays out
            # along it.
            rotation=(0, 0, 90 - BOOM_REST), components=[
                comp("Rigidbody", isKinematic=True)])] + sheaves)
    section1 = obj("Section1", id="section1", position=(0, 0, 0), children=[
        box("Box", (7.6, 0.55, 0.55), YELLOW, position=(4.2, 0, 0)),
        box("Collar", (0.3, 0.62, 0.62), DARK, position=(7.9, 0, 0)), section2])
    boom = obj("Boom", id="boom", position=(0, 1.3, -0.6), rotation=(0, -90, BOOM_REST), children=[
        box("Base", (8.2, 0.7, 0.7), YELLOW, position=(3.7, 0, 0), children=[
            box("Stripe", (5.0, 0.12, 0.72), DARK, position=(0.5, 0.12, 0))]),
        box("Collar", (0.35, 0.78, 0.78), DARK, position=(7.65, 0, 0)),
        cylinder("Pivot", 0.22, 0.9, STEEL, rotation=(90, 0, 0), segments=14),
        obj("LuffCylinderEnd", id="luffCylEnd", position=LUFF_END),
        cylinder_rod("LuffCylinder", LUFF_END), section1])
    tower = obj("Tower", id="tower", position=(0, 1.75, -3.2), children=[
        cylinder("Turntable", 1.2, 0.35, DARK, position=(0, 0.17, 0), segments=24),
    ] + crane_house((1.6, 1.1, 2.6), (0.3, 0.9, -0.4), (2.4, 0.8, 0.8), (0, 0.75, -1.6),
                    (0.3, 1.65, -1.0)) + [
        box("OperatorCab", (0.9, 1.2, 1.3), YELLOW, position=(-0.85, 0.95, 0.5), children=[
            window("Glass", (0.8, 0.8, 0.06), (0, 0.15, 0.66)),
            window("SideGlass", (0.06, 0.7, 0.9), (-0.46, 0.15, 0.1)),
            lamp("WorkLamp", (0.2, 0.66, 0.6), size=0.16)]),
        obj("LuffCylinderBase", id="luffCylBase", position=LUFF_BASE),
        cylinder_barrel("LuffCylinder", LUFF_BASE),
        hydraulics(),
        boom])
    # Where the rope's anchor is, in the crane's frame, with the boom at rest.
    rest = math.radians(BOOM_REST)
    tip = (0, 1.75 + 1.3 + tip_local * math.sin(rest) - 0.35 * math.cos(rest),
           -3.2 - 0.6 + tip_local * math.cos(rest) + 0.35 * math.sin(rest))
    cab = box("Cab", (2.5, 1.9, 1.8), YELLOW, position=(0, 2.0, 4.6),
              children=cab_details((2.5, 1.9, 1.8)))
    controller = comp("CraneController", holeCrane="boom", telescopicArms=["section1", "section2"],
                      maxTelescopicLength=[3.8, 3.8], hook="hook", trossAnchor="ropeAnchor",
                      tower="tower", speedOfVehicle=12, speedOfTelecsopic=1.2, speedOfLifting=6,
                      minLiftingLength=10, maxLiftingLength=70, maxTrosLength=16,
                      hydraulicSound="hydraulicSound",
                      TrossBones=["ropeBone%d" % i for i in range(ROPE_BONES - 1)] + ["hook"])
    return wheeled_machine(
        "AutoCraneWithHook", "AutoCraneWithHook", 26000, ((2.5, 1.6, 10.4), (0, 1.6, 0)),
        (0, 0.9, 0), 20000, 40, [
            ("FrontLeft", -1.1, 3.9, 0.6, 0.5, True), ("FrontRight", 1.1, 3.9, 0.6, 0.5, True),
            ("MiddleLeft", -1.1, -1.9, 0.6, 0.5, False), ("MiddleRight", 1.1, -1.9, 0.6, 0.5, False),
            ("RearLeft", -1.1, -3.4, 0.6, 0.5, False), ("RearRight", 1.1, -3.4, 0.6, 0.5, False)],
        [box("Chassis", (2.2, 0.5, 10.2), DARK, position=(0, 1.1, 0)),
         box("Deck", (2.5, 0.2, 6.0), YELLOW, position=(0, 1.45, -1.9)),
         box("BoomRest", (0.5, 1.1, 0.4), DARK, position=(0, 2.0, 3.4), children=[
             box("Saddle", (0.9, 0.12, 0.5), RED, position=(0, 0.56, 0))]),
         cab, tower] + chassis_details(1.1, 1.05, (3.9,), -5.0) + mounts + crane_rope(tip)
        + markers(cockpit=(0.5, 2.6, 5.6), wheel_view=(-1.9, 1.1, 5.6), target=(0, 3.0, 0))
        + [obj("WorkViewPoint", id="workViewPoint", position=(0, -1.0, 0))],
        controllers=[comp("VehicleController", movingParts=sliding,
                          pistons=cylinder_pistons("LuffCylinder", "luffCylBase", "luffCylEnd")),
                     controller,
                     comp("TrosController", hook="hook", tross="ropeAnchor",
                          trossRenderer="ropeLine"),
                     comp("WorkView", target="workViewPoint", distance=CRANE_WORK_VIEW[0],
                          height=CRANE_WORK_VIEW[1])],
        # Engine braking holds the standing chassis still along its length, and the paid-out
        # hook then hangs up to 1.3 m off plumb; until the rope settles on a held chassis the
        # crane keeps its gentle drive and rolls on off the gas.
        engineBraking=0)


# The boom's lifting ram: its base on the tower, its end under the boom (the boom's frame).
LUFF_BASE = (0, 0.5, 0.5)
LUFF_END = (2.5, -0.4, 0)

JIB = 32.0  # m of the tower crane's jib
MAST = 30.0  # m


def trolley_input(arm, lever=None):
    """The tower crane's trolley: slides out along the jib's Z, 4 m to 3 m short of its end."""
    record = {"arm": arm, "zMoveAxis": True, "minLength": 4, "maxLength": JIB - 3, "speed": 2.5}
    return record | ({"input": lever} if lever else {})


def rope_input(arm, lever=None):
    """The tower crane's rope: 2 m at its shortest, long enough to reach the ground."""
    record = {"arm": arm, "minLength": 2, "maxLength": MAST - 1, "speed": 2.0}
    return record | ({"input": lever} if lever else {})


def crane_tower():
    """The "CraneTower": a braced lattice mast, a slewing top with the jib along its Z and a
    counter-jib, a trolley sliding out along the jib and a rope node scaled along its Y, the
    hook placed at the rope's end every physics step. The crane stands; it has no drive."""
    rope = obj("Rope", id="rope", position=(0, -0.4, 0), scale=[1, 8, 1], children=[
        box("Line", (0.06, 1, 0.06), ROPE, position=(0, -0.5, 0)),
        obj("RopeEnd", id="ropeEnd", position=(0, -1, 0))])
    wheels = [cylinder("Wheel%d" % i, 0.14, 0.08, STEEL, position=(x, 0.3, z), rotation=(0, 0, 90),
                       segments=12) for i, (x, z) in enumerate(
                           (x, z) for x in (-0.6, 0.6) for z in (-0.4, 0.4))]
    trolley = obj("Trolley", id="trolley", position=(0, -0.6, 14), children=[
        box("Carriage", (1.6, 0.4, 1.2), DARK, children=[
            box("Stripe", (1.62, 0.1, 1.22), [0.85, 0.1, 0.08, 1], position=(0, 0.1, 0))]),
        cylinder("Sheave", 0.25, 0.08, STEEL, position=(0, -0.25, 0), rotation=(90, 0, 0),
                 segments=16),
        obj("RopeTop", id="ropeTop", position=(0, -0.4, 0)), rope] + wheels)
    apex_top = (0, 6.0, 0)
    ballast = [box("Slab%d" % i, (2.0, 0.5, 2.0), [0.62, 0.62, 0.6, 1],
                   position=(0, -0.55 + 0.55 * i, -10.5)) for i in range(3)]
    jib = obj("Jib", position=(0, 0, 0), children=[
        obj("JibLattice", position=(0, 0.6, JIB / 2), children=[
            braced_lattice("Lattice", JIB, 1.2, YELLOW, 2, bay=2.4)]),
        obj("CounterJib", position=(0, 0.6, -6), children=[
            braced_lattice("Lattice", 12, 1.2, YELLOW, 2, bay=2.4)]),
        box("Walkway", (0.7, 0.05, 11.0), [0.3, 0.3, 0.32, 1], position=(0, 1.25, -6)),
        handrail("RailL", (-0.6, 1.25, -11.5), (-0.6, 1.25, -0.5), posts=5),
        box("Winch", (1.4, 0.8, 1.2), DARK, position=(0, 1.6, -8.0), children=[
            cylinder("Drum", 0.35, 1.2, [0.12, 0.12, 0.12, 1], position=(0, 0.1, 0.7),
                     rotation=(0, 0, 90), segments=16)]),
        box("CabRoof", (1.7, 0.1, 1.9), DARK, position=(1.5, 0.65, 1.0)),
        box("Cab", (1.6, 1.8, 1.8), WHITE, position=(1.5, -0.3, 1.0), children=[
            window("Glass", (1.4, 1.0, 0.06), (0, 0.2, 0.91)),
            window("SideGlass", (0.06, 1.0, 1.2), (0.81, 0.2, 0.1)),
            window("Floor", (1.0, 0.06, 0.6), (0, -0.91, 0.5))]),
        obj("Apex", position=(0, 3.3, 0), children=[
            braced_lattice("Lattice", 5.4, 0.8, YELLOW, 1, bay=1.4)]),
        strut("TieJib", apex_top, (0, 1.2, 20.0), 0.08, STEEL),
        strut("TieCounterJib", apex_top, (0, 1.2, -11.5), 0.08, STEEL),
        lamp("TipLamp", (0, 1.3, JIB), size=0.2, lens=[0.9, 0.1, 0.08, 1]),
        beacon("ApexLamp", (0, apex_top[1] + 0.15, 0), radius=0.12),
        trolley] + ballast)
    tower = obj("Tower", id="tower", position=(0, MAST, 0), children=[
        cylinder("Slewing", 1.1, 0.6, DARK, segments=24, children=[
            box("Seat", (2.0, 0.25, 2.0), YELLOW, position=(0, 0.35, 0))]),
        hydraulics(), jib])
    hook = obj("HookModel", id="hookModel", tag="Hook", position=(0, MAST - 9.0, 14), components=[
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("SphereCollider", radius=0.45),
        comp("Hook", hookAnchor="towerHookAnchor")], children=hook_block("Hook") + [
        obj("HookAnchor", id="towerHookAnchor", position=(0, -0.7, 0))])
    mast = obj("Mast", position=(0, MAST / 2, 0), components=[
        comp("BoxCollider", size=[1.8, MAST, 1.8])], children=[
            braced_lattice("Lattice", MAST, 1.6, YELLOW, 1, bay=2.5)])
    base = box("Base", (4, 1, 4), [0.6, 0.6, 0.58, 1], position=(0, 0.5, 0), children=[
        box("Block%d" % i, (1.6, 0.8, 0.7), [0.68, 0.67, 0.64, 1],
            position=(x, 0.9, z), rotation=(0, 90 * (i % 2), 0))
        for i, (x, z) in enumerate(((0, -1.3), (1.3, 0), (0, 1.3), (-1.3, 0)))])
    return {"object": obj("CraneTower", id="root", components=[
        comp("Vehicle", carType="CraneTower", currentDriveMode="WORKMODE",
             cameraTarget="hookModel"),
        comp("CraneTowerController", tower="tower", hookModel="hookModel", tross="rope",
             trossAnchor="ropeTop", speedTower=8, hydraulicSound="hydraulicSound",
             hookBase=trolley_input("trolley"), hook=rope_input("ropeEnd")),
        engine_sound(),
    ], children=[base, mast, tower,
                 hook,
                 obj("Cockpit", position=(1.5, MAST + 0.2, 2.05), components=[comp("CockpitCamera")]),
                 obj("WheelView", position=(-6, 3, -6), rotation=(-20, 45, 0),
                     components=[comp("WheelCamera")])])}


WELDER_TRAVEL = 1.4  # m the welding head lowers from its rest under the jib
WELDER_OUT = 2.2  # m from the machine's middle out to the welding head, on its right, at rest
# m out from the machine's middle the head's carriage runs along the jib (O/L): a machine
# stopped a little off its line still reaches the rail without driving again.
WELDER_REACH = (1.2, 3.4)
WELDER_HANGER_Z = -2.4  # m from the machine's middle back to the welding head
JIB_HEIGHT = 2.6  # m, the jib's middle above the machine's origin
WELDER_REST_HEIGHT = 1.9  # m, the head's middle above the machine's origin, raised
# At work the camera looks down on the head from behind its right, this far round from
# straight behind (degrees), back and up (m): the head, its ring and the rails all show, and
# the view stays short of the train on the other track.
WELDER_VIEW = (-30, 6, 4.5)


def sparks():
    """The weld's "Liquid": a shower of sparks and the glow of molten metal under the head,
    shown while the head welds in its zone. Particles leave along +Z, turned here to point up."""
    return obj("Liquid", active=False, position=(0, -0.35, 0), rotation=(-90, 0, 0), components=[
        comp("ParticleEffect", playOnAwake=True, looping=True, duration=1.0, emissionRate=220,
             lifetime=0.8, startSpeed=3.5, coneAngle=70, shapeRadius=0.15, startSize=0.2,
             endSize=0.06, startColor=[1, 0.9, 0.45, 1], endColor=[1, 0.4, 0.05, 0], gravity=1,
             drag=0.5, maxParticles=300)], children=[
        box("Glow", (0.5, 0.1, 0.5), [1, 0.8, 0.35, 1], rotation=(90, 0, 0), shadows=False)])


def welding_machine():
    """The welding machine "WM500U_WTW": a lorry carrying a generator, with a jib over its
    right side from which the welding head (tagged "Welder") lowers onto the rail beside it."""
    # The carriage runs under the jib and carries the cable's pulley and the head below it.
    carriage_y = round(JIB_HEIGHT - 0.15, 3)
    raised = round(WELDER_REST_HEIGHT - carriage_y, 3)
    head = obj("Welder", id="welder", tag="Welder", position=(0, raised, 0), components=[
        comp("BoxCollider", size=[0.7, 0.7, 0.7], isTrigger=True)], children=[
        box("Head", (0.6, 0.5, 0.6), [0.3, 0.32, 0.36, 1], position=(0, 0, 0), children=[
            box("Vent", (0.62, 0.12, 0.4), DARK, position=(0, 0.1, 0)),
            lamp("Lamp", (0, 0.05, 0.31), size=0.14)]),
        box("Clamp", (0.3, 0.15, 0.8), STEEL, position=(0, -0.3, 0)),
        box("JawL", (0.08, 0.25, 0.7), DARK, position=(-0.2, -0.38, 0)),
        box("JawR", (0.08, 0.25, 0.7), DARK, position=(0.2, -0.38, 0)), sparks()])
    hanger = obj("WelderHanger", id="welderHanger", position=(WELDER_OUT, carriage_y, WELDER_HANGER_Z),
                 children=[
                     box("Carriage", (0.4, 0.12, 0.36), DARK),
                     obj("JibEnd", id="jibEnd", position=(0, -0.1, 0)),
                     cylinder("Pulley", 0.14, 0.08, STEEL, position=(0, -0.1, 0),
                              rotation=(90, 0, 0), segments=12),
                     obj("Cable", components=[comp("LineRenderer", id="welderCable",
                                                   useWorldSpace=True, color=ROPE, width=0.05)]),
                     head])
    jib_length = WELDER_REACH[1] + 0.3
    jib = box("Jib", (jib_length, 0.3, 0.3), YELLOW,
              position=(jib_length / 2, JIB_HEIGHT, WELDER_HANGER_Z))
    cab = box("Cab", (2.4, 1.9, 1.7), RED, position=(0, 2.1, 2.3),
              children=cab_details((2.4, 1.9, 1.7)))
    vents = [box("Louvre%d" % i, (0.04, 0.06, 1.4), DARK, position=(-0.92, 0.3 - 0.15 * i, 0))
             for i in range(4)]
    generator = box("Generator", (1.8, 1.3, 2.0), [0.8, 0.8, 0.76, 1], position=(0, 2.0, -0.2),
                    children=[box("Panel", (0.06, 0.8, 1.2), RED, position=(0.92, 0, 0),
                                  shadows=False, children=[
                                      cylinder("Dial%d" % i, 0.08, 0.04, WHITE,
                                               position=(0.03, 0.2, -0.3 + 0.3 * i),
                                               rotation=(0, 0, 90), segments=12)
                                      for i in range(3)]),
                              box("Roof", (1.9, 0.08, 2.1), DARK, position=(0, 0.69, 0)),
                              cylinder("Exhaust", 0.07, 0.6, CHROME, position=(-0.6, 0.95, -0.7),
                                       segments=10)] + vents)
    bottles = [cylinder("Bottle%d" % i, 0.14, 1.2, colour, position=(-0.95, 1.95, -2.2 - 0.35 * i),
                        segments=12, children=[
                            cylinder("Valve", 0.06, 0.15, CHROME, position=(0, 0.66, 0),
                                     segments=8)])
               for i, colour in enumerate(([0.2, 0.45, 0.25, 1], [0.3, 0.35, 0.6, 1]))]
    lowering = {"part": "welder", "minPos": [0, round(raised - WELDER_TRAVEL, 3), 0],
                "maxPos": [0, raised, 0], "speed": 0.8, "moveBy": "yAxis",
                "InputAxesName": "Lever1"}
    running_out = {"part": "welderHanger", "minPos": [WELDER_REACH[0], carriage_y, WELDER_HANGER_Z],
                   "maxPos": [WELDER_REACH[1], carriage_y, WELDER_HANGER_Z], "speed": 0.6,
                   "moveBy": "xAxis", "InputAxesName": "Lever2"}
    return wheeled_machine(
        "WM500U_WTW", "WM500U_WTW", 9000, ((2.4, 1.6, 7.0), (0, 1.5, 0)), (0, 0.8, 0), 9000, 45,
        [("FrontLeft", -1.05, 2.4, 0.5, 0.4, True), ("FrontRight", 1.05, 2.4, 0.5, 0.4, True),
         ("RearLeft", -1.05, -2.2, 0.5, 0.45, False), ("RearRight", 1.05, -2.2, 0.5, 0.45, False)],
        [box("Chassis", (1.6, 0.35, 6.6), DARK, position=(0, 0.95, 0)), cab,
         box("Bed", (2.4, 0.2, 4.0), [0.5, 0.5, 0.52, 1], position=(0, 1.25, -1.6)), generator,
         cylinder("CableReel", 0.45, 0.5, DARK, position=(-0.4, 1.8, -3.2), rotation=(0, 0, 90),
                  segments=16, children=[
                      cylinder("Cable", 0.38, 0.46, [0.1, 0.1, 0.1, 1], segments=16)]),
         box("JibPost", (0.3, 1.4, 0.3), YELLOW, position=(0, 2.0, -2.4)),
         strut("JibBrace", (0.1, 1.7, -2.4), (1.1, 2.45, -2.4), 0.12, YELLOW), jib, hanger,
         handrail("RailL", (-1.15, 1.35, -3.5), (-1.15, 1.35, -0.4), height=0.5, colour=YELLOW),
         obj("WorkViewPoint", id="workViewPoint", position=(WELDER_OUT, 0, WELDER_HANGER_Z),
             rotation=(0, WELDER_VIEW[0], 0))]
        + bottles + chassis_details(1.05, 0.95, (2.4,), -3.4, radius=0.5, width=0.4)
        + markers(cockpit=(0.5, 2.7, 3.3), wheel_view=(-1.8, 1.0, 3.4), target=(0, 2.0, 1.0)),
        controllers=[comp("VehicleController", movingParts=[lowering, running_out]),
                     # The cable is drawn from the jib's end down to the head.
                     comp("TrosController", hook="welder", tross="jibEnd",
                          trossRenderer="welderCable"),
                     comp("WorkView", target="workViewPoint", distance=WELDER_VIEW[1],
                          height=WELDER_VIEW[2])],
        # Off the pedal it slows as the lorry does, so a player creeping up on the joint stops
        # where the pedal came up rather than rolling past.
        engineBraking=6000)


PREFABS = modelled_prefabs({
    "prefabs/autoCraneWithHook.json": auto_crane_with_hook,
    "prefabs/craneTower.json": crane_tower,
    "prefabs/weldingMachine.json": welding_machine})
