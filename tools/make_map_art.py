#!/usr/bin/python3
"""Writes the world map's pictures under data/art/map (PNG, RGBA); rerun to remake them:

- episode_1_<column>_<row>.png: the episode's island in tiles (tools/map_layout.py): meadows, a river to the sea, sandy paths between the
  café (1), the orchard (2), the arena (3) and the workshop (4), trees and hills; the sea round it is left clear;
- sea_<chapter>.png: the sea under the island, one seamless tile per chapter of the Navbars sheet (SEAS): the morning's blue, the
  arena's afternoon in green and gold, the harbour's festival evening with lantern light on the water;
- marker_pin.png, marker_lock.png, marker_flag.png, marker_glow.png, marker_done.png: the marker's
  looks (pin, padlock, flag of the current place, glow, completed seal);
- place_1.png .. place_5.png: each place's building, shown on the map and in the bar's panel;
- map_button.png and icon_home.png, icon_settings.png, icon_journal.png, icon_levels.png: the
  round map-menu button and its pictograms.

Uses the drawing helpers of make_bundle_art; run it with /usr/bin/python3.
"""
import argparse
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import mix  # noqa: E402
from make_bundle_art import Canvas, ellipse, lit, rounded_box, shadow  # noqa: E402
from map_layout import CHAPTERS, COLUMNS, H, PLACES, ROWS, W  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "map")  # under the data folder


def octave(fx, fy, corner):
    """One octave of value noise at (fx, fy): the four corners' values, eased between."""
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * tx
    b = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * tx
    return a + (b - a) * ty


def noise(x, y, seed):
    """Smooth value noise in 0..1, two octaves."""
    def corner(ix, iy):
        return random.Random(ix * 7919 + iy * 104729 + seed).random()
    return 0.65 * octave(x / 90, y / 90, corner) + 0.35 * octave(x / 31, y / 31, corner)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / max(1e-6, dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polyline(points, width):
    """A soft band along the points: distance to the line minus the half width."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    box = (min(xs) - width - 4, min(ys) - width - 4, max(xs) + width + 4, max(ys) + width + 4)

    def d(x, y):
        return min(segment_distance(x, y, *points[i], *points[i + 1]) for i in range(len(points) - 1)) - width / 2
    return d, box


def curve(a, b, bend, steps=12):
    """Points on a gentle arc from a to b, bent sideways by bend pixels."""
    (ax, ay), (bx, by) = a, b
    nx, ny = -(by - ay), bx - ax
    length = max(1.0, math.hypot(nx, ny))
    nx, ny = nx / length * bend, ny / length * bend
    return [(ax + (bx - ax) * t + nx * math.sin(math.pi * t), ay + (by - ay) * t + ny * math.sin(math.pi * t))
            for t in (i / steps for i in range(steps + 1))]


def tree(c, x, y, size, kind):
    shadow(c, x + size * 0.3, y + size * 0.55, size * 0.8, size * 0.3)
    d, box = rounded_box(x, y + size * 0.35, size * 0.12, size * 0.35, 2)
    c.shape(d, box, lambda px, py: (112, 74, 44))
    if kind == "pine":
        for i, k in enumerate((1.0, 0.8, 0.6)):
            top = y - size * (0.2 + 0.45 * i)

            def tri(px, py, top=top, k=k):
                half = (py - top) * 0.75 * k
                return max(abs(px - x) - half, top - py, py - (top + size * 0.7 * k))
            c.shape(tri, (x - size, top - 2, x + size, top + size), lit(None, (74, 150, 84), (38, 98, 58), top, top + size * 0.7))
    else:
        for dx, dy, r in ((-0.3, 0.05, 0.45), (0.3, 0.05, 0.45), (0, -0.3, 0.55)):
            d, box = ellipse(x + dx * size, y + dy * size, r * size, r * size)
            c.shape(d, box, lit(None, (108, 184, 82), (56, 130, 60), y - size * 0.8, y + size * 0.5))
        if kind == "apple":
            for dx, dy in ((-0.35, 0.0), (0.2, -0.35), (0.35, 0.1), (-0.05, 0.15)):
                d, box = ellipse(x + dx * size, y + dy * size, size * 0.09, size * 0.09)
                c.shape(d, box, lambda px, py: (220, 52, 48))


# Each chapter's sea: its light and deep colours and the glints on it (colour with alpha, or None).
SEAS = {
    "ch1": ((84, 170, 214), (48, 122, 186), (230, 244, 255, 150)),
    "ch2": ((96, 182, 176), (40, 118, 138), (255, 226, 140, 170)),
    "ch3": ((58, 74, 140), (28, 34, 86), (255, 196, 96, 200)),
}
SEA_TILE = 128


def sea(chapter):
    """One tile of a chapter's sea that repeats without a seam: its noise wraps at the tile's edge."""
    light, deep, glint = SEAS[chapter]
    n = SEA_TILE
    seed = sorted(SEAS).index(chapter) * 31 + 9

    def wrapped(x, y, cell):
        k = n // cell

        def corner(ix, iy):
            return random.Random((ix % k) * 7919 + (iy % k) * 104729 + seed + cell).random()
        return octave(x / cell, y / cell, corner)
    c = Canvas(n, n)
    c.shape(lambda x, y: -1, (0, 0, n, n), lambda x, y: mix(light, deep, 0.65 * wrapped(x, y, 64) + 0.35 * wrapped(x, y, 16)))
    rng = random.Random(seed)
    for _ in range(6):
        x, y = rng.uniform(12, n - 12), rng.uniform(6, n - 6)
        d, box = rounded_box(x, y, 9, 1.5, 1.5)
        c.shape(d, box, lambda px, py: glint)
    return c


def episode_map():
    c = Canvas(W, H)
    coast = lambda x, y: 60 + 55 * noise(x, y, 3)  # noqa: E731

    def ground(x, y):
        n = noise(x, y, 1)
        grass = mix((126, 196, 96), (92, 164, 76), n)
        return mix(grass, (150, 206, 110), max(0.0, 0.4 - y / H))
    # The island with a sandy shore; the sea is the chapter's, under the tiles.

    def island(x, y):
        ex = (x - W / 2) / (W / 2 - 40)
        ey = (y - H / 2) / (H / 2 - 30)
        return (math.hypot(ex, ey) - 1) * 220 + coast(x, y) - 80
    c.shape(lambda x, y: island(x, y) - 14, (0, 0, W, H), lambda x, y: (238, 220, 164), soft=3)
    c.shape(island, (0, 0, W, H), ground, soft=3)
    # Hills with a lit side.
    for hx, hy, r in ((170, 190, 60), (560, 110, 90), (860, 420, 55), (760, 490, 45)):
        d, box = ellipse(hx, hy, r, r * 0.55)
        c.shape(d, box, lambda x, y, hx=hx, hy=hy, r=r: mix((160, 212, 120), (96, 150, 74), max(0.0, min(1.0, (x - hx) / r * 0.5 + 0.5))))
    # The river from the hills to the sea, and the small lake it passes.
    river = [(560, 130), (540, 220), (585, 300), (560, 390), (600, 470), (590, 560)]
    d, box = polyline(river, 30)
    c.shape(d, box, lambda x, y: (222, 206, 150), soft=2)
    d, box = polyline(river, 22)
    c.shape(d, box, lambda x, y: mix((110, 190, 230), (70, 150, 210), noise(x, y, 5)), soft=2)
    d, box = ellipse(320, 250, 60, 32)
    c.shape(d, box, lambda x, y: mix((120, 200, 236), (76, 156, 212), (y - 218) / 64), soft=2)
    # Sandy paths from place to place, with a bridge where they cross the river.
    order = [PLACES[1], PLACES[2], PLACES[3], PLACES[4]]
    for i, bend in ((0, 40), (1, -50), (2, 35)):
        pts = curve(order[i], order[i + 1], bend)
        d, box = polyline(pts, 20)
        c.shape(d, box, lambda x, y: (176, 136, 84), soft=2)
        d, box = polyline(pts, 14)
        c.shape(d, box, lambda x, y: mix((236, 206, 146), (214, 180, 120), noise(x, y, 7)), soft=2)
    for bx, by in ((556, 248), (583, 318)):
        d, box = rounded_box(bx, by, 30, 10, 3)
        c.shape(d, box, lit(None, (176, 118, 70), (126, 80, 46), by - 10, by + 10))
    # Trees: an orchard's apple trees round place 2, pines by the hills, round trees elsewhere.
    rng = random.Random(17)
    spots = []
    for _ in range(70):
        x, y = rng.uniform(60, W - 60), rng.uniform(60, H - 50)
        if island(x, y) > -30:
            continue
        if any(math.hypot(x - px, y - py) < 75 for px, py in PLACES.values()):
            continue
        if min(segment_distance(x, y, *river[i], *river[i + 1]) for i in range(len(river) - 1)) < 35:
            continue
        if math.hypot((x - 320) / 60, (y - 250) / 32) < 1.4:
            continue
        spots.append((x, y))
    for x, y in sorted(spots, key=lambda p: p[1]):
        near_orchard = math.hypot(x - PLACES[2][0], y - PLACES[2][1]) < 170
        kind = "apple" if near_orchard else ("pine" if y < 220 else "round")
        tree(c, x, y, rng.uniform(14, 22), kind)
    return c


def place(number):
    """Each place's building on a patch of ground, 160 x 140."""
    w, h = 160, 140
    c = Canvas(w, h)
    shadow(c, w / 2 + 6, h - 24, 66, 14)
    if number == 1:  # the café: a cosy house with a striped awning
        d, box = rounded_box(80, 78, 52, 36, 4)
        c.shape(d, box, lit(None, (250, 226, 196), (220, 184, 150), 42, 114))
        roof = lambda x, y: max(abs(x - 80) * 1.3 - (y - 8) * 1.6, y - 48)  # noqa: E731
        c.shape(roof, (20, 10, 140, 50), lit(None, (214, 84, 70), (160, 52, 46), 10, 48))
        for i in range(6):
            d, box = rounded_box(38 + i * 17, 60, 8, 8, 2)
            c.shape(d, box, lambda x, y, i=i: (226, 70, 64) if i % 2 == 0 else (250, 244, 232))
        d, box = rounded_box(80, 98, 12, 16, 3)
        c.shape(d, box, lit(None, (150, 92, 56), (104, 60, 34), 82, 114))
        for wx in (48, 112):
            d, box = rounded_box(wx, 88, 11, 10, 2)
            c.shape(d, box, lit(None, (200, 236, 250), (140, 190, 214), 78, 98))
        d, box = ellipse(80, 36, 11, 9)  # a cup on the sign
        c.shape(d, box, lambda x, y: (250, 240, 220))
    elif number == 2:  # the orchard: a barn among apple trees
        d, box = rounded_box(80, 82, 40, 32, 3)
        c.shape(d, box, lit(None, (200, 72, 56), (150, 46, 38), 50, 114))
        roof = lambda x, y: max(abs(x - 80) * 1.2 - (y - 18) * 1.6, y - 54)  # noqa: E731
        c.shape(roof, (30, 20, 130, 56), lit(None, (120, 84, 60), (84, 56, 40), 20, 54))
        d, box = rounded_box(80, 96, 14, 18, 2)
        c.shape(d, box, lambda x, y: (250, 240, 220))
        c.shape(lambda x, y: min(abs((x - 80) - (y - 96)), abs((x - 80) + (y - 96))) - 2, (66, 78, 94, 114),
                lambda x, y: (200, 72, 56))
        tree(c, 24, 90, 20, "apple")
        tree(c, 136, 92, 20, "apple")
    elif number == 3:  # the arena: a round stadium with banners
        d, box = ellipse(80, 84, 62, 34)
        c.shape(d, box, lit(None, (236, 206, 160), (184, 150, 110), 50, 118))
        d, box = ellipse(80, 80, 46, 22)
        c.shape(d, box, lambda x, y: (104, 176, 84))
        d, box = ellipse(80, 80, 30, 13)
        c.shape(lambda x, y: abs(d(x, y)) - 1.5, box, lambda x, y: (250, 250, 250))
        for i, colour in enumerate(((226, 70, 64), (64, 120, 220), (250, 196, 60), (96, 180, 90))):
            x = 30 + i * 33
            d, box = rounded_box(x, 40, 1.5, 18, 1)
            c.shape(d, box, lambda px, py: (90, 70, 56))
            flag = lambda px, py, x=x: max(px - (x + 16) + (py - 26) * 0.0, x - px, abs(py - 29) - 6 + (px - x) * 0.3)  # noqa: E731
            c.shape(flag, (x, 20, x + 18, 38), lambda px, py, colour=colour: colour)
    elif number == 5:  # the harbour: a wooden pier with a moored boat and a lighthouse
        c.shape(lambda x, y: -1, (6, 96, 154, 130), lambda x, y: mix((84, 170, 214), (48, 122, 186), (y - 96) / 34))
        d, box = rounded_box(62, 98, 48, 8, 2)
        c.shape(d, box, lit(None, (196, 150, 100), (140, 96, 58), 90, 106))
        for px in (22, 52, 82, 108):
            d, box = rounded_box(px, 112, 3, 10, 1)
            c.shape(d, box, lambda x, y: (110, 70, 40))
        hull = lambda x, y: max(abs(x - 120) - 26 + (y - 108) * 0.8, 104 - y, y - 122)  # noqa: E731
        c.shape(hull, (90, 100, 150, 124), lit(None, (226, 80, 64), (160, 50, 40), 104, 122))
        d, box = rounded_box(120, 86, 1.5, 20, 1)
        c.shape(d, box, lambda x, y: (110, 70, 40))
        sail = lambda x, y: max(122 - x, (x - 122) * 0.9 - (y - 68), y - 100)  # noqa: E731
        c.shape(sail, (122, 66, 150, 100), lambda x, y: (250, 244, 232))
        tower = lambda x, y: max(abs(x - 40) - 10 + (y - 30) * 0.08, 30 - y, y - 92)  # noqa: E731
        c.shape(tower, (24, 28, 56, 92), lambda x, y: (226, 70, 64) if int((y - 30) // 12) % 2 == 0 else (250, 244, 232))
        d, box = rounded_box(40, 24, 9, 7, 2)
        c.shape(d, box, lambda x, y: (250, 220, 110))
        roof = lambda x, y: max(abs(x - 40) * 1.2 - (y - 8), y - 18)  # noqa: E731
        c.shape(roof, (26, 6, 54, 20), lambda x, y: (80, 84, 100))
    else:  # the workshop: a timber hall with a cog on the gable
        d, box = rounded_box(80, 82, 50, 32, 3)
        c.shape(d, box, lit(None, (176, 128, 84), (130, 90, 56), 50, 114))
        for i in range(7):
            d, box = rounded_box(36 + i * 14.5, 82, 1, 30, 0.5)
            c.shape(d, box, lambda x, y: (120, 84, 52))
        roof = lambda x, y: max(abs(x - 80) * 1.2 - (y - 12) * 1.5, y - 54)  # noqa: E731
        c.shape(roof, (20, 14, 140, 54), lit(None, (96, 110, 130), (66, 76, 94), 14, 52))
        d, box = rounded_box(80, 98, 16, 16, 2)
        c.shape(d, box, lit(None, (86, 96, 110), (60, 66, 78), 82, 114))

        def cog(x, y):
            r = math.hypot(x - 80, y - 36)
            teeth = 9 + 2.5 * (1 if math.cos(8 * math.atan2(y - 36, x - 80)) > 0 else 0)
            return max(r - teeth, 4 - r)
        c.shape(cog, (64, 20, 96, 52), lambda x, y: (250, 206, 80))
    return c


def pin():
    """The marker's pin: a round badge on a point, lit from the top."""
    c = Canvas(96, 120)
    shadow(c, 52, 112, 22, 6)
    drop = lambda x, y: min(math.hypot(x - 48, y - 44) - 40, max(abs(x - 48) * 1.2 + (y - 110), 70 - y))  # noqa: E731
    c.shape(drop, (0, 0, 96, 116), lit(None, (255, 120, 90), (200, 60, 50), 4, 110))
    d, box = ellipse(48, 44, 30, 30)
    c.shape(d, box, lambda x, y: (255, 248, 236))
    d, box = ellipse(38, 28, 12, 7)
    c.shape(d, box, lambda x, y: (255, 255, 255, 120), soft=3)
    return c


def padlock():
    c = Canvas(96, 110)
    shadow(c, 50, 104, 28, 6)
    c.shape(lambda x, y: abs(math.hypot(x - 48, y - 42) - 22) - 6 if y < 48 else 99, (14, 10, 82, 52),
            lit(None, (210, 214, 224), (140, 146, 160), 14, 50))
    d, box = rounded_box(48, 70, 34, 28, 7)
    c.shape(d, box, lit(None, (250, 204, 80), (206, 146, 40), 42, 98))
    d, box = ellipse(48, 66, 7, 7)
    c.shape(d, box, lambda x, y: (90, 60, 24))
    d, box = rounded_box(48, 78, 3, 10, 2)
    c.shape(d, box, lambda x, y: (90, 60, 24))
    return c


def flag():
    c = Canvas(80, 110)
    shadow(c, 30, 104, 18, 5)
    d, box = rounded_box(20, 58, 3, 50, 2)
    c.shape(d, box, lit(None, (150, 112, 80), (100, 72, 50), 8, 108))

    def cloth(x, y):
        wave = 4 * math.sin((x - 23) / 12 * math.pi)
        return max(23 - x, x - 74, abs(y - 30 - wave) - 18)
    c.shape(cloth, (20, 6, 78, 56), lit(None, (90, 200, 110), (40, 150, 80), 10, 50))
    d, box = ellipse(48, 30, 9, 9)
    c.shape(d, box, lambda x, y: (255, 236, 120))
    return c


def glow():
    c = Canvas(160, 160)
    c.shape(lambda x, y: math.hypot(x - 80, y - 80) - 78, (0, 0, 160, 160),
            lambda x, y: (255, 236, 150, int(200 * max(0.0, 1 - math.hypot(x - 80, y - 80) / 78))))
    return c


def done_seal():
    """The completed seal: a gold rosette with a check."""
    c = Canvas(72, 72)

    def rosette(x, y):
        a = math.atan2(y - 36, x - 36)
        return math.hypot(x - 36, y - 36) - (30 + 3 * math.cos(10 * a))
    c.shape(rosette, (0, 0, 72, 72), lit(None, (255, 214, 90), (214, 150, 40), 4, 68))
    check = [(22, 37), (32, 47), (51, 26)]
    d = lambda x, y: min(segment_distance(x, y, *check[0], *check[1]), segment_distance(x, y, *check[1], *check[2])) - 4  # noqa: E731
    c.shape(d, (14, 18, 58, 54), lambda x, y: (255, 255, 255))
    return c


def map_button():
    c = Canvas(128, 128)
    shadow(c, 66, 118, 44, 8)
    d, box = ellipse(64, 60, 56, 56)
    c.shape(d, box, lit(None, (108, 176, 236), (50, 110, 190), 4, 116))
    d, box = ellipse(64, 60, 48, 48)
    c.shape(lambda x, y: abs(d(x, y)) - 2, box, lambda x, y: (255, 255, 255, 110))
    d, box = ellipse(50, 36, 20, 10)
    c.shape(d, box, lambda x, y: (255, 255, 255, 90), soft=4)
    return c


def icon(kind):
    """A white pictogram for the round map-menu buttons."""
    c = Canvas(96, 96)
    white = lambda x, y: (255, 255, 255)  # noqa: E731
    if kind == "home":
        c.shape(lambda x, y: max(abs(x - 48) - (y - 12) * 1.1, y - 46), (6, 8, 90, 48), white)
        d, box = rounded_box(48, 62, 26, 20, 3)
        c.shape(d, box, white)
        d, box = rounded_box(48, 70, 8, 13, 2)
        c.shape(d, box, lambda x, y: (60, 120, 200))
    elif kind == "settings":
        def gear(x, y):
            r = math.hypot(x - 48, y - 48)
            a = math.atan2(y - 48, x - 48)
            teeth = 30 + (7 if math.cos(8 * a) > 0.2 else 0)
            return max(r - teeth, 12 - r)
        c.shape(gear, (4, 4, 92, 92), white)
    elif kind == "levels":
        # A numbered list: a badge and a line for each level.
        for i in range(3):
            y = 26 + i * 22
            d, box = ellipse(24, y, 9, 9)
            c.shape(d, box, white)
            d, box = rounded_box(58, y, 24, 5, 3)
            c.shape(d, box, white)
    else:  # journal: an open book
        for side in (-1, 1):
            page = lambda x, y, side=side: max(abs(x - 48 - side * 19) - 19, abs(y - 50 - abs(x - 48) * 0.12) - 26)  # noqa: E731
            c.shape(page, (4, 14, 92, 90), white)
        for i in range(3):
            for side in (-1, 1):
                d, box = rounded_box(48 + side * 19, 36 + i * 12, 12, 1.5, 1)
                c.shape(d, box, lambda x, y: (60, 120, 200))
    return c


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    picture = episode_map()
    tw, th = W // COLUMNS, H // ROWS
    for column in range(COLUMNS):
        for row in range(ROWS):
            tile = Canvas(tw, th)
            tile.px = [line[column * tw:(column + 1) * tw] for line in picture.px[row * th:(row + 1) * th]]
            tile.save(os.path.join(out, "episode_1_%d_%d.png" % (column, row)))
    for chapter in CHAPTERS:
        sea(chapter).save(os.path.join(out, "sea_%s.png" % chapter))
    for n in PLACES:
        place(n).save(os.path.join(out, "place_%d.png" % n))
    pin().save(os.path.join(out, "marker_pin.png"))
    padlock().save(os.path.join(out, "marker_lock.png"))
    flag().save(os.path.join(out, "marker_flag.png"))
    glow().save(os.path.join(out, "marker_glow.png"))
    done_seal().save(os.path.join(out, "marker_done.png"))
    map_button().save(os.path.join(out, "map_button.png"))
    for kind in ("home", "settings", "journal", "levels"):
        icon(kind).save(os.path.join(out, "icon_%s.png" % kind))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
