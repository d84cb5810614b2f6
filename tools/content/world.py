"""The level's ground, roads and areas (see the map in the mission plan)."""

import math
import random

from . import digsites, groundpaint, hill_missions, roads, site_props
from .scene import comp, obj
from .shapes import box, cylinder, sphere

CONCRETE = [0.62, 0.62, 0.6, 1]
SOIL = [0.5, 0.36, 0.22, 1]
GRAVEL = [0.55, 0.5, 0.44, 1]
ROCK = [0.5, 0.48, 0.46, 1]
BRICK = [0.62, 0.3, 0.22, 1]
ROOF = [0.35, 0.2, 0.18, 1]
WALL = [0.85, 0.8, 0.7, 1]
LEAF = [0.2, 0.42, 0.18, 1]
BARK = [0.35, 0.25, 0.15, 1]
STEEL_RAIL = [0.5, 0.5, 0.52, 1]
DARK_STEEL = [0.18, 0.18, 0.2, 1]


HALF = 700  # m, half the ground's width
EDGE = 640  # m from the centre to the barrier that closes the map
SPACING = 20  # m between terrain samples
SAMPLES = 2 * HALF // SPACING + 1

# Terrain samples sunk below grade (m), by (x, z) in the level's frame: the pit and the quarry's
# lower floor. The slopes run one sample spacing out from each.
PIT = (-390, -170)  # centre of the pit's flat bottom
PIT_DEPTH = -3.5
QUARRY_HOLE = (530, 290)
QUARRY_HOLE_DEPTH = -12.0
SUNK = {(x, z): PIT_DEPTH for x in (-400, -380) for z in (-180, -160)}
SUNK_AREAS = [PIT, QUARRY_HOLE]
# Mission 4: the excavator works from the pit's east side, facing west into the dig area, with
# the lorry it loads parked on its right.
QUARRY_FLOOR = (450, 330)  # centre of the gravel floor, 80 x 56 m
QUARRY_EDGE_X = 498  # m: past this line the floor drops into the lower quarry
PIT_DIG_SPOT = (-374, digsites.SOIL_TOP + 0.3, -164)
PIT_LORRY = (-374, digsites.SOIL_TOP, -158.5)
SUNK.update({(x, z): QUARRY_HOLE_DEPTH for x in (520, 540) for z in (280, 300)})
SUNK[site_props.PILE_FIELD] = site_props.PILE_FIELD_DEPTH


def terrain_heights():
    return [SUNK.get((-HALF + i * SPACING, -HALF + j * SPACING), 0.0)
            for j in range(SAMPLES) for i in range(SAMPLES)]


def ground(trees):
    """The ground: a heightfield the machines drive on, drawn as a terrain that also paints the
    trees, sunk where the pit and the quarry's lower floor are."""
    # The template's collider stays off in the painted trees; a felled tree's copy switches it on.
    template = obj("TreeTemplate", id="treeTemplate", active=False, children=tree_parts(1.0),
                   components=[comp("CapsuleCollider", enabled=False, radius=0.35, height=4.6,
                                    center=[0, 2.3, 0])])
    terrain = obj("Terrain", id="terrain", tag="Terrain", layer="Ground", position=(-HALF, 0, -HALF),
                  children=hill_missions.tree_colliders((-HALF, 0, -HALF)), components=[
        comp("TerrainCollider", samplesX=SAMPLES, samplesZ=SAMPLES, spacing=[SPACING, SPACING],
             heights=terrain_heights()),
        comp("TerrainRenderer", samplesX=SAMPLES, samplesZ=SAMPLES, spacing=[SPACING, SPACING],
             material={"color": [1, 1, 1, 1]}, castShadows=False,
             ground={"control": groundpaint.CONTROL, "layers": groundpaint.LAYERS,
                     "tileSizes": groundpaint.TILE_SIZES}, treePrototypes=["treeTemplate"],
             trees=[painted_tree(x, z, scale, yaw) for x, z, scale, yaw in trees])])
    return obj("Ground", children=[terrain, template, barrier()])


def painted_tree(x, z, scale, yaw):
    """A tree on the flat ground at (x, z) of the level; the terrain keeps its place as shares of
    its size."""
    return {"prototype": 0, "position": [(x + HALF) / (2 * HALF), 0, (z + HALF) / (2 * HALF)],
            "widthScale": scale, "heightScale": scale, "rotation": yaw}


def barrier():
    """A concrete wall all round the map: driving off the edge ends at it."""
    walls = []
    for name, (x, z, yaw) in {"North": (0, EDGE, 0), "South": (0, -EDGE, 0),
                              "East": (EDGE, 0, 90), "West": (-EDGE, 0, 90)}.items():
        walls.append(box("Barrier" + name, (2 * EDGE + 2, 1.4, 1.0), CONCRETE,
                         position=(x, 0.7, z), rotation=(0, yaw, 0), collider=True, shadows=False,
                         children=[box("Stripe", (2 * EDGE + 2, 0.25, 1.02), [0.85, 0.2, 0.15, 1],
                                       position=(0, 0.45, 0), shadows=False)]))
    return obj("Barrier", children=walls)


# Where the ground is painted bare: (layer, centre x, centre z, radius m). The roads are
# painted from the road network itself.
GROUND_AREAS = ([("dirt", PIT[0], PIT[1], 42), ("dirt", -445, 160, 48), ("dirt", -352, -118, 16),
                 ("gravel", QUARRY_FLOOR[0], QUARRY_FLOOR[1], 62), ("dirt", QUARRY_HOLE[0],
                                                                    QUARRY_HOLE[1], 46),
                 ("gravel", 200, -260, 52), ("gravel", -165, -345, 46), ("dirt", 0, 300, 30),
                 ("dirt", 20, 350, 55)] +
                [("gravel", 330, z, 5) for z in range(-60, 361, 8)])


def paint_ground(pictures):
    """Writes the ground's layer pictures and its control map into the pictures folder."""
    groundpaint.layers(pictures + "/ground")
    groundpaint.control(pictures + "/ground/control.png", HALF, GROUND_AREAS)


def pad(name, centre, size, colour, height=0.06):
    return box(name, (size[0], height, size[1]), colour, position=(centre[0], height / 2, centre[1]),
               shadows=False)


def building(name, x, z, w, d, h, colour=WALL, roof=ROOF, yaw=0):
    return box(name, (w, h, d), colour, position=(x, h / 2, z), rotation=(0, yaw, 0), collider=True,
               children=[box("Roof", (w + 0.6, 0.5, d + 0.6), roof, position=(0, h / 2 + 0.25, 0))])


def tree_parts(scale):
    return [cylinder("Trunk", 0.25 * scale, 2.4 * scale, BARK, position=(0, 1.2 * scale, 0), segments=8),
            sphere("Crown", 1.6 * scale, LEAF, position=(0, 3.4 * scale, 0), segments=12, rings=8)]


def depot():
    return obj("Depot", children=[
        pad("DepotPad", (-165, -345), (70, 50), CONCRETE),
        building("Garage", -185, -362, 30, 14, 7, colour=[0.75, 0.76, 0.78, 1], roof=[0.3, 0.35, 0.45, 1]),
        building("Office", -140, -365, 12, 8, 4, colour=WALL),
        box("Fuel", (3, 3, 3), [0.8, 0.2, 0.15, 1], position=(-130, 1.5, -330), collider=True),
    ])


def pit():
    """The pit: a soil floor sunk below grade, dug by the excavator, with a loading bay beside."""
    return obj("Pit", children=[
        digsites.pit_soil(PIT),
        obj("PitDigSpot", id="pitDigSpot", position=PIT_DIG_SPOT, rotation=(0, 270, 0)),
        digsites.loading_lorry("PitLorry", PIT_LORRY, 270, "excavator/scoopMarker",
                               zone_components=[comp("FillZoneTrigger")]),
        pad("LoadingBay", (-352, -118), (18, 14), GRAVEL)])


def tip():
    heap = [box("Heap%d" % i, (s, h, s), SOIL, position=(-440 + dx, h / 2, 150 + dz), collider=True,
                rotation=(0, yaw, 0))
            for i, (dx, dz, s, h, yaw) in enumerate([(-25, 10, 22, 6, 10), (-18, 30, 16, 9, 35),
                                                      (-35, 28, 14, 5, 60)])]
    zones = [unloading_zone(name, centre) for name, centre in TIP_ZONES]
    return obj("Tip", children=heap + zones)


# Mission 5: the lorry tips its load in two zones on the spoil heap's apron.
TIP_ZONES = [("UnloadA", (-420, 140)), ("UnloadB", (-405, 160))]


def unloading_zone(name, centre):
    """A pad where the lorry tips its load: the zone counts the seconds the bed stands tipped
    inside it, then a new heap shows there."""
    lower = name[0].lower() + name[1:]
    return obj(name, children=[
        pad(name + "Pad", centre, (14, 14), GRAVEL),
        box(name + "Heap", (4, 1.2, 4), SOIL, position=(centre[0], 0.6, centre[1] - 4),
            id=lower + "Heap", active=False),
        obj(name + "Zone", id=lower + "Zone", layer="Zones", position=(centre[0], 2, centre[1]),
            active=False, components=[
                comp("BoxCollider", size=[12, 4, 12], isTrigger=True),
                comp("UnloadingZone", id=lower + "Unloading", timeLeft=3, TrackTag="Player",
                     container="lorry/bedLoad", objectsToOn=[lower + "Heap"])],
            children=[box("Marker", (12, 0.05, 12), [1, 0.75, 0.1, 0.5],
                          position=(0, -1.9, 0), shadows=False)])])


def site():
    """The building site: gravel south of the pile field, the slab to pour, the mixer's holes."""
    return obj("Site", children=[
        # The lift yard's gravel carries on east of it.
        pad("SitePad", (205, -275), (90, 30), GRAVEL),
    ] + site_props.build())


# The railway: two tracks running the length of the map, north-south. The welding mission's
# rail joint is on the west track; the scenery train runs north on the east one.
TRACKS = (330, 335)  # x of each track's centre
RAIL_GAUGE = 1.5  # m between the rails
RAIL_LENGTH = 2 * EDGE - 20
RAIL_JOINT = (330, 165)  # (x, z) on the west track, north of the road's crossing
TRAIN_START = -400  # z of the locomotive when the train sets off
TRAIN_CARS = 4
TRAIN_CAR_LENGTH = 14  # m, couplers included
RUST = [0.45, 0.25, 0.15, 1]
BALLAST_TOP = 0.1  # m


def railway():
    parts = []
    for t, x in enumerate(TRACKS):
        # The train's track bed is solid: a flat box carries the train truly, where the
        # terrain's triangle edges knocked a body sliding on them sideways and up.
        parts.append(box("Ballast%d" % t, (3.2, BALLAST_TOP, RAIL_LENGTH), GRAVEL,
                         position=(x, BALLAST_TOP / 2, 0), shadows=False,
                         collider=x == TRACKS[1]))
        parts += [box("Rail%d%d" % (t, i), (0.12, 0.16, RAIL_LENGTH), STEEL_RAIL,
                      position=(x + dx, 0.18, 0), shadows=False)
                  for i, dx in enumerate((-RAIL_GAUGE / 2, RAIL_GAUGE / 2))]
        # Sleepers only where machines work; elsewhere the ballast reads well enough.
        parts += [box("Sleeper%d_%d" % (t, i), (2.6, 0.12, 0.3), [0.35, 0.28, 0.2, 1],
                      position=(x, 0.1, RAIL_JOINT[1] + i * 2.5), shadows=False)
                  for i in range(-16, 17)]
    x, z = RAIL_JOINT
    parts += [box("RailJoint%d" % i, (0.16, 0.18, 0.12), RUST, position=(x + dx, 0.19, z),
                  shadows=False) for i, dx in enumerate((-RAIL_GAUGE / 2, RAIL_GAUGE / 2))]
    return obj("Railway", children=parts + [train()])


def train():
    """The scenery train: a locomotive and its carriages, each a body pushed north along the
    east track, switched on by the mission that shows it passing."""
    cars = []
    for i in range(TRAIN_CARS):
        name = "Locomotive" if i == 0 else "Carriage%d" % i
        colour = [0.2, 0.35, 0.6, 1] if i == 0 else [0.55, 0.2, 0.16, 1]
        length = TRAIN_CAR_LENGTH - 1.0
        look = [box("Bogie%d" % b, (2.4, 0.7, 2.6), DARK_STEEL, position=(0, 0.45, dz))
                for b, dz in enumerate((-length / 2 + 2, length / 2 - 2))]
        look.append(box("Body", (2.9, 2.7, length), colour, position=(0, 2.25, 0)))
        look.append(box("Roof", (2.6, 0.3, length - 0.4), [0.3, 0.3, 0.32, 1], position=(0, 3.75, 0)))
        extra = []
        if i == 0:
            look.append(box("Windscreen", (2.5, 0.9, 0.06), [0.2, 0.3, 0.38, 1],
                            position=(0, 2.9, length / 2 + 0.01), shadows=False))
            extra.append(comp("AudioSource", id="trainHorn", clip="sounds/horn.wav", volume=0.8,
                              playOnAwake=False))
        cars.append(obj(name, position=(TRACKS[1], BALLAST_TOP, TRAIN_START - i * TRAIN_CAR_LENGTH),
                        components=[
            # Every car gets the same push: same mass and drag keep them the same distance apart.
            comp("Rigidbody", id="trainCar%d" % i, mass=24000, drag=0.4, angularDrag=1,
                 freezeRotationX=True, freezeRotationY=True, freezeRotationZ=True),
            comp("BoxCollider", size=[2.9, 3.6, length], center=[0, 1.8, 0], friction=0)] + extra,
            children=look))
    # A push of 2300 N s a step on 24 t with a drag of 0.4/s runs at about 12 m/s.
    return obj("Train", id="train", active=False, components=[comp(
        "Train", train="trainCar0", carriages=["trainCar%d" % i for i in range(1, TRAIN_CARS)],
        speed=2300, horn="trainHorn")], children=cars)


def quarry():
    """Benches and a stone face to the north, a gravel floor, and the floor's open edge to the
    south-east where the ground drops into the lower quarry."""
    benches = [box("Bench%d" % i, (60 - i * 12, 4 + i * 4, 30), ROCK,
                   position=(470, 2 + i * 2, 385 + i * 10), collider=True) for i in range(3)]
    return obj("Quarry", children=benches + [
        pad("QuarryFloor", QUARRY_FLOOR, (80, 56), GRAVEL),
        digsites.quarry_site(),
        digsites.quarry_edge((QUARRY_HOLE[0], -5.0, QUARRY_HOLE[1]), (56, 8, 56)),
        box("EdgeWarning", (0.3, 0.9, 40), [0.95, 0.75, 0.1, 1], position=(QUARRY_EDGE_X, 0.45, 300),
            shadows=False)])


def old_town():
    rng = random.Random(7)
    houses = []
    for i in range(14):
        x = -60 + (i % 7) * 22 + rng.uniform(-3, 3)
        z = 320 + (i // 7) * 40 + rng.uniform(-3, 3)
        houses.append(building("House%d" % i, x, z, rng.uniform(9, 13), rng.uniform(8, 11),
                               rng.uniform(5, 11), colour=rng.choice([WALL, BRICK, [0.8, 0.7, 0.5, 1]])))
    return obj("OldTown", children=houses + [pad("Square", (0, 300), (40, 30), CONCRETE)])


def forest():
    """Painted trees: (x, z, scale, yaw) in the level's frame. Those that can fall come first,
    as their colliders name them by index."""
    rng = random.Random(11)
    trees = hill_missions.painted_trees()
    for _ in range(160):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(40, 150)
        x, z = -260 + math.cos(a) * r, 450 + math.sin(a) * r * 0.6
        scale, yaw = rng.uniform(0.8, 1.4), rng.uniform(0, 360)
        if hill_missions.clear_of_the_tracks(x, z):
            trees.append((x, z, scale, yaw))
    while len(trees) < 260:
        x, z = rng.uniform(-600, 600), rng.uniform(-600, 600)
        if all(math.dist((x, z), p) > 45 for p in list(roads.KEY_POINTS.values()) + SUNK_AREAS):
            trees.append((x, z, rng.uniform(0.8, 1.3), rng.uniform(0, 360)))
    return trees


def hill():
    return sphere("Hill", 1, [0.38, 0.5, 0.26, 1], position=(-260, -20, 520)) | {"scale": [160, 60, 90]}


def build():
    return [ground(forest()), depot(), pit(), tip(), site(), railway(), quarry(),
            old_town(), hill()]
