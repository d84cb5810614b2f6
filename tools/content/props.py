"""Props that make the map read as a working site: traffic cones, fence panels, concrete
barriers, site huts, stacks of pipes and pallets. Each is a prefab shown by its model; the large
ones stand in the machines' way with a collider, the small ones are only looks."""

from .models import modelled_prefabs
from .scene import comp, obj
from .shapes import box, cylinder

ORANGE = [0.95, 0.38, 0.08, 1]
WHITE = [0.94, 0.94, 0.92, 1]
CONCRETE = [0.7, 0.69, 0.66, 1]
RED = [0.82, 0.16, 0.12, 1]
GALVANISED = [0.68, 0.7, 0.72, 1]
HUT_BLUE = [0.22, 0.4, 0.62, 1]
WOOD = [0.62, 0.46, 0.28, 1]
PIPE = [0.45, 0.47, 0.5, 1]
GLASS = [0.2, 0.3, 0.38, 1]
DARK = [0.16, 0.16, 0.17, 1]


def prop(name, children, collider=None):
    components = [comp("BoxCollider", size=list(collider[0]), center=list(collider[1]))] \
        if collider else []
    return {"object": obj(name, components=components, children=children)}


def cone():
    """A traffic cone with two reflective bands on a square base."""
    return prop("Cone", [
        box("Base", (0.42, 0.05, 0.42), DARK, position=(0, 0.025, 0)),
        cylinder("Lower", 0.15, 0.2, ORANGE, position=(0, 0.15, 0), segments=16),
        cylinder("BandLow", 0.13, 0.1, WHITE, position=(0, 0.3, 0), segments=16),
        cylinder("Middle", 0.11, 0.15, ORANGE, position=(0, 0.42, 0), segments=16),
        cylinder("BandHigh", 0.09, 0.08, WHITE, position=(0, 0.53, 0), segments=16),
        cylinder("Tip", 0.06, 0.16, ORANGE, position=(0, 0.65, 0), segments=16)])


def fence():
    """A 3.5 m mesh fence panel on two feet: a frame with upright wires."""
    wires = [box("Wire%d" % i, (0.02, 1.9, 0.02), GALVANISED, position=(-1.6 + i * 0.2, 1.1, 0))
             for i in range(17)]
    return prop("Fence", [
        box("FootL", (0.25, 0.15, 0.7), CONCRETE, position=(-1.75, 0.075, 0)),
        box("FootR", (0.25, 0.15, 0.7), CONCRETE, position=(1.75, 0.075, 0)),
        box("PostL", (0.05, 2.0, 0.05), GALVANISED, position=(-1.75, 1.1, 0)),
        box("PostR", (0.05, 2.0, 0.05), GALVANISED, position=(1.75, 1.1, 0)),
        box("Top", (3.5, 0.05, 0.05), GALVANISED, position=(0, 2.08, 0)),
        box("Bottom", (3.5, 0.05, 0.05), GALVANISED, position=(0, 0.16, 0))] + wires,
        collider=((3.6, 2.1, 0.3), (0, 1.05, 0)))


def barrier():
    """A concrete road barrier with red and white stripes."""
    stripes = [box("Stripe%d" % i, (0.5, 0.22, 0.62), RED if i % 2 else WHITE,
                   position=(-1.5 + i * 0.5 + 0.25, 0.62, 0)) for i in range(6)]
    return prop("Barrier", [
        box("Foot", (3.0, 0.3, 0.6), CONCRETE, position=(0, 0.15, 0)),
        box("Wall", (3.0, 0.55, 0.3), CONCRETE, position=(0, 0.55, 0)),
        box("Cap", (3.0, 0.12, 0.22), CONCRETE, position=(0, 0.86, 0))] + stripes,
        collider=((3.0, 0.9, 0.6), (0, 0.45, 0)))


def site_hut():
    """A 6 m site cabin: panelled walls, windows, a door and steps, a roof with an overhang."""
    ribs = [box("Rib%d" % i, (0.06, 2.4, 0.06), [0.18, 0.34, 0.54, 1],
                position=(-2.7 + i * 0.9, 1.45, -1.27)) for i in range(7)]
    return prop("SiteHut", [
        box("Skids", (6.0, 0.25, 2.4), DARK, position=(0, 0.125, 0)),
        box("Walls", (6.0, 2.4, 2.5), HUT_BLUE, position=(0, 1.45, 0)),
        box("Roof", (6.2, 0.15, 2.7), [0.85, 0.85, 0.83, 1], position=(0, 2.72, 0)),
        box("WindowL", (1.2, 0.8, 0.05), GLASS, position=(-1.6, 1.8, 1.26)),
        box("WindowR", (1.2, 0.8, 0.05), GLASS, position=(1.0, 1.8, 1.26)),
        box("Door", (0.9, 2.0, 0.05), [0.85, 0.85, 0.83, 1], position=(2.4, 1.25, 1.26)),
        box("Steps", (1.1, 0.25, 0.6), GALVANISED, position=(2.4, 0.12, 1.55)),
        box("Lamp", (0.3, 0.12, 0.2), [1.0, 0.97, 0.82, 1], position=(2.4, 2.4, 1.32))] + ribs,
        collider=((6.0, 2.8, 2.5), (0, 1.4, 0)))


def pipe_stack():
    """Concrete pipes stacked three, two and one on timber bearers."""
    pipes = []
    for row, count in enumerate((3, 2, 1)):
        for i in range(count):
            x = (i - (count - 1) / 2) * 1.25
            y = 0.75 + row * 1.08
            pipes.append(cylinder("Pipe%d_%d" % (row, i), 0.62, 4.0, PIPE, position=(x, y, 0),
                                  rotation=(90, 0, 0), segments=20, children=[
                cylinder("Bore", 0.45, 4.02, DARK, segments=20)]))
    return prop("PipeStack", [
        box("BearerFront", (4.2, 0.15, 0.2), WOOD, position=(0, 0.075, 1.4)),
        box("BearerBack", (4.2, 0.15, 0.2), WOOD, position=(0, 0.075, -1.4))] + pipes,
        collider=((3.9, 3.4, 4.0), (0, 1.7, 0)))


def pallet():
    """A timber pallet with a stack of cement bags."""
    slats = [box("Slat%d" % i, (1.2, 0.03, 0.12), WOOD, position=(0, 0.135, -0.45 + i * 0.225))
             for i in range(5)]
    bags = [box("Bag%d" % i, (0.5, 0.16, 0.36), [0.86, 0.82, 0.72, 1],
                position=(-0.27 + (i % 2) * 0.54, 0.24 + (i // 4) * 0.17,
                          -0.2 + ((i // 2) % 2) * 0.4))
            for i in range(8)]
    return prop("Pallet", [
        box("Runner%d" % i, (0.1, 0.12, 1.0), WOOD, position=(-0.5 + i * 0.5, 0.06, 0))
        for i in range(3)] + slats + bags)


PREFABS = modelled_prefabs({
    "prefabs/props/cone.json": cone, "prefabs/props/fence.json": fence,
    "prefabs/props/barrier.json": barrier, "prefabs/props/siteHut.json": site_hut,
    "prefabs/props/pipeStack.json": pipe_stack, "prefabs/props/pallet.json": pallet})

