"""A small RGBA canvas written as PNG with the standard library only, for the UI pictures."""

import math
import struct
import zlib


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        r, g, b, a = colour
        a = a * min(coverage, 1.0)
        dr, dg, db, da = self.px[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a  # noqa: E731
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def fill(self, inside, colour, samples=4):
        """Fills where inside(x, y) holds, antialiased by supersampling each pixel."""
        step = 1.0 / samples
        for y in range(self.h):
            for x in range(self.w):
                hits = sum(inside(x + (i + 0.5) * step, y + (j + 0.5) * step)
                           for i in range(samples) for j in range(samples))
                if hits:
                    self.blend(x, y, colour, hits / (samples * samples))

    def save(self, path):
        save_rgb(path, self.w, self.h,
                 [tuple(max(0.0, min(1.0, c)) for c in p) for row in self.px for p in row])


def save_rgb(path, width, height, pixels):
    """Writes rows of (r, g, b) or (r, g, b, a) values 0..1, top row first, as an RGBA PNG."""
    def byte(c):
        return int(round(max(0.0, min(1.0, c)) * 255))

    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for p in pixels[y * width:(y + 1) * width]:
            row += bytes((byte(p[0]), byte(p[1]), byte(p[2]), byte(p[3]) if len(p) > 3 else 255))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1
    return inside


def ring(cx, cy, r_out, r_in, upper_only=False):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return r_in <= d <= r_out and (not upper_only or y <= cy)
    return inside


def padlock(path, size=128):
    c = Canvas(size, size)
    s = size / 128.0
    shackle = ring(64 * s, 56 * s, 34 * s, 22 * s, upper_only=True)
    legs = lambda x, y: (30 * s <= x <= 42 * s or 86 * s <= x <= 98 * s) and 56 * s <= y <= 70 * s  # noqa: E731
    c.fill(lambda x, y: shackle(x, y) or legs(x, y), (0.72, 0.74, 0.78, 1))
    c.fill(rounded_rect(18 * s, 62 * s, 110 * s, 120 * s, 12 * s), (0.95, 0.7, 0.1, 1))
    c.fill(lambda x, y: math.hypot(x - 64 * s, y - 84 * s) <= 9 * s or
           (60 * s <= x <= 68 * s and 84 * s <= y <= 104 * s), (0.25, 0.18, 0.05, 1))
    c.save(path)


def starburst(path, size=200):
    c = Canvas(size, size)
    cx = cy = size / 2

    def star(r_out, r_in, points):
        def inside(x, y):
            a = math.atan2(y - cy, x - cx)
            t = (math.cos(a * points) + 1) / 2
            return math.hypot(x - cx, y - cy) <= r_in + (r_out - r_in) * t
        return inside

    c.fill(star(size * 0.48, size * 0.3, 9), (0.95, 0.35, 0.08, 1))
    c.fill(star(size * 0.36, size * 0.22, 7), (1.0, 0.7, 0.1, 1))
    c.fill(lambda x, y: math.hypot(x - cx, y - cy) <= size * 0.16, (1.0, 0.95, 0.6, 1))
    c.save(path)


def track_links(path, size=64):
    """Track pads: steel plates with a raised grouser across each, dark gaps and link pins
    between them, repeating along the texture's V, so a scrolling offset shows the track run."""
    c = Canvas(size, size)
    period = size // 4
    c.fill(lambda x, y: True, (0.12, 0.12, 0.13, 1), samples=1)
    c.fill(lambda x, y: (y % period) >= 2, (0.3, 0.3, 0.32, 1), samples=1)
    c.fill(lambda x, y: 6 <= (y % period) < 10 and 3 <= x < size - 3, (0.5, 0.5, 0.52, 1),
           samples=1)
    c.fill(lambda x, y: 6 <= (y % period) < 7 and 3 <= x < size - 3, (0.62, 0.62, 0.64, 1),
           samples=1)
    c.fill(lambda x, y: (y % period) < 2 and (x < 5 or x >= size - 5), (0.45, 0.45, 0.47, 1),
           samples=1)
    c.save(path)
