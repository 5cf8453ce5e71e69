#!/usr/bin/env python3
"""Writes the simple generated UI art under data/art/ui and the splash images under
data/resources/SplashScreens (PNG, RGBA). Rerun to remake it."""
import argparse
import math
import os
import struct
import zlib

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "ui")  # under the data folder
SPLASH_OUT = os.path.join("resources", "SplashScreens")  # under the data folder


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


def write_mixed_png(path, width, height, pixel):
    """write_png for pixels whose channels come out of mixing, rounded to whole values."""
    write_png(path, width, height, lambda x, y: tuple(clamp(v) for v in pixel(x, y)))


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


def outline(size, radius, border, color):
    # A rounded frame with a clear middle: the controller's selection frame, sliced.
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        outer = clamp((radius - d + 0.5) * 255)
        inner = clamp((d - (radius - border) + 0.5) * 255)
        return (color[0], color[1], color[2], min(outer, inner))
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


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def studio_card(width, height):
    """A warm card with a round emblem: a teapot-coloured disc holding a green leaf and a steam curl."""
    cx, cy, r = width / 2, height / 2, height * 0.3
    k = width / 1024.0

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - cx, py - cy)
        col = mix((250, 236, 214), (236, 196, 150), d / (width * 0.6))
        if d < r:
            shade = 1 - 0.35 * (py - (cy - r)) / (2 * r)
            col = tuple(c * shade for c in (214, 112, 64))
            # The leaf: two arcs meeting at its tips, leaning right.
            lx, ly = (px - cx) / r, (py - cy) / r
            u, v = lx * 0.8 + ly * 0.6, -lx * 0.6 + ly * 0.8
            if u * u / 0.36 + v * v / 0.06 < 1:
                col = mix((96, 170, 74), (48, 120, 52), v * 2 + 0.5)
            if abs(v) < 0.02 and abs(u) < 0.55:
                col = (40, 96, 44)
        ring = abs(d - r)
        if ring < 4 * k:
            col = mix((120, 60, 36), col, ring / (4 * k))
        # Steam: a soft sine curl above the disc.
        sy = cy - r - 12 * k
        if sy - 70 * k < py < sy and abs(px - (cx + 14 * k * math.sin((py - sy) / (12 * k)))) < 5 * k:
            col = mix(col, (255, 255, 255), 0.8)
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), 255)
    return pixel


def title_card(width, height):
    """Evening sky over rolling hills, a lit workshop and a cafe awning: the game's world."""
    k = width / 1024.0

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        col = mix((38, 52, 110), (250, 170, 110), py / (height * 0.75))
        sun = math.hypot(px - width * 0.72, py - height * 0.52)
        if sun < 60 * k:
            col = mix((255, 236, 160), col, (sun - 50 * k) / (10 * k))
        hill1 = height * 0.7 + 28 * k * math.sin(px / (90.0 * k))
        hill2 = height * 0.8 + 20 * k * math.sin(px / (60.0 * k) + 1.3)
        if py > hill1:
            col = mix((92, 150, 82), (60, 110, 60), (py - hill1) / (120 * k))
        if py > hill2:
            col = mix((70, 126, 64), (40, 84, 44), (py - hill2) / (80 * k))
        # The workshop: walls, a roof and two lit windows.
        hx, hy, hw, hh = width * 0.3, height * 0.55, 150 * k, 110 * k
        if hx < px < hx + hw and hy < py < hy + hh:
            col = (150, 96, 60)
            if (hx + 25 * k < px < hx + 60 * k or hx + 90 * k < px < hx + 125 * k) and hy + 30 * k < py < hy + 65 * k:
                col = (255, 214, 120)
        if hy - 60 * k < py <= hy and abs(px - (hx + hw / 2)) < (py - (hy - 60 * k)) / (60 * k) * (hw / 2 + 15 * k):
            col = (170, 60, 50)
        # A striped awning of the cafe next door.
        ax, ay = width * 0.52, height * 0.62
        if ax < px < ax + 120 * k and ay < py < ay + 24 * k:
            col = (240, 240, 230) if int((px - ax) // (15 * k)) % 2 else (220, 70, 70)
        if ax + 5 * k < px < ax + 115 * k and ay + 24 * k <= py < ay + 90 * k:
            col = (230, 200, 150)
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), 255)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    splash_out = os.path.join(data, SPLASH_OUT)
    # 512 pixels wide: the software renderer of headless screenshots misplaces wider textures.
    os.makedirs(splash_out, exist_ok=True)
    write_png(os.path.join(splash_out, "01_studio.png"), 512, 256, studio_card(512, 256))
    write_png(os.path.join(splash_out, "02_title.png"), 512, 256, title_card(512, 256))
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "button.png"), 64, 64, rounded_rect(64, 16, 3, (255, 255, 255), (170, 170, 170)))
    write_png(os.path.join(out, "panel.png"), 64, 64, rounded_rect(64, 12, 4, (236, 232, 222), (120, 100, 80)))
    write_png(os.path.join(out, "selection_frame.png"), 64, 64, outline(64, 16, 6, (255, 255, 255)))
    write_png(os.path.join(out, "knob.png"), 48, 48, circle(48, (255, 255, 255)))
    write_png(os.path.join(out, "checkmark.png"), 48, 48, checkmark(48))
    write_png(os.path.join(out, "tile.png"), 32, 32,
              lambda x, y: (90, 150, 200, 255) if (x // 16 + y // 16) % 2 == 0 else (60, 110, 170, 255))
    write_png(os.path.join(out, "star.png"), 64, 64, star(64))
    write_png(os.path.join(out, "crate.png"), 64, 64,
              lambda x, y: (120, 80, 40, 255) if x < 5 or y < 5 or x > 58 or y > 58 or abs(x - y) < 4 else (170, 120, 60, 255))
    # Two frames side by side: red on the left, blue on the right.
    write_png(os.path.join(out, "sheet.png"), 128, 64, lambda x, y: (220, 40, 40, 255) if x < 64 else (40, 60, 220, 255))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
