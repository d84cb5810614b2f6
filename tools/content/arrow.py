"""The target arrow: a thick block arrow with a dark outline, drawn over the scene so the
machine's own parts never cut it. It rides in front of the camera; NavigationArrow turns it."""

import math

from .scene import comp, obj

# The arrow's outline in its own plane (x right, z forward), tip first, clockwise from above.
SHAPE = [(0.0, 0.8), (0.5, 0.12), (0.19, 0.12), (0.19, -0.75), (-0.19, -0.75), (-0.19, 0.12),
         (-0.5, 0.12)]
THICKNESS = 0.26  # m
OUTLINE = 0.06    # m the outline stands out around the arrow
YELLOW = [1.0, 0.78, 0.08, 1]
DARK = [0.07, 0.07, 0.08, 1]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def unit(v):
    n = math.sqrt(sum(x * x for x in v))
    return tuple(x / n for x in v)


def grown(shape, d):
    """The outline pushed out by d along each corner's mitre (concave corners too)."""
    out = []
    n = len(shape)
    for i, (x, z) in enumerate(shape):
        normals = []
        for a, b in ((shape[i - 1], shape[i]), (shape[i], shape[(i + 1) % n])):
            ex, ez = b[0] - a[0], b[1] - a[1]
            length = math.hypot(ex, ez)
            normals.append((-ez / length, ex / length))  # outward for a clockwise outline
        (ax, az), (bx, bz) = normals
        k = d / (1.0 + ax * bx + az * bz)
        out.append((x + (ax + bx) * k, z + (az + bz) * k))
    return out


class MeshBuilder:
    def __init__(self):
        self.vertices, self.normals, self.triangles = [], [], []

    def face(self, corners, inward=False):
        """A flat polygon given clockwise from its front; inward faces the other way."""
        if inward:
            corners = corners[::-1]
        normal = unit(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        base = len(self.vertices)
        for c in corners:
            self.vertices.append([round(v, 4) for v in c])
            self.normals.append([round(v, 4) for v in normal])
        for i in range(1, len(corners) - 1):
            self.triangles += [base, base + i, base + i + 1]

    def data(self):
        return {"vertices": self.vertices, "normals": self.normals, "triangles": self.triangles}


def block(shape, thickness, inward=False):
    """The outline extruded to a solid, flat-shaded; inward turns every face round (a shell seen
    from inside, which shows only beyond the arrow's own edges)."""
    m = MeshBuilder()
    half = thickness / 2
    top = [(x, half, z) for x, z in shape]
    bottom = [(x, -half, z) for x, z in shape]
    # The head and the shaft are convex each: the tip's triangle, then the shaft's four corners.
    head, shaft = [0, 1, 6], [2, 3, 4, 5]
    for part in (head, shaft):
        m.face([top[i] for i in part], inward)
        m.face([bottom[i] for i in reversed(part)], inward)
    n = len(shape)
    for i in range(n):
        j = (i + 1) % n
        m.face([top[j], top[i], bottom[i], bottom[j]], inward)
    return m.data()


def part(name, mesh, colour):
    return obj(name, components=[
        comp("MeshFilter", meshData=mesh),
        comp("MeshRenderer", material={"color": colour}, castShadows=False, overlay=True)])


def build():
    return obj("Arrow", id="arrow", active=False, position=(0, 1.15, 7), components=[
        comp("NavigationArrow")], children=[
        part("Body", block(SHAPE, THICKNESS), YELLOW),
        part("Outline", block(grown(SHAPE, OUTLINE), THICKNESS + 2 * OUTLINE, inward=True), DARK),
    ])
