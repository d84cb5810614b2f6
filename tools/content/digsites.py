"""Ground the machines reshape: the pit's soil, the quarry's gravel heap and the quarry floor's
patches to level. Each patch is a grid mesh of its own, drawn and collided with as it deforms."""

import math

from . import machines, models, quarry_machines
from .scene import comp, obj
from .shapes import box, material, sphere

SOIL = [0.5, 0.36, 0.22, 1]
GRAVEL = [0.55, 0.5, 0.44, 1]
LOOSE = [0.6, 0.47, 0.3, 1]


def grid_mesh(size, cells, height):
    """A (cells + 1)^2 vertex grid, size x size m centred on the origin, rows along +z;
    `height(u, v)` gives each vertex's y for u, v in 0..1."""
    verts, uvs, tris = [], [], []
    for iz in range(cells + 1):
        v = iz / cells
        for ix in range(cells + 1):
            u = ix / cells
            verts.append([round((u - 0.5) * size, 3), round(height(u, v), 3),
                          round((v - 0.5) * size, 3)])
            uvs.append([round(u, 3), round(v, 3)])
    row = cells + 1
    for iz in range(cells):
        for ix in range(cells):
            bl = iz * row + ix
            tl, tr, br = bl + row, bl + row + 1, bl + 1
            tris += [bl, tl, tr, bl, tr, br]
    return {"vertices": verts, "uvs": uvs, "triangles": tris}


def ground_patch(name, position, size, cells, height, colour, extra=None, id=None, active=None):
    """A ground mesh object tagged "Ground": what buckets dig and blades level."""
    return obj(name, id=id, tag="Ground", layer="Ground", position=position, active=active,
               components=[comp("MeshFilter", meshData=grid_mesh(size, cells, height)),
                           comp("MeshRenderer", material=material(colour), castShadows=False),
                           comp("MeshCollider")] + (extra or []))


def dig_ground():
    """Ground that sinks only while a bucket's dig window is open, and stays dug."""
    return comp("Deformable", isToDig=True, _restore=False, _deformMagnifier=SOIL_DEPTH + 0.3)


def dig_zone(name, position, size):
    """The trigger that tells a bucket it is inside the dig area."""
    return obj(name, tag="CorrectZone", layer="Zones", position=position, components=[
        comp("BoxCollider", size=list(size), isTrigger=True)])


# The pit: soil over the terrain's sunk bottom, its surface SOIL_TOP below grade, in PIT_CELLS
# patches of PATCH m a side, so each patch stays near enough the bucket that works it.
SOIL_TOP = -1.2  # m, world height of the undug soil
SOIL_DEPTH = 1.2  # m the soil can be dug down
PATCH = 16.0
PIT_PATCHES = 3  # along each axis


def pit_soil(centre):
    patches = []
    first = -(PIT_PATCHES - 1) / 2
    for i in range(PIT_PATCHES):
        for j in range(PIT_PATCHES):
            x = centre[0] + (first + i) * PATCH
            z = centre[1] + (first + j) * PATCH
            patches.append(ground_patch("Soil%d%d" % (i, j), (x, SOIL_TOP - SOIL_DEPTH, z), PATCH,
                                        24, lambda u, v: SOIL_DEPTH, SOIL, extra=[dig_ground()]))
    extent = PIT_PATCHES * PATCH
    return obj("PitSoil", children=patches + [
        dig_zone("DigZone", (centre[0], SOIL_TOP - 1.0, centre[1]), (extent, 3.0, extent))])


def loading_lorry(name, position, yaw, bucket_marker, zone_components=()):
    """A lorry parked to be loaded: no driver, a bed whose heaps show one by one as buckets of
    soil land in it, and the fill zone above the bed that tells the bucket it is over it."""
    prefix = name[0].lower() + name[1:]
    pieces = ["%sLoad%d" % (prefix, i) for i in range(machines.LORRY_LOAD)]
    zone = obj("FillZone", id=prefix + "Zone", layer="Zones", active=False,
               position=(0, 2.6, 2.6), components=[
                   comp("BoxCollider", id=prefix + "ZoneCollider", size=[3.2, 3.0, 5.6],
                        isTrigger=True)] + list(zone_components))
    body = machines.lorry_body(machines.lorry_load(prefix + "Load") + [zone])
    return models.shown_by("lorry", obj(name, position=position, rotation=(0, yaw, 0), components=[
        comp("BoxCollider", size=[2.5, 1.8, 7.6], center=[0, 1.8, 0]),
        comp("FillContainer", id=prefix + "Bed", scoop=bucket_marker, startAmount=0, content=pieces,
             zone=prefix + "ZoneCollider")],
        children=machines.lorry_cab() + [body]))


TRUCK_LOAD = 3  # heaps of stone the parked dump truck's bed holds


def loading_truck(name, position, yaw, bucket_marker, zone_components=()):
    """A TruckBig parked to be loaded: no driver, its body down, heaps of stone that show one by
    one as buckets land in it, and the fill zone above the bed."""
    prefix = name[0].lower() + name[1:]
    width, length, wall = quarry_machines.TRUCK_BIG_BED
    zone = obj("FillZone", id=prefix + "Zone", layer="Zones", active=False,
               position=(0, wall + 1.2, length / 2), components=[
                   comp("BoxCollider", id=prefix + "ZoneCollider", size=[width + 0.6, 3.0, length],
                        isTrigger=True)] + list(zone_components))
    heaps = quarry_machines.load(name + "Load", TRUCK_LOAD, width - 0.3, length - 0.4, 0.2, GRAVEL)
    body = obj("Body", position=quarry_machines.TRUCK_BIG_HINGE, children=quarry_machines.dump_bed(
        width, length, wall, machines.ORANGE) + heaps + [zone])
    wheels = [machines.wheel(n, x, r, z, r, w) for n, x, z, r, w, _ in quarry_machines.TRUCK_BIG_WHEELS]
    return obj(name, position=position, rotation=(0, yaw, 0), components=[
        comp("BoxCollider", size=[3.0, 2.4, 8.0], center=[0, 1.9, 0]),
        comp("FillContainer", id=prefix + "Bed", scoop=bucket_marker, startAmount=0,
             content=["%sLoad%d" % (prefix, i) for i in range(TRUCK_LOAD)],
             zone=prefix + "ZoneCollider")],
        children=quarry_machines.truck_big_frame() + [body, obj("Wheels", children=wheels)])


# The quarry: (x, z) places on its floor, north of its open south-east edge.
QUARRY_HEAP = (462, 363)  # the gravel heap at the stone face the quarry excavator digs
QUARRY_DIG_SPOT = (462, 350)  # where the quarry excavator stands, facing the heap
QUARRY_TRUCK = (467, 350)  # the dump truck it loads, on its right, within the stick's reach
SMOOTH_PATCHES = [(430, 318), (446, 318)]  # mounds the dozer levels
STONE_PILE = (430, 343)  # the stones the loader takes, ahead of where it starts
HILL = (447, 336)  # where the loader's deliveries grow a hill, on its right
ROCKS = [(470, 318), (476, 326), (468, 332)]  # rocks the dozer pushes into its zone
ROCK_ZONE = (488, 312)  # the zone by the quarry's edge


def mound(u, v):
    """A low heap, highest in the middle, 0 at its rim: the levelling check reads its middle."""
    d = max(abs(u - 0.5), abs(v - 0.5)) * 2
    return round(0.05 + 0.35 * (1 - d), 3) if d < 1 else 0.0


def heap(u, v):
    """A round heap of broken stone at the foot of the face, 0 at its rim."""
    d = min(1.0, math.hypot(u - 0.5, v - 0.5) * 2)
    return round(2.4 * (1 - d * d), 3)


def quarry_site():
    smooth = []
    for i, (x, z) in enumerate(SMOOTH_PATCHES):
        marker = obj("Mound%dMarker" % i, id="mound%dMarker" % i, position=(x, 0.05, z),
                     active=False, children=[box("Flag", (0.15, 2.5, 0.15), [1, 0.62, 0.05, 1],
                                                 position=(3.4, 1.25, 3.4), shadows=False)])
        smooth += [marker, ground_patch(
            "Mound%d" % i, (x, 0.02, z), 6.0, 10, mound, LOOSE, id="mound%d" % i, active=False,
            extra=[comp("Deformable", _restore=False, _deformMagnifier=0.6),
                   comp("GroundSmooth", id="mound%dSmooth" % i, correctZone="mound%dMarker" % i)])]
    gravel = ground_patch("GravelHeap", (QUARRY_HEAP[0], 0.0, QUARRY_HEAP[1]), 14.0, 28, heap, GRAVEL,
                          extra=[comp("Deformable", isToDig=True, _restore=False,
                                      _deformMagnifier=1.5)])
    return obj("QuarrySite", children=smooth + [
        gravel, dig_zone("QuarryDigZone", (QUARRY_HEAP[0], 0.5, QUARRY_HEAP[1]), (14, 4, 14)),
        obj("QuarryDigSpot", id="quarryDigSpot", position=(QUARRY_DIG_SPOT[0], 0.3, QUARRY_DIG_SPOT[1])),
        loading_truck("QuarryTruck", (QUARRY_TRUCK[0], 0, QUARRY_TRUCK[1]), 0,
                      "excavatorQuarry/scoopMarker", zone_components=[comp("FillZoneTrigger")]),
        obj("LoaderStart", id="loaderStart", position=(STONE_PILE[0], 0.3, STONE_PILE[1] - 15),
            rotation=(0, 0, 0)),
        obj("DozerStart", id="dozerStart", position=(438, 0.3, 300)),
        obj("PushStart", id="pushStart", position=(456, 0.3, 322), rotation=(0, 90, 0)),
    ] + rocks_to_push() + stone_pile() + hill_site())


STONE = [0.55, 0.53, 0.5, 1]
PILE_PARTS = 4  # bucket loads the stone pile holds


def stone_pile():
    """Mission 8: broken stone the loader takes a bucket at a time. Its task fills it; a heap
    goes from the top with every load taken."""
    # Mounds one inside the next, the biggest last: each load taken shrinks the pile.
    parts = [obj("Heap%d" % i, active=False, components=[comp("PartOfContent", id="pileHeap%d" % i)],
                 children=[sphere("Mound", 1, STONE, segments=12, rings=8) |
                           {"scale": [1.4 + 0.5 * i, 0.7 + 0.35 * i, 1.4 + 0.5 * i]}])
             for i in range(PILE_PARTS)]
    stones = obj("Stones", active=False, components=[
        comp("Content", id="stonePileContent", contentType="Stones",
             allContent=["pileHeap%d" % i for i in range(PILE_PARTS)]),
        comp("BoxCollider", size=[4.4, 2.4, 4.4], center=[0, 1.2, 0], isTrigger=True)],
        children=parts)
    return [obj("StonePile", id="stonePile", layer="Zones",
                position=(STONE_PILE[0], 0, STONE_PILE[1]),
                components=[comp("VisualContentStorage", contentVisuals=["stonePileContent"])],
                children=[stones])]


HILL_PARTS = 3  # deliveries that grow the hill


def hill_site():
    """Mission 8: the zone the loader tips its stone into, and the hill that grows there, one
    layer a delivery; the zone goes once the hill is whole."""
    layers = [obj("Layer%d" % i, active=False, components=[comp("PartOfContent", id="hillLayer%d" % i)],
                  children=[sphere("Mound", 1, STONE, position=(0, 0, 0), segments=12, rings=8) |
                            {"scale": [2.2 + 1.2 * i, 1.0 + 0.8 * i, 2.2 + 1.2 * i]}])
              for i in range(HILL_PARTS)]
    hill = obj("Hill", active=False, components=[comp(
        "Content", id="hillContent", contentType="Stones",
        allContent=["hillLayer%d" % i for i in range(HILL_PARTS)])], children=layers)
    zone = obj("HillZone", id="hillZone", layer="Zones", position=(0, 2.5, 0), active=False,
               components=[comp("BoxCollider", size=[7, 5, 7], isTrigger=True),
                           comp("UnloadingZoneContent", id="hillZoneContent")],
               children=[box("Marker", (7, 0.05, 7), [1, 0.75, 0.1, 0.5], position=(0, -2.45, 0),
                             shadows=False)])
    return [obj("HillSite", position=(HILL[0], 0, HILL[1]), components=[comp(
        "ContentCreator", hillContent="hillContent", zone="hillZoneContent",
        hideZoneAfterFill=True)], children=[hill, zone])]


def rocks_to_push():
    """Mission 9: three loose rocks and the zone by the quarry's edge they go into."""
    rocks = [obj("Rock%d" % i, id="rock%d" % i, tag="Rock", position=(x, 0.7, z), active=False,
                 rotation=(0, 25 * i, 0), components=[
                     comp("Rigidbody", mass=600, angularDrag=0.8),
                     comp("BoxCollider", size=[1.4, 1.3, 1.4])],
                 children=[box("Stone", (1.4, 1.3, 1.4), [0.5, 0.48, 0.45, 1])])
             for i, (x, z) in enumerate(ROCKS)]
    zone = obj("RockZone", id="rockZone", layer="Zones", position=(ROCK_ZONE[0], 1.0, ROCK_ZONE[1]),
               active=False, components=[
                   comp("BoxCollider", size=[8, 3, 8], isTrigger=True),
                   comp("EnterMoveZone", id="rockZoneEnter", tagBiba="Rock")],
               children=[box("Marker", (8, 0.05, 8), [1, 0.75, 0.1, 0.5], position=(0, -0.95, 0),
                             shadows=False)])
    return rocks + [zone]


def quarry_edge(position, size):
    """The drop past the quarry floor's open edge: a machine that goes over it loses."""
    return obj("QuarryEdge", layer="Zones", position=position, components=[
        comp("BoxCollider", size=list(size), isTrigger=True), comp("LoseTrigger")])
