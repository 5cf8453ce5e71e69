#!/usr/bin/env python3
"""Writes the simple generated UI art under data/art/ui (PNG, RGBA). Rerun to remake it."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "art", "ui")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows += bytes((r, g, b, a))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp(v):
    return max(0, min(255, int(round(v))))


def rounded_rect(size, radius, border, fill, edge):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        alpha = clamp((radius - d + 0.5) * 255)
        inner = radius - border
        c = fill if d <= inner - 0.5 else edge
        return (c[0], c[1], c[2], alpha)
    return pixel


def circle(size, color):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        return (color[0], color[1], color[2], clamp((r - d) * 255))
    return pixel


def checkmark(size):
    # Distance to two strokes of a tick.
    a, b, c = (0.2 * size, 0.55 * size), (0.42 * size, 0.78 * size), (0.82 * size, 0.25 * size)
    width = 0.09 * size

    def seg(px, py, p, q):
        dx, dy = q[0] - p[0], q[1] - p[1]
        t = max(0, min(1, ((px - p[0]) * dx + (py - p[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - p[0] - t * dx, py - p[1] - t * dy)

    def pixel(x, y):
        d = min(seg(x + 0.5, y + 0.5, a, b), seg(x + 0.5, y + 0.5, b, c))
        return (40, 40, 40, clamp((width - d + 0.5) * 255))
    return pixel


def star(size):
    cx = cy = size / 2
    outer, inner = size * 0.48, size * 0.2
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))

    def inside(px, py):
        hit = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    def pixel(x, y):
        n = sum(inside(x + (i + 0.5) / 3, y + (j + 0.5) / 3) for i in range(3) for j in range(3))
        return (250, 200, 40, clamp(n / 9 * 255))
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "button.png"), 64, 64, rounded_rect(64, 16, 3, (255, 255, 255), (170, 170, 170)))
    write_png(os.path.join(OUT, "panel.png"), 64, 64, rounded_rect(64, 12, 4, (236, 232, 222), (120, 100, 80)))
    write_png(os.path.join(OUT, "knob.png"), 48, 48, circle(48, (255, 255, 255)))
    write_png(os.path.join(OUT, "checkmark.png"), 48, 48, checkmark(48))
    write_png(os.path.join(OUT, "tile.png"), 32, 32,
              lambda x, y: (90, 150, 200, 255) if (x // 16 + y // 16) % 2 == 0 else (60, 110, 170, 255))
    write_png(os.path.join(OUT, "star.png"), 64, 64, star(64))
    write_png(os.path.join(OUT, "crate.png"), 64, 64,
              lambda x, y: (120, 80, 40, 255) if x < 5 or y < 5 or x > 58 or y > 58 or abs(x - y) < 4 else (170, 120, 60, 255))
    # Two frames side by side: red on the left, blue on the right.
    write_png(os.path.join(OUT, "sheet.png"), 128, 64, lambda x, y: (220, 40, 40, 255) if x < 64 else (40, 60, 220, 255))


if __name__ == "__main__":
    main()
