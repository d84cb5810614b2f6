"""Small parts that make a generated machine read at a glance: struts and fixed rams between two
points, lamps, framed windows, handrails, ladders and braced lattices. All are built from the
primitive shapes, so a modelled machine bakes them into its model file."""

import math

from .machines import BEACON, CHROME, DARK, GLASS, LAMP, STEEL
from .scene import obj
from .shapes import box, cylinder

TAIL_LAMP = [0.85, 0.1, 0.08, 1]
SAFETY_ORANGE = [1.0, 0.55, 0.05, 1]


def aim(a, b):
    """(midpoint, Euler angles, length) of a part whose local Y runs from `a` to `b`."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, d[1] / length))))
    yaw = math.degrees(math.atan2(d[0], d[2])) if abs(d[0]) + abs(d[2]) > 1e-9 else 0.0
    middle = tuple(round((a[i] + b[i]) / 2, 4) for i in range(3))
    return middle, (round(pitch, 3), round(yaw, 3), 0), length


def strut(name, a, b, thickness, colour):
    """A square bar from `a` to `b`."""
    middle, rotation, length = aim(a, b)
    return box(name, (thickness, length, thickness), colour, position=middle, rotation=rotation)


def ram(name, a, b, radius=0.11, colour=STEEL):
    """A hydraulic ram fixed between two points of one part: a barrel from `a` and a chrome rod
    into it from `b`, with an eye at each end."""
    middle, rotation, length = aim(a, b)
    barrel = length * 0.6
    return obj(name, position=middle, rotation=rotation, children=[
        cylinder("Barrel", radius, barrel, colour, segments=12,
                 position=(0, (barrel - length) / 2, 0)),
        cylinder("Rod", radius * 0.5, length - barrel + 0.1, CHROME, segments=10,
                 position=(0, (barrel + 0.1) / 2, 0)),
        cylinder("EyeA", radius * 1.1, radius * 2, DARK, segments=10,
                 position=(0, -length / 2, 0), rotation=(0, 0, 90)),
        cylinder("EyeB", radius * 0.9, radius * 2, DARK, segments=10,
                 position=(0, length / 2, 0), rotation=(0, 0, 90))])


def lamp(name, position, rotation=(0, 0, 0), size=0.22, lens=LAMP):
    """A work lamp shining along its local +Z: a dark housing and a bright lens."""
    return box(name, (size, size * 0.8, size * 0.6), DARK, position=position, rotation=rotation,
               children=[box("Lens", (size * 0.8, size * 0.6, 0.04), lens,
                             position=(0, 0, size * 0.3), shadows=False)])


def beacon(name, position, radius=0.1):
    return cylinder(name, radius, radius * 1.6, BEACON, position=position, segments=12, children=[
        cylinder("Base", radius * 1.2, 0.05, DARK, position=(0, -radius * 0.8, 0), segments=12)])


def window(name, size, position, frame=0.05):
    """A pane with a dark frame; the pane's thin side is the axis `size` is smallest along."""
    axis = size.index(min(size))
    across = [i for i in range(3) if i != axis]
    bars = []
    for k, a in enumerate(across):
        other = across[1 - k]
        for s in (-1, 1):
            bar_size = list(size)
            bar_size[a] = frame
            bar_size[axis] = size[axis] + 0.03
            bar_size[other] = size[other] + frame
            at = [0.0, 0.0, 0.0]
            at[a] = s * size[a] / 2
            bars.append(box("Frame%d%d" % (k, (s + 1) // 2), bar_size, DARK, position=at))
    return box(name, size, GLASS, position=position, shadows=False, children=bars)


def handrail(name, start, end, height=1.0, posts=3, colour=SAFETY_ORANGE):
    """A rail at `height` over the line from `start` to `end`, on evenly spaced posts."""
    top = [(start[0], start[1] + height, start[2]), (end[0], end[1] + height, end[2])]
    parts = [strut("Rail", top[0], top[1], 0.05, colour)]
    for i in range(posts):
        t = i / (posts - 1)
        foot = tuple(start[k] + (end[k] - start[k]) * t for k in range(3))
        parts.append(strut("Post%d" % i, foot, (foot[0], foot[1] + height, foot[2]), 0.05,
                           colour))
    return obj(name, children=parts)


def ladder(name, height, position, width=0.45, rung=0.3, colour=STEEL):
    """A ladder standing on `position`, its rungs across local X."""
    rails = [box("Stile%d" % i, (0.05, height, 0.05), colour,
                 position=(s * width / 2, height / 2, 0)) for i, s in enumerate((-1, 1))]
    rungs = [box("Rung%d" % i, (width, 0.04, 0.04), colour, position=(0, rung * (i + 0.5), 0))
             for i in range(int(height / rung))]
    return obj(name, position=position, children=rails + rungs)


def braced_lattice(name, length, width, colour, axis, bay=None, chord=0.14, lacing=0.07):
    """A square lattice section along local `axis` (0 X, 1 Y, 2 Z), centred: four chords, a
    frame at every bay and a diagonal across each face of each bay."""
    bays = max(1, int(round(length / (bay or width * 1.2))))
    step = length / bays
    across = [a for a in range(3) if a != axis]
    h = width / 2
    corners = [(-1, -1), (-1, 1), (1, 1), (1, -1)]

    def at(along, c):
        p = [0.0, 0.0, 0.0]
        p[axis] = along
        p[across[0]], p[across[1]] = c[0] * h, c[1] * h
        return tuple(p)

    size = [chord, chord, chord]
    size[axis] = length
    parts = [box("Chord%d" % i, tuple(size), colour, position=at(0, c))
             for i, c in enumerate(corners)]
    for b in range(bays + 1):
        along = -length / 2 + b * step
        for f in range(4):
            c0, c1 = corners[f], corners[(f + 1) % 4]
            parts.append(strut("Frame%d_%d" % (b, f), at(along, c0), at(along, c1), lacing, colour))
            if b < bays:
                # The diagonals zig-zag, so neighbouring bays meet at a node.
                lo, hi = (c0, c1) if (b + f) % 2 else (c1, c0)
                parts.append(strut("Lace%d_%d" % (b, f), at(along, lo), at(along + step, hi),
                                   lacing, colour))
    return obj(name, children=parts)


def cab_details(size):
    """What turns a box into a truck's cab, facing +Z: framed windscreen and side windows, a
    grille, bumper, headlamps, mirrors, a roof cap, a step and a beacon."""
    w, h, d = size
    front = d / 2 + 0.01
    slats = [box("Slat%d" % i, (w * 0.5, 0.04, 0.03), STEEL, position=(0, -0.1 + 0.07 * i, 0.03))
             for i in range(4)]
    parts = [
        # Set into the face, so that a cockpit view just past the cab's front clears it.
        window("Windscreen", (w - 0.3, h * 0.42, 0.06), (0, h * 0.18, d / 2 - 0.005)),
        window("SideWindowL", (0.06, h * 0.36, d * 0.55), (-w / 2 - 0.01, h * 0.2, d * 0.08)),
        window("SideWindowR", (0.06, h * 0.36, d * 0.55), (w / 2 + 0.01, h * 0.2, d * 0.08)),
        box("Grille", (w * 0.55, h * 0.26, 0.05), DARK, position=(0, -h * 0.22, front),
            children=slats),
        box("Bumper", (w + 0.1, 0.3, 0.22), DARK, position=(0, -h / 2 + 0.1, front + 0.05)),
        lamp("HeadlampL", (-w * 0.36, -h * 0.27, front + 0.02)),
        lamp("HeadlampR", (w * 0.36, -h * 0.27, front + 0.02)),
        box("Roof", (w - 0.1, 0.1, d - 0.1), DARK, position=(0, h / 2 + 0.05, 0)),
        box("Step", (0.45, 0.06, 0.3), STEEL, position=(-w / 2 + 0.1, -h / 2 - 0.1, d * 0.1)),
    ]
    for side, s in (("L", -1), ("R", 1)):
        parts.append(strut("MirrorArm" + side, (s * w / 2, h * 0.25, front - 0.2),
                           (s * (w / 2 + 0.22), h * 0.25, front - 0.2), 0.04, DARK))
        parts.append(box("Mirror" + side, (0.06, 0.4, 0.18), DARK,
                         position=(s * (w / 2 + 0.24), h * 0.2, front - 0.2)))
    parts.append(beacon("Beacon", (w * 0.3, h / 2 + 0.2, -d * 0.25)))
    return parts


def chassis_details(x, y, guarded, rear, radius=0.6, width=0.55):
    """A truck chassis's trim: mudguards over the wheels at the z in `guarded` (their centres
    `x` either side), a fuel tank and a tool box along the frame at height `y`, and tail lamps
    at the rear end `rear`."""
    parts = []
    for i, z in enumerate(guarded):
        for side, s in (("L", -1), ("R", 1)):
            parts.append(box("Mudguard%d%s" % (i, side), (width + 0.1, 0.06, radius * 2.3), DARK,
                             position=(s * x, y + 0.3 + radius * 0.15, z)))
    parts += [
        cylinder("FuelTank", 0.3, 1.1, STEEL, position=(-x + 0.05, y, 0.6), rotation=(90, 0, 0),
                 segments=16),
        box("ToolBox", (0.4, 0.5, 0.9), DARK, position=(x - 0.05, y, 0.6)),
        lamp("TailLampL", (-x, y + 0.1, rear), rotation=(0, 180, 0), size=0.2, lens=TAIL_LAMP),
        lamp("TailLampR", (x, y + 0.1, rear), rotation=(0, 180, 0), size=0.2, lens=TAIL_LAMP),
    ]
    return parts
