#!/usr/bin/env python3
"""Writes the aim minigame's art under data/art/minigames/aim: the four shot items (a coffee
bean, a milk drop, a sugar cube, a lemon slice; 64 pixels square), a holder's ring, the gun,
the turning circle and the board; and its briefing preview
data/Art/MinigamePreviews/MinigameAim.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "aim")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameAim.png")
SIZE = 64
CREAM = (255, 244, 214, 255)
BROWN = (122, 72, 40)
CLEAR = (0, 0, 0, 0)


def disc(cx, cy, r, x, y):
    return clamp((r - math.hypot(x + 0.5 - cx, y + 0.5 - cy)) * 255)


def bean(x, y):
    # An upright ellipse with its pale seam.
    u, v = (x + 0.5 - 32) / 20, (y + 0.5 - 32) / 28
    a = clamp((1 - math.hypot(u, v)) * 28 * 255)
    seam = abs(u - 0.25 * math.sin(v * 3)) < 0.12 and abs(v) < 0.8
    c = (214, 170, 120) if seam else BROWN
    return c + (a,) if a else CLEAR


def milk(x, y):
    # A drop: a disc below, narrowing to a point above.
    cx, cy, r = 32, 40, 18
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    inside = d <= r or (y + 0.5 < cy and abs(x + 0.5 - cx) <= r * (y + 0.5 - 6) / (cy - 6))
    if not inside:
        return CLEAR
    edge = d > r - 3 and y + 0.5 >= cy
    return (120, 170, 230, 255) if edge else (250, 252, 255, 255)


def sugar(x, y):
    if 12 <= x < 52 and 12 <= y < 52:
        edge = x < 15 or x >= 49 or y < 15 or y >= 49
        return (236, 150, 190, 255) if edge else (255, 236, 246, 255)
    return CLEAR


def lemon(x, y):
    a = disc(32, 32, 26, x, y)
    if not a:
        return CLEAR
    d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
    spoke = abs(math.sin(math.atan2(y + 0.5 - 32, x + 0.5 - 32) * 4)) < 0.12
    c = (240, 200, 60) if d > 22 or spoke else (252, 236, 130)
    return c + (a,)


ITEMS = {"bean": bean, "milk": milk, "sugar": sugar, "lemon": lemon}


def ring(size, width, color):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        a = clamp((width / 2 - abs(d - (r - width / 2 - 1))) * 255)
        return color + (a,)
    return pixel


def holder(x, y):
    r = 64
    d = math.hypot(x + 0.5 - r, y + 0.5 - r)
    if d > r - 1:
        return CLEAR
    if d > r - 8:
        return BROWN + (255,)
    return (255, 250, 236, 235)


def gun(x, y):
    # A round base with the barrel pointing up.
    base = disc(48, 58, 30, x, y)
    barrel = 255 if 38 <= x < 58 and 4 <= y < 50 else 0
    a = max(base, barrel)
    return (90, 96, 110, a) if a else CLEAR


def preview(x, y):
    if math.hypot(x - 213, y - 160) < 100 and math.hypot(x - 213, y - 160) > 92:
        return BROWN + (255,)
    for i, item in enumerate(("bean", "milk", "sugar")):
        a = math.radians(90 + 120 * i)
        hx, hy = 213 + 96 * math.cos(a), 160 - 96 * math.sin(a)
        if math.hypot(x - hx, y - hy) < 30:
            return ITEMS[item](int((x - hx) + 32), int((y - hy) + 32)) if abs(x - hx) < 32 and abs(y - hy) < 32 \
                and ITEMS[item](int((x - hx) + 32), int((y - hy) + 32))[3] else (255, 250, 236, 255)
    if 205 <= x < 221 and 120 <= y < 165:
        return (90, 96, 110, 255)
    if math.hypot(x - 213, y - 170) < 18:
        return (90, 96, 110, 255)
    return CREAM


def main(argv):
    data = argv[argv.index("--data") + 1] if "--data" in argv else DATA
    folder = os.path.join(data, OUT)
    os.makedirs(folder, exist_ok=True)
    for name, pixel in ITEMS.items():
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, pixel)
    write_png(os.path.join(folder, "holder.png"), 128, 128, holder)
    write_png(os.path.join(folder, "gun.png"), 96, 96, gun)
    write_png(os.path.join(folder, "circle.png"), 512, 512, ring(512, 10, BROWN))
    os.makedirs(os.path.dirname(os.path.join(data, PREVIEW)), exist_ok=True)
    write_png(os.path.join(data, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
