"""The quarry's machines: the quarry excavator with its telescopic stick, the two dump trucks
and the front loader, with the node names and rest poses their controllers expect."""

from .machines import (DARK, GLASS, ORANGE, STEEL, WHEEL_TOP, YELLOW, bucket_shell, dump_dust,
                       engine_sound, hydraulics, markers, tracked_machine, wheel, wheel_settings)
from .models import modelled_prefabs
from .scene import comp, obj
from .shapes import box

SOIL = [0.5, 0.36, 0.22, 1]
STONE = [0.55, 0.53, 0.5, 1]

# Drive and engine braking at the wheels per tonne of machine, N·m. The machines on wheels pull
# away about as the site's trucks do and slow off the gas, where they had crawled off and then
# coasted 40 m past where the gas was let go.
WHEELED_TORQUE_PER_TONNE = 1000
WHEELED_ENGINE_BRAKING_PER_TONNE = 550


def drive_torque(mass):
    """The engine torque, N·m, for a machine on wheels of `mass` kg."""
    return WHEELED_TORQUE_PER_TONNE * mass // 1000


def wheeled_machine(name, car_type, mass, collider, centre_of_mass, torque, top_speed, wheels,
                    children, controllers=(), **physics):
    """A machine on wheels: `wheels` are (node name, x, z, radius, width, steered); `physics`
    gives further VehiclePhysics fields or overrides these."""
    axles = obj("Axles", children=[wheel(n, x, WHEEL_TOP + r - 0.55, z, r, w)
                                   for n, x, z, r, w, _ in wheels])
    settings = dict(engineTorque=torque, topSpeed=top_speed, brakeTorque=torque,
                    suspensionStiffness=70, suspensionDampingRatio=0.6, suspensionTravel=0.3,
                    maxSteerAngle=30)
    settings.update(physics)
    settings.setdefault("engineBraking", WHEELED_ENGINE_BRAKING_PER_TONNE * mass // 1000)
    return {"object": obj(name, id="root", tag="Player", components=[
        comp("Vehicle", carType=car_type, currentDriveMode="DRIVEMODE", cameraTarget="cameraTarget"),
        comp("Rigidbody", mass=mass, angularDrag=0.5, centerOfMass=list(centre_of_mass)),
        comp("BoxCollider", size=list(collider[0]), center=list(collider[1])),
        comp("VehiclePhysics", **settings, wheels=[
                 wheel_settings("Axles/" + n, r, 0.45, steered=steered, driven=True,
                                handbrake=not steered)
                 for n, _, _, r, _, steered in wheels]),
        comp("VehicleDriver"),
        engine_sound(),
    ] + list(controllers), children=children + [axles])}


def tipping(door, min_angle, max_angle):
    """The dump truck's body controller; its lever comes from the level's work screen."""
    return comp("TruckBigContainerController", Container_t="body", Container_door_t=door,
                speedRotation=10, minAngle=min_angle, maxAngle=max_angle,
                AnchorOnContainer="anchorOnContainer", AnchorOnCar="anchorOnCar",
                line="tipCylinder", Contains="contains")


def tip_cylinder():
    """The tipping cylinder, drawn between its two anchors."""
    return obj("TipCylinder", components=[comp(
        "LineRenderer", id="tipCylinder", useWorldSpace=True, color=[0.75, 0.75, 0.78, 1],
        width=0.25)])


def excavator_quarry():
    """The "ExcavatorQuarry": no boom; a long stick that slides along its local Y out of a sleeve
    high on a mast, slanted down to the front, and a bucket at its tip that turns about its local
    X from its rest pose (270, 270, 0). At rest the bucket is level; curled it holds its load,
    tipped forward and down it empties."""
    soil = box("Soil", (0.8, 0.5, 1.05), SOIL, position=(-0.05, -0.2, 0), id="bucketSoil",
               active=False)
    door = obj("Door", id="bucketDoor", position=(-0.45, 0.5, 0), children=[
        box("DoorPlate", (0.08, 0.9, 1.15), [0.25, 0.25, 0.26, 1], position=(0, -0.45, 0))])
    # The shell's X (the back of the bucket) points forward and level at the rest pose; its
    # Z runs across the arm.
    shell = obj("BucketShell", id="bucketShell", position=(0, 0, 0.6), rotation=(0, -90, -90),
                components=[
                    comp("Scoop", id="scoopMarker"),
                    comp("BoxCollider", size=[1.2, 1.1, 1.3], isTrigger=True),
                    comp("ScoopTrigger", scoopController="scoopController"),
                    comp("Deformer", _spacing=0.7)],
                children=bucket_shell() + [door, soil, dump_dust()])
    bucket = obj("Bucket", id="bucket", rotation=(270, 270, 0), children=[shell])
    # The wrist turns the sleeve's slant back out, so the bucket's X runs across the arm and
    # its turn is a pitch in the arm's plane.
    wrist = obj("Wrist", position=(0, STICK_REACH, 0), rotation=(0, 90, -130), children=[bucket])
    stick = obj("Stick", id="stick", children=[
        box("Inner", (0.45, STICK_LENGTH, 0.45), YELLOW,
            position=(0, STICK_REACH - STICK_LENGTH / 2, 0)), wrist])
    # The sleeve's local Y points forward and 40 degrees down: the stick slides out along it.
    sleeve = obj("Sleeve", position=(0, 6.0, 1.2), rotation=(130, 0, 0), children=[
        box("Outer", (0.7, 5.0, 0.7), DARK, position=(0, 0, 0)),
        obj("StickTravel", children=[stick])])
    tower = obj("Tower", id="tower", position=(0, 1.25, 0), children=[
        box("House", (2.9, 1.3, 3.6), YELLOW, position=(0, 0.65, -0.4)),
        box("Counterweight", (2.9, 1.0, 0.7), DARK, position=(0, 0.6, -2.4)),
        box("Cab", (1.0, 1.5, 1.4), YELLOW, position=(-1.0, 2.0, 0.7), children=[
            box("Glass", (0.9, 1.0, 0.06), GLASS, position=(0, 0.15, 0.71), shadows=False)]),
        box("Mast", (0.9, 5.2, 0.9), YELLOW, position=(0, 3.4, 1.2)),
        hydraulics(),
        sleeve,
    ])
    return tracked_machine("ExcavatorQuarry", "ExcavatorQuarry", 32000, (3.4, 1.8, 5.0), 36000, 8,
                           5, 24000, 1.35, 1.7, [box("Turntable", (1.8, 0.3, 1.8), DARK,
                                                     position=(0, 1.05, 0)), tower] +
                           markers(cockpit=(-1.0, 3.5, 1.55), wheel_view=(-2.3, 1.0, 3.0),
                                   target=(0, 2.8, 0)),
                           controllers=[
                               # The stick slides 8 m; the bucket turns 50 degrees either way
                               # of its rest angle, 270. Eased parts move at about a third of
                               # their set speed.
                               comp("ExcavatorQuarryController", smallArm="stick", scoop="bucket",
                                    tower="tower", speedOfExcavator=20, speedOfArm=4.5,
                                    speedOfScoop=120, smallArmMinDist=0, smallArmMaxDist=8,
                                    scoopMinAngle=220, scoopMaxAngle=320,
                                    hydraulicSound="hydraulicSound"),
                               # Tipped 30 degrees past level (the rest pose) it empties.
                               comp("ScoopController", id="scoopController", scoop="bucketShell",
                                    excavator="root", ground="bucketSoil",
                                    groundEffect="dumpDust", scoopDoor="bucketDoor",
                                    maxAngleToEmptyScoop=40)])


STICK_REACH = 3.0  # m from the stick's slide point to the bucket's hinge
STICK_LENGTH = 8.5  # m


def load(name, pieces, width, length, base, colour=SOIL):
    """Heaps of load in a bed, in fill order from the rear; all hidden until filled."""
    return [box("%s%d" % (name, i), (width, 0.45, length / pieces), colour,
                position=(0, base + 0.22, (i + 0.5) * length / pieces), active=False,
                id="%s%d" % (name[0].lower() + name[1:], i))
            for i in range(pieces)]


def dump_bed(width, length, wall, colour):
    """A bed built level in the truck's frame, from the rear hinge forward along +Z."""
    return [box("Floor", (width, 0.2, length), colour, position=(0, 0.1, length / 2)),
            box("WallL", (0.15, wall, length), colour, position=(-width / 2, wall / 2, length / 2)),
            box("WallR", (0.15, wall, length), colour, position=(width / 2, wall / 2, length / 2)),
            box("Front", (width, wall + 0.5, 0.15), colour,
                position=(0, (wall + 0.5) / 2, length)),
            box("Canopy", (width, 0.12, 1.4), colour, position=(0, wall + 0.5, length + 0.6))]


def truck_big_frame():
    """The TruckBig's chassis and cab, shared by the driven truck and the one parked to be
    loaded."""
    cab = box("Cab", (3.0, 2.2, 2.0), YELLOW, position=(0, 2.4, 3.6), children=[
        box("Windscreen", (2.6, 0.9, 0.06), GLASS, position=(0, 0.4, 1.01), shadows=False)])
    return [box("Chassis", (1.8, 0.4, 7.6), DARK, position=(0, 1.3, 0)), cab]


# The TruckBig's wheels: (node name, x, z, radius, width, steered)
TRUCK_BIG_WHEELS = [("FrontLeft", -1.25, 3.2, 0.7, 0.5, True),
                    ("FrontRight", 1.25, 3.2, 0.7, 0.5, True),
                    ("RearLeft", -1.25, -2.2, 0.7, 0.6, False),
                    ("RearRight", 1.25, -2.2, 0.7, 0.6, False)]
TRUCK_BIG_BED = (3.0, 5.6, 1.3)  # m: width, length, wall height
TRUCK_BIG_HINGE = (0, 1.9, -3.3)  # the body's hinge at the rear of the chassis


def truck_big():
    """The "TruckBig": the body's joint rests at (90, 0, 180) and tips as its X angle falls
    towards 45; two frames inside turn the bed back level. A tailgate at the rear."""
    bed = obj("BedLevelRoll", rotation=(0, 0, -180), children=[
        obj("BedLevel", rotation=(-90, 0, 0), children=dump_bed(*TRUCK_BIG_BED, ORANGE) +
            [obj("AnchorOnContainer", id="anchorOnContainer", position=(0, -0.1, 3.6)),
             obj("Contains", id="contains", children=[
                obj("Load", active=False, children=load("Heap", 1, 2.7, 5.2, 0.2) + [
                    obj("Dust", components=[dust()])])])])])
    body = obj("Body", id="body", position=TRUCK_BIG_HINGE, rotation=(90, 0, 180), children=[bed])
    door = obj("Tailgate", id="tailgate", position=(0, 3.2, -3.3), children=[
        box("Gate", (3.0, 1.3, 0.15), [0.8, 0.38, 0.08, 1], position=(0, -0.65, 0))])
    return wheeled_machine("TruckBig", "TruckBig", 18000, ((3.0, 2.0, 8.0), (0, 1.9, 0)),
                           (0, 1.0, 0), drive_torque(18000), 45, TRUCK_BIG_WHEELS,
                           truck_big_frame() +
                           [body, door, obj("AnchorOnCar", id="anchorOnCar", position=(0, 1.5, 0.4)),
                            tip_cylinder()]
                           + markers(cockpit=(0.6, 3.0, 4.75), wheel_view=(-1.9, 1.1, 4.6),
                                     target=(0, 2.4, 0)),
                           controllers=[tipping("tailgate", 45, 90)])


def dust():
    return comp("ParticleEffect", playOnAwake=False, looping=False, duration=1.0, burst=80,
                emissionRate=20, lifetime=1.6, startSpeed=3, coneAngle=60, shapeRadius=1.5,
                startSize=1.5, endSize=4, startColor=[0.6, 0.5, 0.38, 0.9],
                endColor=[0.6, 0.5, 0.38, 0], gravity=-0.2, drag=1.0, maxParticles=160)


def belaz():
    """The "Belaz": a mining dump truck whose body rests at an X angle of 330 (one bed frame
    inside turns it back level) and tips as the angle falls; no tailgate."""
    bed = obj("BedLevel", rotation=(30, 0, 0), children=dump_bed(4.2, 6.4, 1.6, YELLOW) + [
        obj("AnchorOnContainer", id="anchorOnContainer", position=(0, -0.1, 4.0)),
        obj("Contains", id="contains", children=[
            obj("Load", active=False, children=load("Heap", 1, 3.9, 6.0, 0.2) + [
                obj("Dust", components=[dust()])])])])
    body = obj("Body", id="body", position=(0, 2.4, -3.6), rotation=(330, 0, 0), children=[bed])
    cab = box("Cab", (1.6, 1.8, 1.8), YELLOW, position=(-1.2, 3.4, 3.7), children=[
        box("Windscreen", (1.4, 0.8, 0.06), GLASS, position=(0, 0.3, 0.91), shadows=False)])
    return wheeled_machine("Belaz", "Belaz", 30000, ((4.2, 2.4, 9.0), (0, 2.2, 0)), (0, 1.2, 0),
                           drive_torque(30000), 40, [
                               ("FrontLeft", -1.7, 3.4, 0.95, 0.8, True),
                               ("FrontRight", 1.7, 3.4, 0.95, 0.8, True),
                               ("RearLeft", -1.7, -2.4, 0.95, 0.9, False),
                               ("RearRight", 1.7, -2.4, 0.95, 0.9, False)],
                           [box("Chassis", (2.4, 0.6, 8.4), DARK, position=(0, 1.7, 0)),
                            box("Deck", (4.2, 0.2, 1.6), DARK, position=(0, 2.5, 4.0)), cab, body,
                            obj("AnchorOnCar", id="anchorOnCar", position=(0, 1.9, 0.6)),
                            tip_cylinder()]
                           + markers(cockpit=(-1.2, 4.2, 3.8), wheel_view=(-2.5, 1.3, 5.0),
                                     target=(0, 3.0, 0)),
                           # Rests at 330 and tips as the angle falls; it dumps below 325.
                           controllers=[tipping(None, 290, 330)])


def front_loader():
    """The "FrontLoader": a wheeled loader whose arm and bucket turn about their local X from
    their start poses; the bucket is a material container. At rest the arm slants down so the
    bucket lies level on the ground; raised 70 degrees it holds the bucket high."""
    scoop = obj("Scoop", id="scoop", position=(0, 0, LOADER_ARM), rotation=(-LOADER_ARM_DROP, 0, 0),
                components=[
        comp("BoxCollider", size=[2.6, 1.2, 1.6], center=[0, 0.4, 0.6], isTrigger=True),
        comp("VisualContentStorage", contentVisuals=["scoopStonesContent"]),
        comp("FrontalLoaderScoop")], children=[
        box("Back", (2.6, 1.1, 0.12), DARK, position=(0, 0.45, -0.1)),
        box("Floor", (2.6, 0.12, 1.2), DARK, position=(0, -0.05, 0.5)),
        box("SideL", (0.1, 1.0, 1.2), DARK, position=(-1.3, 0.4, 0.5)),
        box("SideR", (0.1, 1.0, 1.2), DARK, position=(1.3, 0.4, 0.5)),
        box("Edge", (2.6, 0.08, 0.2), STEEL, position=(0, -0.05, 1.15)),
        obj("Stones", id="scoopStones", active=False,
            components=[comp("Content", id="scoopStonesContent", contentType="Stones")],
            children=[box("Pile", (2.3, 0.5, 0.9), STONE, position=(0, 0.25, 0.5))])])
    arm = obj("Arm", id="arm", position=(0, 2.1, 0.9), rotation=(LOADER_ARM_DROP, 0, 0), children=[
        box("ArmL", (0.25, 0.35, LOADER_ARM + 0.1), YELLOW, position=(-1.0, 0, LOADER_ARM / 2)),
        box("ArmR", (0.25, 0.35, LOADER_ARM + 0.1), YELLOW, position=(1.0, 0, LOADER_ARM / 2)),
        box("CrossBar", (2.2, 0.3, 0.3), YELLOW, position=(0, 0, LOADER_ARM * 0.65)),
        scoop])
    cab = box("Cab", (1.8, 1.8, 1.8), YELLOW, position=(0, 2.9, -0.6), children=[
        box("Glass", (1.6, 1.0, 0.06), GLASS, position=(0, 0.3, 0.91), shadows=False)])
    return wheeled_machine("FrontLoader", "FrontLoader", 16000, ((2.6, 1.8, 6.0), (0, 1.5, -0.4)),
                           (0, 0.9, -0.4), drive_torque(16000), 30, [
                               ("FrontLeft", -1.1, 1.2, 0.75, 0.55, True),
                               ("FrontRight", 1.1, 1.2, 0.75, 0.55, True),
                               ("RearLeft", -1.1, -2.0, 0.75, 0.55, False),
                               ("RearRight", 1.1, -2.0, 0.75, 0.55, False)],
                           [box("Frame", (1.6, 0.6, 5.4), DARK, position=(0, 1.3, -0.4)),
                            box("Engine", (2.0, 1.4, 1.8), YELLOW, position=(0, 1.9, -2.3)), cab,
                            arm] + markers(cockpit=(0, 3.5, 0.45), wheel_view=(-1.8, 1.0, 2.0),
                                           target=(0, 2.4, 0)),
                           controllers=[comp("FrontalLoaderControl", arm="arm", scoop="scoop",
                                             armAxisName="Lever1", scoopAxisName="Lever2")])


LOADER_ARM = 3.3  # m from the arm's pivot to the bucket's
LOADER_ARM_DROP = 33  # degrees the arm slants down at rest


PREFABS = modelled_prefabs({
    "prefabs/excavatorQuarry.json": excavator_quarry, "prefabs/truckBig.json": truck_big,
    "prefabs/belaz.json": belaz, "prefabs/frontLoader.json": front_loader})
