"""Triangle meshes for the models, in the engine's axes (left-handed, +Y up, +Z forward): each
shape is a Geometry of positions, normals, linear vertex colours and triangles whose fronts are
clockwise (the cross product of their first two edges points out of the shape)."""

import math


def linear(c):
    """An authored sRGB colour component as light adds it up."""
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def linear_colour(rgba):
    return (linear(rgba[0]), linear(rgba[1]), linear(rgba[2]), rgba[3] if len(rgba) > 3 else 1.0)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalised(v):
    n = math.sqrt(dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n) if n > 0 else (0.0, 1.0, 0.0)


class Geometry:
    def __init__(self):
        self.positions, self.normals, self.colours, self.triangles = [], [], [], []

    def vertex(self, p, n, colour):
        self.positions.append(tuple(p))
        self.normals.append(tuple(n))
        self.colours.append(colour)
        return len(self.positions) - 1

    def triangle(self, a, b, c, outward):
        """Adds a triangle, turned so that its front faces `outward`."""
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        if dot(cross(sub(pb, pa), sub(pc, pa)), outward) < 0:
            b, c = c, b
        self.triangles.extend((a, b, c))

    def face(self, points, normal, colour):
        """A flat convex polygon with one normal."""
        first = len(self.positions)
        for p in points:
            self.vertex(p, normal, colour)
        for i in range(1, len(points) - 1):
            self.triangle(first, first + i, first + i + 1, normal)

    def extend(self, other, matrix=None):
        base = len(self.positions)
        for p, n, c in zip(other.positions, other.normals, other.colours):
            if matrix:
                p = apply_point(matrix, p)
                n = normalised(apply_normal(matrix, n))
            self.vertex(p, n, c)
        tris = [base + i for i in other.triangles]
        if matrix and determinant(matrix) < 0:
            for i in range(0, len(tris), 3):
                tris[i + 1], tris[i + 2] = tris[i + 2], tris[i + 1]
        self.triangles.extend(tris)
        return self

    def empty(self):
        return not self.triangles


def box(size, colour, bevel=0.0):
    """A box centred on its origin; a bevel chamfers every edge and corner by that much (m)."""
    c = linear_colour(colour)
    h = [s / 2 for s in size]
    b = min(bevel, 0.45 * min(h)) if bevel > 0 else 0.0
    g = Geometry()

    def point(axis, sign):
        """The corner of the face on `axis` towards `sign` (a sign per axis)."""
        return tuple(sign[i] * (h[i] if i == axis else h[i] - b) for i in range(3))

    signs = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    for axis in range(3):
        for s in (-1, 1):
            corners = [sg for sg in signs if sg[axis] == s]
            others = [i for i in range(3) if i != axis]
            # Around the face, so the polygon is convex in order.
            ring = sorted(corners, key=lambda sg: math.atan2(sg[others[1]], sg[others[0]]))
            normal = tuple(float(s) if i == axis else 0.0 for i in range(3))
            g.face([point(axis, sg) for sg in ring], normal, c)
    if b > 0:
        for axis in range(3):  # the edges along `axis`
            a1, a2 = [i for i in range(3) if i != axis]
            for s1 in (-1, 1):
                for s2 in (-1, 1):
                    ends = []
                    for s0 in (-1, 1):
                        sg = [0, 0, 0]
                        sg[axis], sg[a1], sg[a2] = s0, s1, s2
                        ends.append(tuple(sg))
                    quad = [point(a1, ends[0]), point(a1, ends[1]), point(a2, ends[1]),
                            point(a2, ends[0])]
                    n = [0.0, 0.0, 0.0]
                    n[a1], n[a2] = s1, s2
                    g.face(quad, normalised(n), c)
        for sg in signs:
            g.face([point(0, sg), point(1, sg), point(2, sg)], normalised(sg), c)
    return g


def lathe(rows, colour, segments, caps=True):
    """A solid of revolution about Y from (radius, y) rows, bottom to top, smooth around."""
    c = linear_colour(colour)
    g = Geometry()
    ring = [(math.sin(2 * math.pi * i / segments), math.cos(2 * math.pi * i / segments))
            for i in range(segments)]
    for (r0, y0), (r1, y1) in zip(rows, rows[1:]):
        # The side's normal leans by the slope of the row pair.
        slope = (r0 - r1) / (y1 - y0) if y1 != y0 else 0.0
        first = len(g.positions)
        for sx, sz in ring:
            n = normalised((sx, slope, sz))
            g.vertex((r0 * sx, y0, r0 * sz), n, c)
            g.vertex((r1 * sx, y1, r1 * sz), n, c)
        for i in range(segments):
            j = (i + 1) % segments
            a, b, cc, d = first + 2 * i, first + 2 * i + 1, first + 2 * j + 1, first + 2 * j
            sx, sz = ring[i]
            out = (sx, 0, sz)
            g.triangle(a, b, cc, out)
            g.triangle(a, cc, d, out)
    if caps:
        for (r, y), up in ((rows[0], -1.0), (rows[-1], 1.0)):
            if r > 0:
                g.face([(r * sx, y, r * sz) for sx, sz in ring], (0.0, up, 0.0), c)
    return g


def cylinder(radius, height, colour, segments=24, bevel=0.0):
    """Along Y, centred on its origin; a bevel rounds off both rims."""
    h = height / 2
    b = min(bevel, 0.4 * radius, 0.4 * h)
    rows = [(radius - b, -h), (radius, -h + b), (radius, h - b), (radius - b, h)] if b > 0 \
        else [(radius, -h), (radius, h)]
    return lathe(rows, colour, segments)


def cone(bottom_radius, top_radius, height, colour, segments=20):
    """A frustum along Y standing on its origin."""
    return lathe([(bottom_radius, 0.0), (top_radius, height)], colour, segments)


def sphere(radius, colour, segments=16, rings=10):
    rows = [(radius * math.sin(math.pi * j / rings), -radius * math.cos(math.pi * j / rings))
            for j in range(rings + 1)]
    g = lathe(rows, colour, segments, caps=False)
    # Smooth normals: straight out from the centre.
    g.normals = [normalised(p) for p in g.positions]
    return g


# --- transforms: 4 x 4 matrices as rows, the engine's Euler order (q = qY * qX * qZ)

def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def translation(p):
    return [[1, 0, 0, p[0]], [0, 1, 0, p[1]], [0, 0, 1, p[2]], [0, 0, 0, 1]]


def scaling(s):
    return [[s[0], 0, 0, 0], [0, s[1], 0, 0], [0, 0, s[2], 0], [0, 0, 0, 1]]


def rotation(euler):
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), \
        math.sin(z)
    rx = [[1, 0, 0, 0], [0, cx, -sx, 0], [0, sx, cx, 0], [0, 0, 0, 1]]
    ry = [[cy, 0, sy, 0], [0, 1, 0, 0], [-sy, 0, cy, 0], [0, 0, 0, 1]]
    rz = [[cz, -sz, 0, 0], [sz, cz, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    return matmul(ry, matmul(rx, rz))


def pose(position=None, euler=None, scale=None):
    m = translation(position or (0, 0, 0))
    if euler:
        m = matmul(m, rotation(euler))
    if scale:
        s = scale if isinstance(scale, (list, tuple)) else (scale, scale, scale)
        m = matmul(m, scaling(s))
    return m


def apply_point(m, p):
    return tuple(m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] for i in range(3))


def determinant(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
            m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
            m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def apply_normal(m, n):
    # The cofactor matrix carries normals through non-uniform scale.
    a = [row[:3] for row in m[:3]]
    cof = [[a[(i + 1) % 3][(j + 1) % 3] * a[(i + 2) % 3][(j + 2) % 3] -
            a[(i + 1) % 3][(j + 2) % 3] * a[(i + 2) % 3][(j + 1) % 3] for j in range(3)]
           for i in range(3)]
    return tuple(sum(cof[i][j] * n[j] for j in range(3)) for i in range(3))


def quaternion(euler):
    """(x, y, z, w) of the engine's Euler angles."""
    def axis(v, degrees):
        half = math.radians(degrees) / 2
        return (v[0] * math.sin(half), v[1] * math.sin(half), v[2] * math.sin(half),
                math.cos(half))

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)

    x, y, z = euler
    return mul(axis((0, 1, 0), y), mul(axis((1, 0, 0), x), axis((0, 0, 1), z)))
