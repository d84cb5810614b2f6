"""The building site's mission props: the pile positions in their field of diggable soil, the
slab's grid of pour zones and the two holes the mixer fills."""

import math

from .digsites import dig_zone
from .pour_machines import DRILL_REACH, DRILL_TAG
from .scene import comp, obj
from .shapes import box, cylinder, material, sphere

SOIL = [0.5, 0.38, 0.25, 1]
CONCRETE = [0.66, 0.66, 0.63, 1]
MARKER = [1.0, 0.62, 0.05, 1]
REBAR = [0.45, 0.25, 0.15, 1]
WOOD = [0.62, 0.46, 0.28, 1]
ZONES_LAYER = "Zones"

# The pile field: diggable soil over a terrain sample sunk PILE_FIELD_DEPTH below grade, which
# it covers exactly (the terrain rises back to grade one sample spacing out on every side).
PILE_FIELD = (200, -240)
PILE_FIELD_DEPTH = -3.0
PILE_FIELD_SIZE = 40.0
SOIL_TOP = 0.02  # m, just over grade, where the field meets the terrain
SOIL_DIG = 0.9  # m the drill's crater sinks at most
# The two piles lie where the drill reaches from one place, slewing 40 degrees either way.
PILE_STAND = (PILE_FIELD[0], PILE_FIELD[1] - 4.0)
PILE_SLEW = 40.0
DRILL_DEPTH = 3.0  # m below grade where a pile's drill zone begins


def pile_positions():
    a = math.radians(PILE_SLEW)
    return [(round(PILE_STAND[0] + s * DRILL_REACH * math.sin(a), 2),
             round(PILE_STAND[1] + DRILL_REACH * math.cos(a), 2)) for s in (-1, 1)]


def field_coordinates(half, fine_half, coarse, fine):
    """Grid lines from -half to half: `fine` apart within fine_half of the middle, where the
    drill works, `coarse` apart outside."""
    out = []
    x = -half
    while x < -fine_half - 1e-6:
        out.append(x)
        x += coarse
    steps = int(round(2 * fine_half / fine))
    out += [-fine_half + i * fine for i in range(steps + 1)]
    x = fine_half + coarse
    while x < half + 1e-6:
        out.append(x)
        x += coarse
    if out[-1] < half:
        out.append(half)
    return [round(v, 3) for v in out]


def field_mesh(height):
    xs = field_coordinates(PILE_FIELD_SIZE / 2, 8.0, 2.4, 0.4)
    verts, uvs, tris = [], [], []
    size = PILE_FIELD_SIZE
    for z in xs:
        for x in xs:
            verts.append([x, height, z])
            uvs.append([round(x / size + 0.5, 3), round(z / size + 0.5, 3)])
    row = len(xs)
    for iz in range(row - 1):
        for ix in range(row - 1):
            bl = iz * row + ix
            tl, tr, br = bl + row, bl + row + 1, bl + 1
            tris += [bl, tl, tr, bl, tr, br]
    return {"vertices": verts, "uvs": uvs, "triangles": tris}


def hole_indicator(name, id):
    """Where to work: a ring and a post, hidden until the task shows them."""
    return obj(name, id=id, active=False, children=[
        cylinder("Ring", 1.3, 0.05, MARKER, position=(0, 0.12, 0), segments=24),
        cylinder("Post", 0.08, 2.6, MARKER, position=(1.5, 1.3, 0), segments=6),
        box("Flag", (0.6, 0.35, 0.04), MARKER, position=(1.8, 2.4, 0))])


def pile_position(index, at):
    """A pile to drill: its drill zone lies DRILL_DEPTH below grade; drilled, a casing shows."""
    lower = "pile%d" % index
    drill_zone = obj("DrillZone", id=lower + "DrillZone", layer=ZONES_LAYER, active=False,
                     position=(0, -DRILL_DEPTH - 0.5, 0), components=[
                         comp("BoxCollider", size=[2.4, 1.0, 2.4], isTrigger=True),
                         comp("DrillZoneEnter", id=lower + "Drill", tag=DRILL_TAG)])
    casing = obj("Casing", id=lower + "Casing", active=False, children=[
        cylinder("Pipe", 0.66, 1.4, [0.5, 0.5, 0.52, 1], position=(0, -0.5, 0), segments=20),
        cylinder("Core", 0.56, 0.02, [0.08, 0.08, 0.08, 1], position=(0, 0.21, 0), segments=20)])
    return obj("Pile%d" % index, id=lower, active=False, position=(at[0], SOIL_TOP, at[1]),
               components=[comp("Hole", id=lower + "Hole", blackHole=lower + "Casing",
                                holeIndicator=lower + "Indicator", drillZone=lower + "Drill")],
               children=[hole_indicator("Indicator", lower + "Indicator"), casing, drill_zone])


def pile_field():
    """Soil the drill digs: it sinks round the bit while the bit goes down inside the field's
    dig zone, and stays dug."""
    depth = SOIL_TOP - PILE_FIELD_DEPTH
    soil = obj("PileSoil", tag="Ground", layer="Ground",
               position=(PILE_FIELD[0], PILE_FIELD_DEPTH, PILE_FIELD[1]), components=[
                   comp("MeshFilter", meshData=field_mesh(depth)),
                   comp("MeshRenderer", material=material(SOIL), castShadows=False),
                   comp("MeshCollider"),
                   comp("Deformable", isToDig=True, _restore=False, _deformMagnifier=SOIL_DIG,
                        _effectRange=1.2)])
    zone = dig_zone("PileDigZone", (PILE_FIELD[0], -2.0, PILE_FIELD[1]),
                    (PILE_FIELD_SIZE - 4, 6.0, PILE_FIELD_SIZE - 4))
    # Where the rig's tower stands to drill both piles, slewing from one to the other.
    stand = obj("PileStand", id="pileStand", position=(PILE_STAND[0], SOIL_TOP, PILE_STAND[1]),
                children=[box("Marking", (3.4, 0.02, 5.2), [0.95, 0.95, 0.9, 0.6],
                              position=(0, 0.02, 0), shadows=False)])
    return obj("PileField", children=[soil, zone, stand] +
               [pile_position(i, at) for i, at in enumerate(pile_positions())])


# The slab: a 3 x 2 grid of pour zones, 4 m apart, laid out by the spawner as the authoring
# operation does (rows along the spawner's local Z, columns along its local X, each zone turned
# to lie flat). The spawner is turned so the columns run north-south, facing the pump's stand.
POUR_ORIGIN = (228, -271)
POUR_SPACING = 4.0
POUR_ROWS, POUR_COLUMNS = 2, 3
POUR_YAW = 90
POUR_SIZE = 3.8
POUR_LIFT = 0.32  # m above grade: on top of the formwork
PUMP_STAND_DISTANCE = 13.0  # m west of the grid's middle


def pour_zone(row, column, template=False):
    """One pour zone in its spawned pose: its thin box lies flat once turned 90 degrees about
    its local X. Unpoured it shows a rebar mat; poured, its own grey surface."""
    suffix = "Template" if template else "%d%d" % (row, column)
    mat = "pourMat" + suffix
    bars = [box("Bar%d" % i, (0.06, POUR_SIZE - 0.3, 0.06), REBAR,
                position=(-1.5 + i * 0.75, 0, -0.12), shadows=False) for i in range(5)]
    bars += [box("Cross%d" % i, (POUR_SIZE - 0.3, 0.06, 0.06), REBAR,
                 position=(0, -1.5 + i * 0.75, -0.18), shadows=False) for i in range(5)]
    return obj("PourZone" + suffix, id="pourZone" + suffix, layer=ZONES_LAYER,
               active=False if template else None,
               position=None if template else (POUR_SPACING * column, 0, POUR_SPACING * row),
               rotation=(90, 0, 0), components=[
                   comp("MeshFilter", primitive="Box", size=[POUR_SIZE, POUR_SIZE, 0.12]),
                   comp("MeshRenderer", enabled=False, material=material(CONCRETE),
                        castShadows=False),
                   comp("BoxCollider", size=[POUR_SIZE, POUR_SIZE, 0.12]),
                   comp("AsphaltZoneToPump", zoneModel=mat)],
               children=[obj("Rebar", id=mat, children=[
                   box("Frame", (POUR_SIZE, POUR_SIZE, 0.04), [1, 0.75, 0.1, 0.55],
                       position=(0, 0, -0.07), shadows=False)] + bars)])


def formwork_edges(size):
    """Shuttering boards round the slab's formwork, held by stakes at the corners."""
    w, h, d = size
    boards = [box("Board%s" % n, (bw, h + 0.1, bd), WOOD, position=(x, 0.05, z))
              for n, bw, bd, x, z in (("N", w + 0.2, 0.1, 0, d / 2 + 0.05),
                                      ("S", w + 0.2, 0.1, 0, -d / 2 - 0.05),
                                      ("E", 0.1, d, w / 2 + 0.05, 0),
                                      ("W", 0.1, d, -w / 2 - 0.05, 0))]
    stakes = [box("Stake%d" % i, (0.08, h + 0.3, 0.08), WOOD,
                  position=(sx * (w / 2 + 0.15), 0.0, sz * (d / 2 + 0.15)))
              for i, (sx, sz) in enumerate((sx, sz) for sx in (-1, 1) for sz in (-1, 1))]
    return boards + stakes


def pour_grid():
    centre_x = POUR_ORIGIN[0] + POUR_SPACING * (POUR_ROWS - 1) / 2
    centre_z = POUR_ORIGIN[1] - POUR_SPACING * (POUR_COLUMNS - 1) / 2
    size = (POUR_SPACING * POUR_ROWS + 1, POUR_LIFT, POUR_SPACING * POUR_COLUMNS + 1)
    formwork = box("Formwork", size, [0.55, 0.42, 0.3, 1],
                   position=(centre_x, POUR_LIFT / 2, centre_z), collider=True,
                   children=formwork_edges(size))
    spawner = obj("PourZones", id="pourZones", active=False,
                  position=(POUR_ORIGIN[0], POUR_LIFT + 0.06, POUR_ORIGIN[1]),
                  rotation=(0, POUR_YAW, 0), components=[comp(
                      "AsphaltZoneSpawner", id="pourSpawner", zone="pourZoneTemplate",
                      deltaPos=[POUR_SPACING, 0, POUR_SPACING], count=POUR_ROWS,
                      countLines=POUR_COLUMNS)],
                  children=[pour_zone(i, j) for i in range(POUR_ROWS) for j in range(POUR_COLUMNS)])
    # Where the pump's tower sets up: every zone is then within its boom's reach.
    stand = obj("PumpStand", id="pumpStand", position=(centre_x - PUMP_STAND_DISTANCE, 0, centre_z),
                children=[box("Marking", (3.0, 0.02, 10.0), [0.95, 0.95, 0.9, 0.6],
                              position=(0, 0.075, 0), shadows=False)])
    return obj("Slab", children=[formwork, spawner, pour_zone(0, 0, template=True), stand])


# The two holes the mixer fills, one behind the other on the site's gravel, so it fills the
# second by driving on past the first.
HOLES = [(176, -265), (176, -279)]
HOLE_POUR_SECONDS = 4


def hole(index, at):
    lower = "hole%d" % index
    zone = obj("FillZone", id=lower + "FillZone", layer=ZONES_LAYER, active=False,
               position=(0, 1.0, 0), components=[
                   comp("BoxCollider", size=[2.6, 2.0, 2.6], isTrigger=True),
                   comp("FillHoleZone", id=lower + "Fill")])
    # The open hole covers the filled one until it is full.
    black = cylinder("Open", 1.0, 0.04, [0.07, 0.06, 0.05, 1], position=(0, 0.11, 0), segments=24,
                     id=lower + "Open")
    white = cylinder("Filled", 1.0, 0.03, CONCRETE, position=(0, 0.095, 0), segments=24,
                     id=lower + "Filled")
    black["active"] = False
    white["active"] = False
    return obj("Hole%d" % index, id=lower, position=(at[0], 0, at[1]), components=[
        comp("Hole", id=lower + "Hole", blackHole=lower + "Open", whiteHole=lower + "Filled",
             holeIndicator=lower + "Indicator", fillZone=lower + "Fill",
             freeSpaceInZone=HOLE_POUR_SECONDS)],
        children=[black, white, hole_indicator("Indicator", lower + "Indicator"), zone,
                  cylinder("Spoil", 1.5, 0.04, SOIL, position=(0, 0.07, 0), segments=24)] +
        hole_edge())


def hole_edge():
    """The dug edge round a hole: a kerb of boards, and the spoil heaped beside it."""
    boards = [box("Edge%d" % i, (2.3, 0.14, 0.16), WOOD, position=(x, 0.12, z),
                  rotation=(0, 90 * (i % 2), 0))
              for i, (x, z) in enumerate(((0, 1.08), (1.08, 0), (0, -1.08), (-1.08, 0)))]
    heaps = [dict(sphere("Heap%d" % i, 0.9, SOIL, position=(x, 0.05, z), segments=12, rings=8),
                  scale=[1.2, 0.35, 0.8])
             for i, (x, z) in enumerate(((2.3, 0.6), (2.1, -1.0)))]
    return boards + heaps


def holes():
    return obj("Holes", children=[hole(i, at) for i, at in enumerate(HOLES)])


def build():
    return [pile_field(), pour_grid(), holes()]
