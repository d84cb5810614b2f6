"""The ground's pictures: four tiling layers (grass, dirt, gravel, asphalt) and the control map
that mixes them across the level, painted from the road network and the areas of the map. The
control map's red is dirt, green gravel and blue road; grass shows wherever they leave room."""

import math
import random

from . import roads
from .geometry import linear
from .png import save_rgb

CONTROL_SIZE = 512  # px a side, across the whole terrain
LAYER_SIZE = 128  # px a side of each tiling layer
LAYERS = ["pictures/ground/grass.png", "pictures/ground/dirt.png", "pictures/ground/gravel.png",
          "pictures/ground/asphalt.png"]
# m of ground one repeat of each layer covers; the renderer packs the layers into one picture
# that repeats at the largest, so the others divide it
TILE_SIZES = [6.0, 6.0, 3.0, 3.0]
CONTROL = "pictures/ground/control.png"


class Noise:
    """Smooth value noise on a lattice that repeats every `period` cells."""

    def __init__(self, seed, period):
        rng = random.Random(seed)
        self.period = period
        self.values = [rng.random() for _ in range(period * period)]

    def at(self, x, y):
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        p = self.period

        def v(i, j):
            return self.values[(j % p) * p + (i % p)]

        top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * fx
        bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * fx
        return top + (bottom - top) * fy

    def fractal(self, x, y, octaves=3):
        total, amplitude, weight = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.at(x, y) * amplitude
            weight += amplitude
            x, y, amplitude = x * 2, y * 2, amplitude * 0.5
        return total / weight


def _layer(path, seed, base, vary, speck_colour, speck_rate, cells):
    """A tiling picture: the base colour varied by fractal noise, with specks scattered on it.
    Colours are given as seen (sRGB) and stored linear, as the ground's shader mixes them."""
    base, speck_colour = [tuple(linear(c) for c in colour) for colour in (base, speck_colour)]
    noise = Noise(seed, cells)
    rng = random.Random(seed + 1)
    size = LAYER_SIZE
    pixels = []
    for y in range(size):
        for x in range(size):
            n = noise.fractal(x * cells / size, y * cells / size) - 0.5
            pixels.append(tuple(c * (1 + vary * n) for c in base))
    for _ in range(int(size * size * speck_rate)):
        i = rng.randrange(size * size)
        shade = 0.85 + 0.3 * rng.random()
        pixels[i] = tuple(c * shade for c in speck_colour)
    save_rgb(path, size, size, pixels)


def layers(folder):
    _layer(folder + "/grass.png", 21, (0.36, 0.5, 0.22), 0.5, (0.27, 0.4, 0.15), 0.12, 8)
    _layer(folder + "/dirt.png", 22, (0.5, 0.38, 0.25), 0.45, (0.38, 0.28, 0.18), 0.06, 8)
    _layer(folder + "/gravel.png", 23, (0.58, 0.56, 0.52), 0.3, (0.38, 0.37, 0.35), 0.3, 16)
    _layer(folder + "/asphalt.png", 24, (0.27, 0.27, 0.29), 0.2, (0.36, 0.36, 0.37), 0.08, 16)


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def _segment_distance(px, pz, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dz * dz
    t = max(0.0, min(1.0, ((px - a[0]) * dx + (pz - a[1]) * dz) / length)) if length else 0.0
    return math.hypot(px - a[0] - t * dx, pz - a[1] - t * dz)


def control(path, half, areas):
    """The control map over the square from (-half, -half) to (half, half), north row first.
    `areas` are (kind, centre x, centre z, radius) with kind "dirt" or "gravel". Blue holds the
    road as a distance ramp, 0.5 on its edge, so the edge stays sharp however near it is seen."""
    n = CONTROL_SIZE
    metres = 2.0 * half / n

    def centre(px, py):
        return -half + (px + 0.5) * metres, half - (py + 0.5) * metres

    def pixels_near(x0, z0, x1, z1):
        for py in range(max(int((half - z1) / metres), 0), min(int((half - z0) / metres) + 1, n)):
            for px in range(max(int((x0 + half) / metres), 0), min(int((x1 + half) / metres) + 1, n)):
                yield px, py

    # The distance to the nearest road centre line: joins and bends come out round, since it is
    # the distance to the whole network.
    reach = roads.ROAD_WIDTH / 2 + 4.0
    road_distance = [reach] * (n * n)
    for start, finish, bends in roads.ROADS:
        points = roads.polyline(start, finish, bends)
        for a, b in zip(points, points[1:]):
            for px, py in pixels_near(min(a[0], b[0]) - reach, min(a[1], b[1]) - reach,
                                      max(a[0], b[0]) + reach, max(a[1], b[1]) + reach):
                d = _segment_distance(*centre(px, py), a, b)
                if d < road_distance[py * n + px]:
                    road_distance[py * n + px] = d

    # Worn patches scattered through the grass, then the bare areas.
    patches = Noise(31, 64)
    dirt = [smoothstep(0.62, 0.75, patches.fractal(x / 40.0, z / 40.0)) * 0.7
            for x, z in (centre(i % n, i // n) for i in range(n * n))]
    gravel = [0.0] * (n * n)
    for kind, cx, cz, radius in areas:
        layer = dirt if kind == "dirt" else gravel
        for px, py in pixels_near(cx - radius, cz - radius, cx + radius, cz + radius):
            x, z = centre(px, py)
            w = smoothstep(radius, radius * 0.7, math.hypot(x - cx, z - cz))
            layer[py * n + px] = max(layer[py * n + px], w)

    edge = roads.ROAD_WIDTH / 2
    pixels = []
    for i in range(n * n):
        d = road_distance[i]
        road = smoothstep(edge + 0.4, edge - 0.4, d)
        g = max(gravel[i], smoothstep(edge + 3.0, edge + 0.5, d) * 0.85) * (1 - road)
        r = min(dirt[i], 1 - g - road)
        pixels.append((max(r, 0.0), g, max(0.0, min(1.0, 0.5 + (edge - d) / 4.0))))
    save_rgb(path, n, n, pixels)
