"""The old town's machine: the mobile crane with a wrecking ball (`AutoCraneWithSphere`), with
the node names and rest poses its controller expects."""

from .details import cab_details, chassis_details, lamp, window
from .lift_machines import crane_house
from .machines import (DARK, STEEL, YELLOW, cylinder_barrel, cylinder_pistons, cylinder_rod,
                       hydraulics, markers)
from .models import modelled_prefabs
from .quarry_machines import drive_torque, wheeled_machine
from .scene import comp, obj
from .shapes import box, cylinder, sphere

BALL_RADIUS = 0.7
LINK = 0.8  # m between two bones of the rope
TOWER_Z = -1.5  # the tower's axis, in the truck's frame
PIVOT = (0.8, 1.3)  # the boom's pivot ahead of and above the turntable
BOOM = 5.0  # m of the fixed boom
SECTION_IN = 0.3  # the telescopic section's local X, retracted
SECTION_OUT = 3.0
SECTION = 6.0  # m from the section's root to the rope's anchor
TOWER_Y = 2.3
# The boom's lifting ram: its base on the tower, its end under the boom (the boom's frame).
LUFF_BASE = (0, 0.3, 1.5)
LUFF_END = (2.6, -0.3, 0)

# Where the rope hangs from with the boom level and the section in, in the truck's frame; the
# ball hangs two links and its own below, and rests there (in its cradle) while driving.
TIP = (0, TOWER_Y + PIVOT[1], TOWER_Z + PIVOT[0] + SECTION_IN + SECTION)
BALL = (0, TIP[1] - 3 * LINK, TIP[2])
# Horizontal distance from the tower's axis to the ball: the circle the ball sweeps.
REACH = TIP[2] - TOWER_Z


def bone(name, id, y, above, mass=20, radius=0.1, children=None, tag=None):
    """A link of the rope: its local X points up the rope, its hinge lets it swing sideways
    to the boom, and its anchor sits one link up."""
    return obj(name, id=id, tag=tag, position=(0, y, TIP[2]), rotation=(0, 0, 90), components=[
        comp("Rigidbody", mass=mass, drag=0.5, angularDrag=2),
        comp("SphereCollider", radius=radius),
        comp("HingeJoint", connectedBody=above, anchor=[LINK, 0, 0], axis=[0, 0, 1])],
        children=children)


def rope():
    ball = bone("Ball", "ball", BALL[1], "bone2", mass=400, radius=BALL_RADIUS, tag="Player",
                children=[sphere("Iron", BALL_RADIUS, DARK), cylinder(
                    "Lug", 0.16, 0.3, STEEL, position=(BALL_RADIUS + 0.05, 0, 0),
                    rotation=(0, 0, 90), segments=10, children=[
                        cylinder("Shackle", 0.12, 0.12, STEEL, position=(0, 0.2, 0),
                                 rotation=(90, 0, 0), segments=10)])])
    return [bone("Bone1", "bone1", TIP[1] - LINK, "ropeAnchor"),
            bone("Bone2", "bone2", TIP[1] - 2 * LINK, "bone1"), ball,
            obj("Rope", components=[comp("LineRenderer", id="ropeLine", useWorldSpace=True,
                                         color=[0.12, 0.12, 0.12, 1], width=0.08),
                                    comp("TrosController", hook="ball", tross="ropeAnchor",
                                         trossRenderer="ropeLine")])]


def boom():
    """The boom lies level along the tower's forward axis; it lifts about its local Z and its
    section slides out along its local X."""
    # The anchor keeps the tower's frame turned as the bones are (X up the rope), whatever the
    # boom and pivot frames above it.
    anchor = obj("RopeAnchor", id="ropeAnchor", position=(SECTION, 0, 0), rotation=(0, 90, 90),
                 components=[comp("Rigidbody", isKinematic=True)])
    section = obj("Section", id="section", position=(SECTION_IN, 0, 0), children=[
        box("Inner", (SECTION, 0.42, 0.42), YELLOW, position=(SECTION / 2, 0, 0)),
        box("Head", (0.55, 0.55, 0.5), DARK, position=(SECTION - 0.1, 0, 0)),
        cylinder("Sheave", 0.3, 0.1, STEEL, position=(SECTION + 0.05, -0.1, 0),
                 rotation=(90, 0, 0), segments=16), anchor])
    arm = obj("Boom", id="boom", children=[
        box("Outer", (BOOM, 0.6, 0.6), YELLOW, position=(BOOM / 2, 0, 0), children=[
            box("Stripe", (BOOM * 0.6, 0.1, 0.62), DARK, position=(0, 0.12, 0))]),
        box("Collar", (0.3, 0.7, 0.7), DARK, position=(BOOM - 0.15, 0, 0)),
        cylinder("Pivot", 0.2, 0.8, STEEL, rotation=(90, 0, 0), segments=12),
        obj("LuffCylinderEnd", id="luffCylEnd", position=LUFF_END),
        cylinder_rod("LuffCylinder", LUFF_END), section])
    return obj("BoomPivot", position=(0, PIVOT[1], PIVOT[0]), rotation=(0, -90, 0), children=[arm])


def cradle():
    """The ball's rest point on a frame ahead of the bumper."""
    return obj("Cradle", id="cradle", position=BALL, children=[
        box("CradleBar", (1.8, 0.12, 0.12), STEEL, position=(0, -0.55, -0.45)),
        box("CradleArmL", (0.12, 0.12, 1.0), STEEL, position=(-0.8, -0.55, -0.9)),
        box("CradleArmR", (0.12, 0.12, 1.0), STEEL, position=(0.8, -0.55, -0.9))])


def auto_crane_with_sphere():
    house = crane_house((2.4, 1.2, 3.0), (0, 0.6, -0.4), (2.4, 0.9, 0.8), (0, 0.6, -2.2),
                        (0.4, 1.5, -0.8))
    tower = obj("Tower", id="tower", position=(0, TOWER_Y, TOWER_Z), children=house + [
        box("Cabin", (0.9, 1.1, 1.2), YELLOW, position=(-0.9, 1.7, 0.6), children=[
            window("Glass", (0.8, 0.7, 0.06), (0, 0.1, 0.61)),
            window("SideGlass", (0.06, 0.6, 0.8), (-0.46, 0.1, 0.1)),
            lamp("WorkLamp", (0.2, 0.6, 0.55), size=0.16)]),
        box("Mast", (0.8, 1.2, 0.8), DARK, position=(0, 1.1, 0.8)),
        obj("LuffCylinderBase", id="luffCylBase", position=LUFF_BASE),
        cylinder_barrel("LuffCylinder", LUFF_BASE),
        hydraulics(),
        boom()])
    cab = box("Cab", (2.5, 1.8, 1.6), YELLOW, position=(0, 2.3, 3.6),
              children=cab_details((2.5, 1.8, 1.6)))
    return wheeled_machine(
        "AutoCraneWithSphere", "AutoCraneWithSphere", 22000, ((2.6, 1.6, 9.0), (0, 1.5, 0)),
        (0, 1.0, 0), drive_torque(22000), 30, [
            ("FrontLeft", -1.1, 3.0, 0.65, 0.5, True),
            ("FrontRight", 1.1, 3.0, 0.65, 0.5, True),
            ("RearLeft", -1.1, -2.6, 0.65, 0.5, False),
            ("RearRight", 1.1, -2.6, 0.65, 0.5, False)],
        [box("Chassis", (2.4, 0.5, 9.0), DARK, position=(0, 1.2, 0)), cab,
         box("Turntable", (1.8, 0.3, 1.8), DARK, position=(0, TOWER_Y - 0.15, TOWER_Z)), tower,
         cradle()] + rope() + chassis_details(1.1, 1.2, (3.0, -2.6), -4.5, radius=0.65) +
        markers(cockpit=(0, 3.1, 3.8), wheel_view=(-1.9, 1.0, 4.6),
                                      target=(0, 3.5, -5.0)),
        controllers=[comp("VehicleController", pistons=cylinder_pistons(
            "LuffCylinder", "luffCylBase", "luffCylEnd")), comp(
            "CraneController", holeCrane="boom", telescopicArms=["section"],
            maxTelescopicLength=[SECTION_OUT], hook="ball", ballTransform="cradle",
            trossAnchor="ropeAnchor", tower="tower", speedOfVehicle=24, speedOfTelecsopic=1.5,
            speedOfLifting=8, minLiftingLength=0, maxLiftingLength=55, maxTrosLength=6,
            hydraulicSound="hydraulicSound", TrossBones=["bone1", "bone2", "ball"])])


PREFABS = modelled_prefabs({"prefabs/autoCraneWithSphere.json": auto_crane_with_sphere})
