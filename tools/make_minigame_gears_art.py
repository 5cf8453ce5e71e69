#!/usr/bin/env python3
"""Writes the gears minigame's art: under data/art/minigames/gears a brass gear with eight teeth
and a dark hub (128 pixels square; the scene sizes and tints it), the dashed ring of a free
place (96 pixels) and the starting gear's crank, and its briefing preview
data/Art/MinigamePreviews/MinigameGears.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "gears")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameGears.png")
SIZE = 128
TEETH = 8

BRASS = (226, 178, 82)
SHADE = (160, 112, 44)
INK = (58, 44, 40)
CREAM = (255, 244, 214, 255)


def gear_shape(dx, dy, r, teeth=TEETH):
    """Coverage (0..1) and shade of a gear of outer radius r at an offset from its centre."""
    d = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    # Square-ish teeth: the rim lies at 78 % of the radius, the teeth reach the radius.
    tooth = 0.5 + 0.5 * math.cos(teeth * a)
    edge = r * (0.78 + 0.22 * min(1.0, max(0.0, (tooth - 0.35) * 4)))
    cover = max(0.0, min(1.0, edge - d + 0.5))
    hub = r * 0.24
    hole = max(0.0, min(1.0, d - hub * 0.55 + 0.5))
    cover *= hole
    # Light from the upper left, a darker ring inside the rim and round the hub.
    light = 0.85 + 0.25 * (-dx - dy) / (r * 1.4)
    ring = abs(d - r * 0.62) < r * 0.05 or abs(d - hub) < r * 0.05
    return cover, light, ring


def gear(x, y):
    r = SIZE / 2
    cover, light, ring = gear_shape(x + 0.5 - r, y + 0.5 - r, r - 1)
    base = SHADE if ring else BRASS
    c = tuple(clamp(v * light) for v in base)
    return c + (clamp(cover * 255),)


def place(x, y):
    r = 48
    d = math.hypot(x + 0.5 - r, y + 0.5 - r)
    a = math.atan2(y + 0.5 - r, x + 0.5 - r)
    dash = math.cos(16 * a) > -0.2
    on = max(0.0, min(1.0, 3.5 - abs(d - (r - 5))))
    fill = 0.18 if d < r - 5 else 0
    alpha = on * 235 if dash else 0
    return INK + (clamp(max(alpha, fill * 255)),)


def crank(x, y):
    # A red handle on the starting gear's hub: this one turns the rest.
    r = 32
    d = math.hypot(x + 0.5 - r, y + 0.5 - r)
    c = (214, 72, 60) if d < r - 4 else INK
    return c + (clamp((r - d) * 255),)


def preview(x, y):
    gears = [(90, 160, 62, 0.0), (200, 160, 50, 0.4), (298, 160, 50, 0.0)]
    for cx, cy, r, turn in gears:
        dx, dy = x - cx, y - cy
        a = math.atan2(dy, dx) + turn
        d = math.hypot(dx, dy)
        cover, light, ring = gear_shape(d * math.cos(a), d * math.sin(a), r)
        if cover > 0.5:
            base = SHADE if ring else BRASS
            return tuple(clamp(v * light) for v in base) + (255,)
    if math.hypot(x - 370, y - 70) < 28:  # the play pad
        inside = (x - 360) > 0 and abs(y - 70) < (x - 360) * 0.0 + 14 - (x - 360) * 0.6
        return (111, 191, 90, 255) if not inside else (255, 255, 255, 255)
    return CREAM


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "gear.png"), SIZE, SIZE, gear)
    write_png(os.path.join(folder, "place.png"), 96, 96, place)
    write_png(os.path.join(folder, "crank.png"), 64, 64, crank)
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write_png(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
