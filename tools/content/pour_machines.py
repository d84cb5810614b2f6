"""The site's pouring and drilling machines: the pile driver with its drill, casing tube and
hoist, the concrete pump with its folding boom and end hose, and the concrete mixer with its
drum and chute, with the node names and rest poses their controllers expect."""

from .details import (beacon, cab_details, chassis_details, handrail, ladder, lamp, ram, strut,
                      window)
from .machines import (CHROME, DARK, STEEL, WHEEL_TOP, YELLOW, engine_sound, hydraulics, markers,
                       tracked_machine, wheel, wheel_settings)
from .models import modelled_prefabs
from .scene import comp, obj
from .shapes import box, cylinder, sphere

ORANGE_RED = [0.86, 0.3, 0.12, 1]
WHITE = [0.92, 0.92, 0.9, 1]
RUBBER = [0.12, 0.12, 0.13, 1]
CONCRETE_GREY = [0.66, 0.66, 0.63, 1]

# The pile driver's drill and tube ride on a rail whose local Y is 145 at the ground: the
# controller's terrain mark. The tower stands TOWER_HEIGHT above the machine's root.
TERRAIN_MARK = 145.0
TOWER_HEIGHT = 1.25
DRILL_REACH = 3.9  # m from the slewing axis to the drill
DRILL_TAG = "Drill"  # the bit's volume, which the pile positions' drill zones look for
IN_DIG_ZONE = "InDigZone"  # the bit's message on entering a dig zone
PILE_VIEW_YAW = 50  # degrees the pile driver's work view looks from, off straight behind


def concrete_stream(name, length, width):
    """Grey concrete falling from an outlet: the effect shown while it pours."""
    return obj(name, rotation=(90, 0, 0), active=False, components=[comp(
        "ParticleEffect", playOnAwake=True, looping=True, duration=1.0, emissionRate=90,
        lifetime=length, startSpeed=2.5, coneAngle=8, shapeRadius=width, startSize=0.35,
        endSize=0.6, startColor=[0.58, 0.58, 0.55, 1], endColor=[0.5, 0.5, 0.48, 0.6],
        gravity=0.6, drag=0.2, maxParticles=240)])


def auger():
    """The drill's auger and kelly bar, from the bit's tip upwards; the flights show it spin."""
    flights = [box("Flight%d" % i, (1.0, 0.07, 0.22), DARK, position=(0, 0.35 + 0.45 * i, 0),
                   rotation=(0, 40 * i, 12)) for i in range(6)]
    bit = obj("Bit", tag=DRILL_TAG, components=[
        comp("BoxCollider", size=[0.9, 0.8, 0.9], center=[0, 0.4, 0], isTrigger=True),
        comp("Deformer", _spacing=0.55),
        comp("InCorrectZone", messageInZone=IN_DIG_ZONE, messageOutZone="OutOfDigZone")])
    return [bit,
            cylinder("Pilot", 0.12, 0.35, STEEL, position=(0, 0.1, 0), segments=8),
            cylinder("Auger", 0.3, 3.0, [0.3, 0.3, 0.32, 1], position=(0, 1.55, 0), segments=12),
            box("Kelly", (0.28, 5.0, 0.28), STEEL, position=(0, 5.5, 0))] + flights


def casing_tube():
    return [cylinder("Casing", 0.62, 3.2, [0.55, 0.56, 0.58, 1], position=(0, 1.6, 0),
                     segments=20),
            cylinder("Collar", 0.72, 0.25, ORANGE_RED, position=(0, 3.1, 0), segments=20)]


def hoist():
    """The auxiliary rope from the mast's head: its local Y scale is its length and its first
    child its lower end, where the hook hangs."""
    anchor = (1.05, 15.0, DRILL_REACH - 0.3)
    rope_length = 7.5
    rope = obj("Tross", id="tross", position=anchor, scale=[1, rope_length, 1], children=[
        obj("RopeEnd", position=(0, -1, 0)),
        box("Rope", (0.05, 1.0, 0.05), RUBBER, position=(0, -0.5, 0), shadows=False)])
    hook = obj("Hook", id="hook", position=(anchor[0], anchor[1] - rope_length, anchor[2]),
               children=[box("Block", (0.3, 0.45, 0.22), ORANGE_RED, position=(0, -0.22, 0)),
                         cylinder("Sheave", 0.13, 0.24, DARK, position=(0, -0.12, 0),
                                  rotation=(90, 0, 0), segments=12),
                         box("Shank", (0.08, 0.3, 0.08), STEEL, position=(0, -0.6, 0)),
                         box("Bill", (0.25, 0.08, 0.08), STEEL, position=(0.08, -0.75, 0)),
                         box("Point", (0.07, 0.18, 0.08), STEEL, position=(0.19, -0.67, 0))])
    return [obj("TrossAnchor", id="trossAnchor", position=anchor),
            box("HoistArm", (1.1, 0.2, 0.2), DARK, position=(0.55, 15.05, anchor[2])),
            cylinder("HoistSheave", 0.2, 0.1, STEEL, position=(anchor[0], 15.05, anchor[2]),
                     rotation=(0, 0, 90), segments=14),
            rope, hook]


def pile_driver():
    """The "PileDriver": tracks below, a slewing tower with a tall mast in front; the drill and
    the casing tube that follows it slide down the mast into the ground, and a hoist rope hangs
    from the mast's head."""
    rail = obj("DrillRail", position=(0, -TOWER_HEIGHT - TERRAIN_MARK, DRILL_REACH), children=[
        obj("Drill", id="drill", position=(0, TERRAIN_MARK + 6.0, 0), children=auger()),
        obj("Tube", id="tube", position=(0, TERRAIN_MARK + 6.3, 0), children=casing_tube())])
    tower = obj("Tower", id="tower", position=(0, TOWER_HEIGHT, 0), children=[
        box("House", (2.8, 1.3, 3.6), YELLOW, position=(0, 0.65, -0.5), children=[
            box("Louvres", (0.04, 0.6, 1.4), DARK, position=(1.41, 0.1, -0.8)),
            box("Stripe", (2.82, 0.12, 3.62), DARK, position=(0, -0.45, 0)),
            handrail("Rail", (1.25, 0.65, -2.0), (1.25, 0.65, 0.6), height=0.7)]),
        box("Counterweight", (2.8, 1.1, 0.8), DARK, position=(0, 0.6, -2.6)),
        cylinder("Winch", 0.4, 1.4, DARK, position=(0.5, 1.75, -1.4), rotation=(0, 0, 90),
                 segments=16, children=[cylinder("Rope", 0.34, 1.3, RUBBER, segments=16)]),
        cylinder("Exhaust", 0.08, 0.8, CHROME, position=(1.1, 1.6, -1.9), segments=10),
        box("Cab", (1.0, 1.6, 1.4), YELLOW, position=(-0.95, 2.1, 0.5), children=[
            window("Glass", (0.9, 1.0, 0.06), (0, 0.2, 0.71)),
            window("SideGlass", (0.06, 1.0, 1.1), (-0.51, 0.2, 0)),
            box("Roof", (1.1, 0.08, 1.5), DARK, position=(0, 0.84, 0)),
            lamp("WorkLamp", (0.3, 0.9, 0.6), size=0.16),
            beacon("Beacon", (-0.3, 0.95, -0.45))]),
        box("MastFoot", (1.2, 0.8, 1.6), DARK, position=(0, 1.0, 2.4)),
        box("Mast", (0.7, 15.0, 0.7), YELLOW, position=(0, 7.8, DRILL_REACH - 0.75), children=[
            box("RailL", (0.12, 15.0, 0.14), STEEL, position=(-0.3, 0, 0.4)),
            box("RailR", (0.12, 15.0, 0.14), STEEL, position=(0.3, 0, 0.4)),
            box("Stripe", (0.72, 0.3, 0.72), DARK, position=(0, -5.5, 0))]),
        ladder("Ladder", 14.0, (0, 1.0, DRILL_REACH - 1.15), width=0.4),
        ram("StayL", (-0.3, 1.0, -0.6), (-0.25, 7.8, DRILL_REACH - 1.1), radius=0.13),
        ram("StayR", (0.3, 1.0, -0.6), (0.25, 7.8, DRILL_REACH - 1.1), radius=0.13),
        box("Head", (1.0, 0.6, 1.5), YELLOW, position=(0, 15.5, DRILL_REACH - 0.3), children=[
            cylinder("Sheave", 0.3, 0.12, STEEL, position=(0, 0.15, 0.5), rotation=(0, 0, 90),
                     segments=14),
            lamp("Lamp", (0, -0.35, 0.76), rotation=(30, 0, 0), size=0.18)]),
        box("Guide", (1.6, 0.25, 0.25), DARK, position=(0, 2.0, DRILL_REACH - 0.35)),
        hydraulics(),
        rail,
    ] + hoist())
    machine = tracked_machine(
        "PileDriver", "PileDriver", 30000, (3.2, 1.8, 5.0), 32000, 7, 5, 22000, 1.3, 1.7,
        [box("Turntable", (1.6, 0.3, 1.6), DARK, position=(0, 1.05, 0)), tower] +
        markers(cockpit=(-0.95, 3.6, 1.25), wheel_view=(-2.2, 1.0, 3.0), target=(0, 3.0, 1.5)),
        controllers=[comp(
            "PileDriverController", tower="tower", drill="drill", tube="tube",
            leftTrack="trackLeftRenderer", rightTrack="trackRightRenderer", hook="hook",
            trossAnchor="trossAnchor", tross="tross", speedTower=18, speedDrill=1.5,
            speedRotDrill=180, speedHook=2, minDrillPosition=TERRAIN_MARK - 4.5,
            maxDrillPosition=TERRAIN_MARK + 6.0, maxTrosLength=13,
            minTubePosition=TERRAIN_MARK - 4.0, maxTubePosition=TERRAIN_MARK + 6.3,
            speedMovTubing=1.5, hydraulicSound="hydraulicSound", keyInCorrectZone=IN_DIG_ZONE),
            comp("WorkView", target="workViewPoint", distance=14, height=6)])
    # Driving, the cameras look on from straight behind, so what is ahead on the screen is
    # ahead of the tracks. At work they follow the tower round and look at the drill's foot
    # from behind its left, where neither the mast nor the cab hides the drill or the ring it
    # is slewed over, and where the first pile's ring, on the left, shows clear of the tower
    # before the drill is slewed.
    tower["children"].append(obj("WorkViewPoint", id="workViewPoint",
                                 position=(0, 2.0 - TOWER_HEIGHT, DRILL_REACH),
                                 rotation=(0, PILE_VIEW_YAW, 0)))
    return machine


# Front-wheel lock of the three-axle trucks, degrees: their wheelbase is a third longer than the
# lorry's, so they need more lock to turn on the lorry's circle in the site's lanes.
TRUCK_STEER_LOCK = 40


# Drive and engine braking at the wheels per tonne of truck, N·m. Loaded, the trucks pull away
# a little slower than the lorry and slow off the gas as it does (its 5500 N·m for 10 t), so a
# burst of gas neither crawls nor carries them tens of metres past their mark.
TRUCK_TORQUE_PER_TONNE = 900
TRUCK_ENGINE_BRAKING_PER_TONNE = 550


def truck(name, car_type, mass, length, axles, children, controllers):
    """A three-axle truck chassis with its cab at the front; `axles` are the z of each axle."""
    r = 0.55
    wheels = []
    for i, z in enumerate(axles):
        for side, x in (("L", -1.1), ("R", 1.1)):
            wheels.append((("Axle%d" % i) + side, x, z, i == 0))
    axle_nodes = obj("Axles", children=[wheel(n, x, WHEEL_TOP, z, r, 0.5) for n, x, z, _ in wheels])
    cab = box("Cab", (2.5, 2.2, 1.9), WHITE, position=(0, 2.3, length / 2 - 1.0),
              children=cab_details((2.5, 2.2, 1.9)) + [
                  box("Stripe", (2.52, 0.2, 1.92), ORANGE_RED, position=(0, -0.55, 0))])
    return {"object": obj(name, id="root", tag="Player", components=[
        comp("Vehicle", carType=car_type, currentDriveMode="DRIVEMODE", cameraTarget="cameraTarget"),
        comp("Rigidbody", mass=mass, angularDrag=0.5, centerOfMass=[0, 1.0, 0]),
        comp("BoxCollider", size=[2.5, 2.0, length], center=[0, 1.9, 0]),
        comp("VehiclePhysics", engineTorque=TRUCK_TORQUE_PER_TONNE * mass // 1000, topSpeed=45,
             brakeTorque=12000, engineBraking=TRUCK_ENGINE_BRAKING_PER_TONNE * mass // 1000,
             suspensionStiffness=70, suspensionDampingRatio=0.6, suspensionTravel=0.3,
             maxSteerAngle=TRUCK_STEER_LOCK,
             wheels=[wheel_settings("Axles/" + n, r, 0.45, steered=front, driven=not front,
                                    handbrake=not front) for n, _, _, front in wheels]),
        comp("VehicleDriver"),
        engine_sound(),
    ] + controllers, children=[box("Chassis", (1.8, 0.4, length - 0.6), DARK, position=(0, 1.15, 0)),
                               cab, axle_nodes] + children +
        chassis_details(1.1, 1.15, axles[:1], -length / 2 + 0.3, radius=r, width=0.5))}


# Concrete pump boom: (segment id, length, rest angle, lowest angle, highest angle), each angle
# signed against the segment before (the first against the tower), degrees. At rest the boom
# lies folded over the cab; unfolded, lever 1 raises a segment and lever 0 lowers it.
PUMP_BOOM = [("boom1", 7.5, -80, -85, 5),
             ("boom2", 7.0, 170, -120, 172),
             ("boom3", 6.5, -170, -172, 120)]
PUMP_BOOM_SPEED = 14  # degrees/s
PUMP_HOSE = 3.0  # m of end hose
PUMP_TOWER = (0, 2.2, -2.6)  # on the chassis, near the rear
# The follow view at work: m behind and above the point it trails, and m from the tower out to
# that point along the boom's working side.
PUMP_WORK_VIEW = (24, 20, 14)


def pump_arms(scope, levers):
    """The pump's `armsInputs`, in boom order, for the level to give with its levers."""
    out = []
    parent = scope + "tower"
    for (arm, _, _, low, high), lever in zip(PUMP_BOOM, levers):
        out.append({"arm": scope + arm, "parent": parent, "input": lever, "minAngle": low,
                    "maxAngle": high, "speed": PUMP_BOOM_SPEED})
        parent = scope + arm
    return out


def pump_boom():
    """The folding boom from the tower's pivot: each segment turns about its local X, runs along
    its local Y and carries the next at its far end; the end hose hangs from the last one."""
    spray = concrete_stream("Spray", 1.4, 0.15)
    spray["id"] = "concreteSpray"
    # At rest the hose lies back along the last segment; lowered, it hangs straight down.
    tip = [obj("Hose", id="concreteHose", position=(-0.35, PUMP_BOOM[-1][1], 0), children=[
        cylinder("HoseLine", 0.13, PUMP_HOSE, RUBBER, position=(0, -PUMP_HOSE / 2, 0),
                 segments=12),
        cylinder("Coupling", 0.17, 0.25, STEEL, position=(0, -0.12, 0), segments=12),
        cylinder("Nozzle", 0.15, 0.2, DARK, position=(0, -PUMP_HOSE + 0.1, 0), segments=12),
        obj("HoseEnd", id="hoseEnd", position=(0, -PUMP_HOSE, 0), children=[spray])])]
    widths = [(0.5, 0.6), (0.42, 0.5), (0.34, 0.42)]
    for k in reversed(range(len(PUMP_BOOM))):
        arm, length, rest, _, _ = PUMP_BOOM[k]
        w, d = widths[k]
        at = (0, PUMP_BOOM[k - 1][1], 0) if k > 0 else (0, 1.2, 0)
        name = arm[0].upper() + arm[1:]
        clamps = [box("Clamp%d" % i, (0.22, 0.1, 0.22), DARK,
                      position=(w / 2 + 0.08, length * (i + 0.5) / 4, 0)) for i in range(4)]
        tip = [obj(name, id=arm, position=at, rotation=(rest, 0, 0), children=[
            box(name + "Beam", (w, length, d), ORANGE_RED, position=(0, length / 2, 0), children=[
                box("Stripe", (w + 0.02, length * 0.6, 0.08), WHITE, position=(0, 0, d / 2))]),
            cylinder("Pipe", 0.07, length, STEEL, position=(w / 2 + 0.08, length / 2, 0),
                     segments=10),
            ram("Ram", (0, 0.25, -d / 2 - 0.14), (0, length * 0.45, -d / 2 - 0.12), radius=0.09),
            cylinder("Knuckle", d * 0.7, w + 0.1, DARK, rotation=(0, 0, 90), segments=12)] +
            clamps + tip)]
    return tip[0]


def concrete_pump():
    """The "СoncretePump": a truck with a slewing tower at its rear, a three-segment boom folded
    over the cab and an end hose that hangs down to pour."""
    boom = pump_boom()
    tower = obj("Tower", id="tower", position=PUMP_TOWER, rotation=(0, 180, 0), children=[
        cylinder("Slewing", 0.9, 0.5, DARK, position=(0, 0.25, 0), segments=20),
        box("Pedestal", (1.3, 1.1, 1.3), ORANGE_RED, position=(0, 0.8, 0), children=[
            box("Plate", (1.32, 0.3, 1.32), DARK, position=(0, -0.3, 0))]),
        cylinder("Swivel", 0.18, 0.8, STEEL, position=(0.75, 0.9, 0), segments=12),
        # The work view trails this point, out along the boom's working side, so it turns with
        # the tower and looks along the boom.
        obj("WorkViewPoint", id="workViewPoint", position=(0, 1.5, -PUMP_WORK_VIEW[2]),
            rotation=(0, 180, 0)),
        hydraulics(), boom])
    outriggers = [box("Outrigger%s%d" % (s, i), (0.25, 1.3, 0.25), ORANGE_RED,
                      position=(x, 1.0, z), children=[
                          box("Pad", (0.6, 0.08, 0.6), DARK, position=(0, -0.62, 0)),
                          box("Arm", (0.7, 0.25, 0.3), ORANGE_RED, position=(-x / 4.5, 0.5, 0)),
                          cylinder("Jack", 0.12, 0.5, CHROME, position=(0, -0.35, 0),
                                   segments=10)])
                  for i, z in enumerate((1.6, -3.6)) for s, x in (("L", -1.45), ("R", 1.45))]
    grate = [box("Bar%d" % i, (1.8, 0.05, 0.05), STEEL, position=(0, 0.47, -0.35 + 0.175 * i))
             for i in range(5)]
    deck = [box("Deck", (2.4, 0.7, 5.6), [0.8, 0.8, 0.78, 1], position=(0, 1.7, -1.1), children=[
                box("Skirt", (2.42, 0.15, 5.62), DARK, position=(0, -0.3, 0)),
                handrail("RailL", (-1.15, 0.35, -2.6), (-1.15, 0.35, 0.8), posts=4),
                box("WaterTank", (0.9, 0.6, 1.4), WHITE, position=(0.6, 0.65, 1.6))]),
            box("Hopper", (1.8, 0.9, 1.0), DARK, position=(0, 1.9, -4.4), children=grate + [
                box("Apron", (1.9, 0.08, 0.5), STEEL, position=(0, 0.45, -0.6),
                    rotation=(-20, 0, 0))]),
            ladder("Ladder", 1.6, (0.9, 0.4, -4.95), width=0.4)]
    return truck("ConcretePump", "СoncretePump", 22000, 10.4, (3.8, -2.0, -3.4),
                 deck + outriggers + [tower] +
                 markers(cockpit=(0.5, 2.85, 5.2), wheel_view=(-1.7, 1.0, 5.0),
                         target=(0, 2.6, 0)),
                 [comp("PumpController", tower="tower", concreteSpray="concreteSpray",
                       concreteHose="concreteHose", hoseEnd="hoseEnd", speedTower=15,
                       speedHose=2, objectOnConcreteLayer=1 << 11,
                       hydraulicSound="hydraulicSound"),
                  # At work the view stands back far enough to show the raised boom and the
                  # slab beside the truck.
                  comp("WorkView", target="workViewPoint", distance=PUMP_WORK_VIEW[0],
                       height=PUMP_WORK_VIEW[1])])


def concrete_mixer():
    """The "ConcreteMixer": a truck with a turning drum and a chute at its rear that swings out
    (O/L) and tips down (I/K); its outlet is the pouring object the holes wait for."""
    drum = obj("Drum", id="drum", position=(0, 2.7, -0.6), rotation=(-78, 0, 0), children=[
        cylinder("Shell", 1.15, 4.4, WHITE, segments=20),
        cylinder("Cone", 0.7, 1.0, WHITE, position=(0, 2.6, 0), segments=16, children=[
            cylinder("Mouth", 0.55, 0.12, DARK, position=(0, 0.5, 0), segments=16)]),
        dict(sphere("Cap", 1.12, WHITE, position=(0, -2.2, 0)), scale=[1, 0.45, 1]),
        cylinder("Track", 1.22, 0.18, DARK, position=(0, 1.4, 0), segments=20)] + [
        obj("Band%d" % i, rotation=(0, 120 * i, 0), children=[
            box("Stripe", (0.3, 3.6, 0.2), ORANGE_RED, position=(0, 0, 1.07))])
        for i in range(3)])
    outlet = obj("Outlet", id="chuteOutlet", tag="Drainer", position=(0, -0.1, -2.6), components=[
        comp("BoxCollider", size=[0.7, 0.5, 0.7], isTrigger=True)],
        children=[concrete_stream("Liquid", 1.0, 0.2)])
    tilt = obj("ChuteTilt", id="chuteTilt", rotation=(28, 0, 0), children=[
        box("Trough", (0.6, 0.12, 2.7), [0.85, 0.5, 0.12, 1], position=(0, 0, -1.35)),
        box("SideL", (0.06, 0.25, 2.7), [0.85, 0.5, 0.12, 1], position=(-0.3, 0.12, -1.35)),
        box("SideR", (0.06, 0.25, 2.7), [0.85, 0.5, 0.12, 1], position=(0.3, 0.12, -1.35)),
        cylinder("Hinge", 0.08, 0.7, STEEL, rotation=(0, 0, 90), segments=10),
        box("Lip", (0.66, 0.08, 0.25), DARK, position=(0, -0.05, -2.75), rotation=(25, 0, 0)),
        outlet])
    # The swing joint is turned over, so that a positive swing takes the chute to the truck's
    # right; the frame inside turns it back upright for the tilt.
    swing = obj("ChuteSwing", id="chuteSwing", position=(0, 1.85, -4.9), rotation=(0, 0, 180),
                children=[obj("Upright", rotation=(0, 0, 180), children=[
                    box("Funnel", (0.8, 0.6, 0.6), DARK, position=(0, 0.45, 0.2)), tilt])])
    # The chute tips from 28 degrees up to 30 down about its local X and swings 80 degrees to
    # either side about its local Y; the drum turns all the time.
    parts = [{"part": "chuteTilt", "speedAngle": 25, "current_axis": "axis_x", "isLimited": True,
              "minAngle": -30, "maxAngle": 28, "limitCondition": 1.5, "InputAxesName": "Lever1"},
             {"part": "chuteSwing", "speedAngle": 35, "current_axis": "axis_y", "isLimited": True,
              "minAngle": -80, "maxAngle": 80, "limitCondition": 1.5, "InputAxesName": "Lever2"}]
    blades = [{"bladeName": "Drum", "part": "drum", "turnDirection": "ClockWise",
               "axisOfRotation": "axis_y", "speed": 1.5, "isRotating": True}]
    frame = [box("Frame", (2.0, 0.5, 6.0), DARK, position=(0, 1.6, -1.4)),
             box("Pedestal", (1.6, 1.3, 0.5), DARK, position=(0, 2.1, -4.0)),
             box("FrontStand", (1.4, 1.2, 0.4), DARK, position=(0, 2.2, 1.4)),
             box("FeedHopper", (1.0, 0.7, 0.8), STEEL, position=(0, 3.95, -4.0),
                 rotation=(20, 0, 0)),
             strut("HopperStayL", (-0.7, 2.7, -4.0), (-0.45, 3.7, -4.1), 0.08, DARK),
             strut("HopperStayR", (0.7, 2.7, -4.0), (0.45, 3.7, -4.1), 0.08, DARK),
             ladder("Ladder", 2.4, (0.95, 1.3, -4.35), width=0.4),
             box("Platform", (0.7, 0.06, 0.5), STEEL, position=(0.95, 3.7, -4.35)),
             cylinder("WaterTank", 0.3, 1.6, STEEL, position=(-1.15, 1.6, 1.4),
                      rotation=(90, 0, 0), segments=16)]
    return truck("ConcreteMixer", "ConcreteMixer", 24000, 9.6, (3.4, -2.0, -3.4),
                 frame + [drum, swing] +
                 # The cameras look at its back, where it pours.
                 markers(cockpit=(0.5, 2.85, 4.8), wheel_view=(-1.7, 1.0, 4.6),
                         target=(0, 2.4, -3.5)),
                 [comp("VehicleController", parts=parts, blades=blades)])


PREFABS = modelled_prefabs({
    "prefabs/pileDriver.json": pile_driver, "prefabs/concretePump.json": concrete_pump,
    "prefabs/concreteMixer.json": concrete_mixer})
