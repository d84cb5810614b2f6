"""The level's road network and the route graph laid along it: key points at junctions and
area entrances, paths of way points every 20-40 m following the roads."""

import math

from .scene import comp, obj

WELDING_LANE_START = (327.8, 80)  # (x, z) m, beside the west track

# Key points (x, z) in metres. The map spans about -600..600 on both axes.
KEY_POINTS = {
    "DepotGate": (-120, -300),
    "DepotYard": (-160, -340),
    "PitJunction": (-260, -220),
    "PitEntrance": (-330, -160),
    "PitBay": (-360, -120),
    "TipTop": (-420, 140),
    "CentralCross": (0, -120),
    "SiteGate": (160, -220),
    "RailCrossing": (300, 60),
    # In the welding machine's lane beside the west track, south of the rail joint.
    "WeldingLane": (327.8, 115),
    "QuarryGate": (420, 300),
    "TownSquare": (0, 300),
    "HillFoot": (-240, 400),
}

# Roads: start, finish, bend points between them.
ROADS = [
    ("DepotYard", "DepotGate", []),
    ("DepotGate", "PitJunction", [(-190, -270)]),
    ("PitJunction", "PitEntrance", []),
    ("PitEntrance", "PitBay", []),
    ("PitBay", "TipTop", [(-370, -50), (-365, 20), (-400, 80)]),
    ("DepotGate", "CentralCross", [(-60, -220)]),
    ("PitJunction", "CentralCross", [(-130, -160)]),
    ("CentralCross", "SiteGate", [(80, -170)]),
    ("SiteGate", "RailCrossing", [(240, -80)]),
    ("RailCrossing", "QuarryGate", [(360, 180)]),
    # A spur off the quarry road to where the lane starts, then north up it: a machine that
    # follows its check points turns into the lane lined up.
    ("RailCrossing", "WeldingLane", [WELDING_LANE_START]),
    ("CentralCross", "TownSquare", [(0, 100)]),
    ("TownSquare", "HillFoot", [(-120, 360)]),
    ("TipTop", "HillFoot", [(-380, 240), (-320, 300)]),
]

ROAD_WIDTH = 9.0      # m
WAY_POINT_SPACING = 28.0  # m, the aim; each stretch is split evenly
CHECK_POINT_RADIUS = 5.5  # m, trigger sphere of a way point
# Long roads through open country, where a lorry held straight on drifts off a bend by more than
# a check point's width: their check points are as wide as the wide finish gate.
WIDE_CHECK_POINT_ROADS = {("SiteGate", "RailCrossing")}
WIDE_CHECK_POINT_RADIUS = 10.0  # m


def key_id(name):
    return "kp" + name


def path_id(start, finish):
    return "path%s_%s" % (start, finish)


def polyline(start, finish, bends):
    return [KEY_POINTS[start]] + list(bends) + [KEY_POINTS[finish]]


def sample(points, spacing):
    """Way points along a polyline, strictly between its two ends."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    total = sum(lengths)
    count = max(1, int(round(total / spacing)) - 1)
    out = []
    for i in range(1, count + 1):
        d = total * i / (count + 1)
        for (a, b), length in zip(zip(points, points[1:]), lengths):
            if d <= length:
                t = d / length
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            d -= length
    return out


def heading(a, b):
    """Yaw in degrees that turns +Z from a towards b (left-handed: +X is 90)."""
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def check_point(name, id, position, key, marker, radius=CHECK_POINT_RADIUS):
    kind = "KeyWayPoint" if key else "WayPoint"
    # Hidden until a reach task lights its route.
    return obj(name, id=id, active=False, position=(position[0], 0.0, position[1]), components=[
        comp(kind),
        comp("SphereCollider", radius=radius, isTrigger=True)],
        children=marker(key, radius))


def build(marker):
    """The route graph: key points, then the paths map with one path per road."""
    # A key point on a wide road is passed as loosely as the road's way points.
    wide_keys = {name for road in WIDE_CHECK_POINT_ROADS for name in road}
    keys = [check_point(name, key_id(name), pos, True, marker,
                        WIDE_CHECK_POINT_RADIUS if name in wide_keys else CHECK_POINT_RADIUS)
            for name, pos in KEY_POINTS.items()]
    paths = []
    for start, finish, bends in ROADS:
        pid = path_id(start, finish)
        points = sample(polyline(start, finish, bends), WAY_POINT_SPACING)
        wide = (start, finish) in WIDE_CHECK_POINT_ROADS
        radius = WIDE_CHECK_POINT_RADIUS if wide else CHECK_POINT_RADIUS
        way_points = [check_point("%s.%d" % (pid, i + 1), "%s_%d" % (pid, i + 1), p, False, marker,
                                  radius) for i, p in enumerate(points)]
        paths.append(obj("%s-%s" % (start, finish), id=pid, components=[comp(
            "Path", waypoints=[w["id"] for w in way_points], startKeyPoint=key_id(start),
            finishKeyPoint=key_id(finish))], children=way_points))
    return [
        obj("KeyPoints", children=keys),
        obj("PathsMap", id="pathsMap", components=[comp("PathsMap", paths=[p["id"] for p in paths])],
            children=paths),
    ]


def road_segments():
    """(centre x, centre z, length, yaw) of every straight stretch of road."""
    out = []
    for start, finish, bends in ROADS:
        pts = polyline(start, finish, bends)
        for a, b in zip(pts, pts[1:]):
            out.append(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, math.dist(a, b), heading(a, b)))
    return out
