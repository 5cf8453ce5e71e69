#!/usr/bin/env python3
"""Writes the achievement stage icons the achievements sheet names (its "#icons" column) under
data/Art/Achievements/AchievementsPremium (PNG, RGBA): a medal of bronze, silver or gold by the
stage (the last stage gold), a ribbon behind it, and the achievement's own symbol on a coloured
face. Rerun to remake them."""
import argparse
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402
from make_reward_art import in_polygon, star_points  # noqa: E402

SHEET = os.path.join(HERE, "sheets", "src", "main", "Achievements.csv")
DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("Art", "Achievements", "AchievementsPremium")  # under the data folder
SIZE = 192
SAMPLES = 2  # per axis, for smooth edges

# Rim colours (light, dark) by tier, lowest first.
TIERS = [((236, 170, 118), (140, 78, 38)), ((236, 240, 246), (122, 132, 150)), ((255, 226, 120), (184, 122, 18))]
RIBBONS = [(196, 64, 64), (64, 108, 196), (52, 150, 92)]
CREAM = (255, 250, 236)


# --- Symbols, in face coordinates: u right, v down, the face's radius 1 ---

def _poly(points):
    return lambda u, v: in_polygon(points, u, v)


def _disc(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def _box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def _any(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def _minus(shape, hole):
    return lambda u, v: shape(u, v) and not hole(u, v)


def _ring(cx, cy, r0, r1):
    return _minus(_disc(cx, cy, r1), _disc(cx, cy, r0))


def flag():
    return _any(_box(-0.42, -0.6, -0.3, 0.62), _poly([(-0.3, -0.6), (0.5, -0.36), (-0.3, -0.1)]),
                _box(-0.55, 0.55, -0.17, 0.66))


def star():
    return _poly(star_points(0, 0.04, 0.66, 0.28))


def chevrons():
    def chevron(dy):
        return _poly([(-0.55, 0.1 + dy), (0, -0.35 + dy), (0.55, 0.1 + dy), (0.55, 0.32 + dy), (0, -0.13 + dy),
                      (-0.55, 0.32 + dy)])
    return _any(chevron(-0.22), chevron(0.3))


def sun():
    rays = [_poly([(0.5 * math.cos(a - 0.18), 0.5 * math.sin(a - 0.18)), (0.72 * math.cos(a), 0.72 * math.sin(a)),
                   (0.5 * math.cos(a + 0.18), 0.5 * math.sin(a + 0.18))]) for a in [i * math.pi / 4 for i in range(8)]]
    return _any(_disc(0, 0, 0.36), *rays)


def calendar():
    body = _minus(_box(-0.55, -0.42, 0.55, 0.55), _box(-0.45, -0.14, 0.45, 0.45))
    dots = [_box(-0.36 + 0.27 * i, -0.02 + 0.22 * j, -0.2 + 0.27 * i, 0.14 + 0.22 * j) for i in range(3) for j in range(2)]
    rings = [_box(-0.34, -0.6, -0.24, -0.3), _box(0.24, -0.6, 0.34, -0.3)]
    return _any(body, *dots, *rings)


def coin():
    return _any(_ring(0, 0, 0.46, 0.62), _poly(star_points(0, 0.02, 0.34, 0.15)))


def sparkle():
    big = _poly([(0, -0.68), (0.14, -0.14), (0.68, 0), (0.14, 0.14), (0, 0.68), (-0.14, 0.14), (-0.68, 0), (-0.14, -0.14)])
    small = _poly([(0.46, -0.62), (0.52, -0.46), (0.68, -0.4), (0.52, -0.34), (0.46, -0.18), (0.4, -0.34), (0.24, -0.4),
                   (0.4, -0.46)])
    return _any(big, small)


def bolt():
    return _poly([(0.12, -0.7), (-0.42, 0.08), (-0.04, 0.08), (-0.16, 0.7), (0.42, -0.1), (0.04, -0.1)])


def gem():
    return _poly([(-0.56, -0.18), (-0.3, -0.5), (0.3, -0.5), (0.56, -0.18), (0, 0.6)])


def bag():
    body = _disc(0, 0.18, 0.48)
    knot = _poly([(-0.22, -0.5), (0.22, -0.5), (0.1, -0.26), (-0.1, -0.26)])
    return _any(body, knot)


def target():
    return _any(_ring(0, 0, 0.46, 0.62), _ring(0, 0, 0.2, 0.32), _disc(0, 0, 0.08))


def book():
    left = _poly([(-0.62, -0.38), (-0.06, -0.26), (-0.06, 0.5), (-0.62, 0.38)])
    right = _poly([(0.06, -0.26), (0.62, -0.38), (0.62, 0.38), (0.06, 0.5)])
    return _any(left, right)


def trophy():
    cup = _minus(_poly([(-0.46, -0.55), (0.46, -0.55), (0.34, -0.02), (0.12, 0.14), (-0.12, 0.14), (-0.34, -0.02)]),
                 _box(-0.5, -0.7, 0.5, -0.62))
    handles = _any(_ring(-0.44, -0.3, 0.1, 0.2), _ring(0.44, -0.3, 0.1, 0.2))
    return _any(cup, handles, _box(-0.08, 0.12, 0.08, 0.4), _box(-0.34, 0.4, 0.34, 0.56))


def scroll():
    sheet = _box(-0.4, -0.4, 0.4, 0.42)
    rolls = _any(_disc(-0.44, -0.44, 0.14), _disc(0.44, -0.44, 0.14), _box(-0.44, -0.58, 0.44, -0.3),
                 _disc(-0.44, 0.46, 0.14), _disc(0.44, 0.46, 0.14), _box(-0.44, 0.32, 0.44, 0.6))
    lines = _any(*[_box(-0.26, -0.16 + 0.2 * i, 0.26, -0.08 + 0.2 * i) for i in range(3)])
    return _minus(_any(sheet, rolls), lines)


def clapper():
    board = _box(-0.56, -0.1, 0.56, 0.52)
    top = _poly([(-0.6, -0.2), (0.5, -0.52), (0.56, -0.34), (-0.54, -0.02)])
    stripes = _any(*[_poly([(-0.36 + 0.3 * i, -0.26 - 0.09 * i), (-0.22 + 0.3 * i, -0.3 - 0.09 * i),
                            (-0.28 + 0.3 * i, -0.1 - 0.09 * i), (-0.42 + 0.3 * i, -0.06 - 0.09 * i)]) for i in range(3)])
    return _minus(_any(board, top), stripes)


# Achievement name (the icon file's part before the stage number) -> symbol, face colour.
LOOKS = {
    "first_day": (flag, (64, 140, 200)),
    "star_maker": (star, (236, 120, 40)),
    "winning_streak": (chevrons, (206, 62, 62)),
    "busy_day": (sun, (244, 168, 36)),
    "regular": (calendar, (96, 112, 200)),
    "coin_collector": (coin, (222, 164, 32)),
    "bonus_hunter": (sparkle, (150, 80, 196)),
    "combo_master": (bolt, (46, 150, 196)),
    "gem_finder": (gem, (40, 170, 170)),
    "big_spender": (bag, (176, 104, 56)),
    "overachiever": (target, (200, 60, 96)),
    "quick_learner": (book, (70, 150, 80)),
    "collector": (trophy, (120, 84, 176)),
    "storyteller": (scroll, (150, 96, 60)),
    "film_buff": (clapper, (60, 70, 96)),
    "critter_spotter": (target, (96, 150, 60)),
    "barista": (coin, (120, 76, 44)),
    "happy_guests": (sun, (236, 96, 120)),
    "busy_hands": (bolt, (206, 120, 40)),
    "reward_seeker": (gem, (70, 110, 200)),
    "crown_collector": (trophy, (200, 150, 30)),
    "critter_hunter": (target, (150, 110, 50)),
    "slow_service": (calendar, (120, 120, 140)),
    "cake_carrier": (bag, (210, 110, 150)),
    "table_service": (book, (60, 130, 150)),
    "room_to_grow": (chevrons, (80, 160, 90)),
}


def medal(symbol, face, tier, ribbon):
    """The medal's colour at one point of the picture (x, y in pixels, continuous)."""
    c = SIZE / 2
    outer, inner = SIZE * 0.4, SIZE * 0.31
    light, dark = TIERS[tier]
    cy = c - SIZE * 0.04  # room for the ribbon's tails below

    def color(x, y):
        d = math.hypot(x - c, y - cy)
        if d <= inner:
            u, v = (x - c) / inner, (y - cy) / inner
            shade = 0.82 + 0.25 * (-(u + v) / 2)
            if symbol(u, v):
                return CREAM + (255,)
            # The symbol's soft shadow, down and right.
            if symbol(u - 0.06, v - 0.06):
                return tuple(clamp(ch * shade * 0.62) for ch in face) + (255,)
            return tuple(clamp(ch * shade) for ch in face) + (255,)
        if d <= outer:
            t = (d - inner) / (outer - inner)
            lit = 0.5 + 0.5 * (((c - x) + (cy - y)) / (2 * outer))
            rim = mix(dark, light, max(0.0, min(1.0, lit * (1 - abs(t - 0.45)))))
            return tuple(clamp(ch) for ch in rim) + (255,)
        # Ribbon tails: two bands below the medal, cut in a V at their ends.
        for side in (-1, 1):
            x0 = c + side * SIZE * 0.1
            band = [(x0 - SIZE * 0.09, cy), (x0 + SIZE * 0.09, cy), (x0 + side * SIZE * 0.1 + SIZE * 0.09, SIZE * 0.96),
                    (x0 + side * SIZE * 0.1, SIZE * 0.88), (x0 + side * SIZE * 0.1 - SIZE * 0.09, SIZE * 0.96)]
            if in_polygon(band, x, y):
                return tuple(clamp(ch * (0.85 if side < 0 else 1.0)) for ch in ribbon) + (255,)
        return None

    def pixel(x, y):
        acc = [0.0, 0.0, 0.0, 0.0]
        for i in range(SAMPLES):
            for j in range(SAMPLES):
                got = color(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                if got:
                    for k in range(3):
                        acc[k] += got[k] * got[3] / 255
                    acc[3] += got[3]
        n = SAMPLES * SAMPLES
        a = acc[3] / n
        if a <= 0:
            return (0, 0, 0, 0)
        return (clamp(acc[0] * 255 / acc[3]), clamp(acc[1] * 255 / acc[3]), clamp(acc[2] * 255 / acc[3]), clamp(a))
    return pixel


def icons_of_sheet():
    with open(SHEET, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    column = rows[0].index("#icons")
    for row in rows[1:]:
        names = row[column].split() if len(row) > column else []
        for stage, name in enumerate(names):
            # The last stage is gold, the one before silver, the one before that bronze.
            yield name, max(0, 2 - (len(names) - 1 - stage))


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    for name, tier in icons_of_sheet():
        key = name.rsplit("_", 1)[0]
        symbol, face = LOOKS[key]
        ribbon = RIBBONS[sum(map(ord, key)) % len(RIBBONS)]
        write_png(os.path.join(out, name), SIZE, SIZE, medal(symbol(), face, tier, ribbon))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
