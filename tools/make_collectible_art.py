#!/usr/bin/env python3
"""Writes the collectibles screen's pictures under data/art/collectibles (PNG, RGBA): the terrace
garden the items decorate (in eight tiles, as the map's picture), the six items of its two branches (bench, flower bed and fountain;
lantern, tea table and awning), the empty spot an item on offer stands on, the price sign in
its two looks and the padlock; the map button's icon data/art/map/icon_collectibles.png; and the
packaged premium-currency icon data/resources/F2P/diamond.png.
Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402
from make_navbar_art import padlock  # noqa: E402
from make_reward_art import diamond, panel, rounded, shaded  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "collectibles")  # under the data folder
ICON_OUT = os.path.join("resources", "F2P")  # under the data folder
MAP_OUT = os.path.join("art", "map")  # under the data folder
TILE_W, TILE_H, TILE_COLUMNS, TILE_ROWS = 256, 288, 4, 2


def layered(size_w, size_h, shapes):
    """Shapes drawn in order, each (inside(x, y), color(x, y)); later ones cover earlier ones.
    Edges are smoothed by sampling each pixel four times."""
    def pixel(x, y):
        acc = [0.0, 0.0, 0.0, 0.0]
        for i in range(2):
            for j in range(2):
                px, py = x + (i + 0.5) / 2, y + (j + 0.5) / 2
                for inside, color in reversed(shapes):
                    if inside(px, py):
                        c = color(px, py)
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
                        break
        if acc[3] == 0:
            return (0, 0, 0, 0)
        n = acc[3]
        return (clamp(acc[0] / n), clamp(acc[1] / n), clamp(acc[2] / n), clamp(255 * n / 4))
    return pixel


def box(x0, y0, x1, y1, radius=0):
    def inside(x, y):
        if radius <= 0:
            return x0 <= x <= x1 and y0 <= y <= y1
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return math.hypot(x - cx, y - cy) <= radius
    return inside


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, min(1, max(0, (y - y0) / max(1, y1 - y0))))


def lit(dark, light, x0, x1):
    """Lit from the left: light at x0, dark at x1."""
    return lambda x, y: mix(light, dark, min(1, max(0, (x - x0) / max(1, x1 - x0))))


WOOD_LIGHT, WOOD_DARK = (205, 145, 85), (120, 70, 35)
STONE_LIGHT, STONE_DARK = (215, 210, 200), (130, 125, 120)
IRON = (60, 60, 70)


def background(w, h):
    horizon, wall_x = h * 0.52, w * 0.74

    def pixel(x, y):
        r, g, b, a = scene(x, y)
        return (clamp(r), clamp(g), clamp(b), a)

    def scene(x, y):
        px, py = x + 0.5, y + 0.5
        if px > wall_x and py < h * 0.8:  # the house wall with a window
            c = mix((235, 200, 160), (200, 160, 120), (px - wall_x) / (w - wall_x))
            if (px - wall_x) % 60 < 3 or py % 30 < 2:
                c = mix(c, (170, 130, 95), 0.5)
            if w * 0.82 < px < w * 0.94 and h * 0.18 < py < h * 0.42:
                c = (90, 140, 185) if abs(px - w * 0.88) > 3 and abs(py - h * 0.30) > 3 else (250, 245, 235)
            return tuple(c) + (255,)
        if py < horizon * 0.7:  # sky with a soft sun
            c = mix((120, 185, 235), (205, 230, 245), py / (horizon * 0.7))
            sun = math.hypot(px - w * 0.2, py - h * 0.12)
            if sun < h * 0.08:
                c = mix((255, 245, 200), c, sun / (h * 0.08))
            return tuple(c) + (255,)
        if py < horizon:  # the hedge, rounded bushes along the top
            bump = math.sin(px / 37.0) * 8 + math.sin(px / 13.0) * 3
            if py < horizon * 0.7 + 20 + bump:
                return tuple(mix((120, 185, 235), (205, 230, 245), 1)) + (255,)
            c = mix((70, 140, 60), (40, 95, 40), (py - horizon * 0.7) / (horizon * 0.3))
            if (int(px / 9) + int(py / 7)) % 5 == 0:
                c = mix(c, (110, 175, 80), 0.4)
            return tuple(c) + (255,)
        # The stone paving, in rows of slabs that grow towards the viewer.
        t = (py - horizon) / (h - horizon)
        row = int(t * 8)
        slab = (px + row * 40) % (80 + 40 * t)
        c = mix((200, 190, 170), (165, 150, 130), t)
        if slab < 3 or (t * 8) % 1 < 0.05:
            c = mix(c, (120, 110, 95), 0.6)
        return tuple(c) + (255,)
    return pixel


def bench(s):
    return layered(s, s, [
        (box(s * 0.12, s * 0.55, s * 0.2, s * 0.9), lambda x, y: IRON),
        (box(s * 0.8, s * 0.55, s * 0.88, s * 0.9), lambda x, y: IRON),
        (box(s * 0.08, s * 0.2, s * 0.92, s * 0.3, 6), lit(WOOD_DARK, WOOD_LIGHT, s * 0.08, s * 0.92)),
        (box(s * 0.08, s * 0.34, s * 0.92, s * 0.44, 6), lit(WOOD_DARK, WOOD_LIGHT, s * 0.08, s * 0.92)),
        (box(s * 0.05, s * 0.5, s * 0.95, s * 0.62, 6), vertical(WOOD_LIGHT, WOOD_DARK, s * 0.5, s * 0.62)),
    ])


def flower_bed(s):
    shapes = [(box(s * 0.05, s * 0.6, s * 0.95, s * 0.92, 14), vertical((160, 110, 70), (100, 60, 35), s * 0.6, s * 0.92)),
              (ellipse(s * 0.5, s * 0.6, s * 0.44, s * 0.1), lambda x, y: (90, 60, 40))]
    for i, (fx, fy, col) in enumerate([(0.22, 0.42, (235, 80, 110)), (0.4, 0.34, (250, 200, 60)),
                                       (0.58, 0.4, (170, 100, 220)), (0.76, 0.36, (240, 120, 60)),
                                       (0.32, 0.5, (250, 250, 245)), (0.66, 0.52, (235, 80, 110))]):
        cx, cy = s * fx, s * fy
        shapes.append((box(cx - 2, cy, cx + 2, s * 0.62), lambda x, y: (60, 130, 50)))
        shapes.append((ellipse(cx, cy, s * 0.07, s * 0.06), (lambda c: lambda x, y: c)(col)))
        shapes.append((ellipse(cx, cy, s * 0.025, s * 0.025), lambda x, y: (255, 225, 90)))
    return layered(s, s, shapes)


def fountain(s):
    water = lambda x, y: mix((150, 210, 245), (60, 140, 210), (y / s))  # noqa: E731
    return layered(s, s, [
        (ellipse(s * 0.5, s * 0.8, s * 0.46, s * 0.14), vertical(STONE_LIGHT, STONE_DARK, s * 0.66, s * 0.94)),
        (ellipse(s * 0.5, s * 0.74, s * 0.38, s * 0.08), water),
        (box(s * 0.44, s * 0.35, s * 0.56, s * 0.75, 4), lit(STONE_DARK, STONE_LIGHT, s * 0.44, s * 0.56)),
        (ellipse(s * 0.5, s * 0.36, s * 0.2, s * 0.06), vertical(STONE_LIGHT, STONE_DARK, s * 0.3, s * 0.42)),
        (lambda x, y: abs(x - s * 0.5) < s * 0.03 + (s * 0.36 - y) * 0.0 and s * 0.1 < y < s * 0.34, water),
        (lambda x, y: math.hypot(x - s * 0.5, y - s * 0.1) < s * 0.05, lambda x, y: (220, 240, 255)),
    ])


def lantern(s):
    glow = lambda x, y: mix((255, 240, 170), (250, 180, 60), math.hypot(x - s * 0.5, y - s * 0.5) / (s * 0.2))  # noqa: E731
    return layered(s, s, [
        (box(s * 0.47, s * 0.08, s * 0.53, s * 0.22), lambda x, y: IRON),
        (box(s * 0.3, s * 0.2, s * 0.7, s * 0.28, 4), lambda x, y: IRON),
        (box(s * 0.34, s * 0.28, s * 0.66, s * 0.74, 6), glow),
        (lambda x, y: s * 0.34 <= x <= s * 0.66 and s * 0.28 <= y <= s * 0.74 and
         (abs(x - s * 0.5) < 3 or abs(x - s * 0.34) < 4 or abs(x - s * 0.66) < 4), lambda x, y: IRON),
        (box(s * 0.28, s * 0.74, s * 0.72, s * 0.82, 4), lambda x, y: IRON),
        (box(s * 0.46, s * 0.82, s * 0.54, s * 0.95), lambda x, y: IRON),
    ])


def tea_table(s):
    return layered(s, s, [
        (box(s * 0.2, s * 0.5, s * 0.26, s * 0.92), lambda x, y: WOOD_DARK),
        (box(s * 0.74, s * 0.5, s * 0.8, s * 0.92), lambda x, y: WOOD_DARK),
        (ellipse(s * 0.5, s * 0.5, s * 0.44, s * 0.1), vertical(WOOD_LIGHT, WOOD_DARK, s * 0.4, s * 0.6)),
        (ellipse(s * 0.5, s * 0.48, s * 0.4, s * 0.07), lambda x, y: (250, 245, 235)),
        (box(s * 0.42, s * 0.32, s * 0.58, s * 0.46, 8), lit((40, 120, 150), (110, 200, 220), s * 0.42, s * 0.58)),
        (box(s * 0.56, s * 0.36, s * 0.64, s * 0.38), lambda x, y: (40, 120, 150)),
        (ellipse(s * 0.5, s * 0.3, s * 0.05, s * 0.025), lambda x, y: (40, 120, 150)),
    ])


def awning(s):
    def stripes(x, y):
        red = int(x / (s * 0.1)) % 2 == 0
        base = (220, 70, 70) if red else (250, 245, 235)
        return mix(base, (0, 0, 0), 0.15 * (y / s))
    scallop = lambda x, y: s * 0.5 <= y <= s * 0.58 + abs(math.sin(x / (s * 0.1) * math.pi)) * s * 0.04  # noqa: E731
    return layered(s, s, [
        (box(s * 0.08, s * 0.5, s * 0.12, s * 0.95), lambda x, y: IRON),
        (box(s * 0.88, s * 0.5, s * 0.92, s * 0.95), lambda x, y: IRON),
        (lambda x, y: s * 0.05 <= x <= s * 0.95 and s * 0.18 + (x - s * 0.05) * 0.0 <= y <= s * 0.5, stripes),
        (lambda x, y: s * 0.05 <= x <= s * 0.95 and scallop(x, y), stripes),
        (box(s * 0.04, s * 0.14, s * 0.96, s * 0.2, 3), lambda x, y: IRON),
    ])


def spot(s):
    """Where an item on offer will stand: a soft dashed ring with a plus."""
    c = s / 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = math.hypot(px - c, py - c)
        ang = math.atan2(py - c, px - c)
        ring = abs(d - s * 0.42) < s * 0.035 and int((ang + math.pi) / (math.pi / 10)) % 2 == 0
        plus = (abs(px - c) < s * 0.05 and abs(py - c) < s * 0.2) or (abs(py - c) < s * 0.05 and abs(px - c) < s * 0.2)
        if ring or plus:
            return (255, 255, 255, 220)
        if d < s * 0.4:
            return (255, 255, 255, 60)
        return (0, 0, 0, 0)
    return pixel


def icon(s):
    """The map button's icon: the fountain with a gold sparkle."""
    base = fountain(s)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - s * 0.8, y + 0.5 - s * 0.2)
        spark = (abs(x + 0.5 - s * 0.8) < s * 0.03 or abs(y + 0.5 - s * 0.2) < s * 0.03) and d < s * 0.16
        return (255, 225, 90, 255) if spark else base(x, y)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    icon_out = os.path.join(data, ICON_OUT)
    map_out = os.path.join(data, MAP_OUT)
    os.makedirs(out, exist_ok=True)
    os.makedirs(icon_out, exist_ok=True)
    pictures = {
        "garden_bench.png": (256, 256, bench(256)),
        "flower_bed.png": (256, 256, flower_bed(256)),
        "fountain.png": (256, 256, fountain(256)),
        "lantern.png": (256, 256, lantern(256)),
        "tea_table.png": (256, 256, tea_table(256)),
        "awning.png": (256, 256, awning(256)),
        "spot.png": (128, 128, spot(128)),
        "sign_can.png": (128, 56, panel(128, 56, 26, 4, (120, 200, 90), (60, 150, 50), (35, 95, 30))),
        "sign_cannot.png": (128, 56, panel(128, 56, 26, 4, (190, 185, 180), (140, 135, 130), (90, 85, 80))),
        "lock.png": (64, 72, padlock(64, 72)),
    }
    # The garden in tiles of 256 by 288, as the map's picture is cut.
    whole = background(TILE_W * TILE_COLUMNS, TILE_H * TILE_ROWS)
    for column in range(TILE_COLUMNS):
        for row in range(TILE_ROWS):
            pictures["background_%d_%d.png" % (column, row)] = (
                TILE_W, TILE_H, (lambda c, r: lambda x, y: whole(x + c * TILE_W, y + r * TILE_H))(column, row))
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(out, name), w, h, pixel)
        print("wrote", os.path.relpath(os.path.join(out, name)))
    write_png(os.path.join(map_out, "icon_collectibles.png"), 128, 128, icon(128))
    print("wrote", os.path.relpath(os.path.join(map_out, "icon_collectibles.png")))
    write_png(os.path.join(icon_out, "diamond.png"), 96, 96, diamond(96))
    print("wrote", os.path.relpath(os.path.join(icon_out, "diamond.png")))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
