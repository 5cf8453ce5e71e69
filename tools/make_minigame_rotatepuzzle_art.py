#!/usr/bin/env python3
"""Writes the rotate-puzzle minigame's art: under data/art/minigames/rotatepuzzle the six tiles
(tile_<column>_<row>.png, 128 pixels square, row 0 at the top) of one picture, a café's cup of
coffee with a heart, steam and a croissant under a striped awning, so that each tile shows
which way is up; and its briefing preview data/Art/MinigamePreviews/MinigameRotatePuzzle.png
(426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "rotatepuzzle")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameRotatePuzzle.png")
TILE = 128
COLUMNS, ROWS = 3, 2
W, H = TILE * COLUMNS, TILE * ROWS

CUP = (214, 72, 60)
SAUCER = (250, 248, 240)
COFFEE = (112, 70, 40)
CRUST = (222, 156, 70)
INK = (58, 44, 40)


def picture(x, y):
    """The whole picture at a pixel of the W x H canvas (y down)."""
    # Awning: red and cream stripes along the top with a scalloped edge.
    if y < 46 + 8 * math.cos(x / 64 * math.pi * 2) ** 2:
        return (214, 72, 60) if (x // 32) % 2 == 0 else (255, 244, 214)
    # Steam: three wavy lines rising from the cup.
    for sx in (170, 195, 220):
        wave = sx + 8 * math.sin((y - 60) / 14.0)
        if 64 <= y <= 120 and abs(x - wave) < 3.5:
            return (236, 236, 236)
    # Saucer, cup body, handle, coffee top.
    if abs(y - 214) < 9 and abs(x - 195) < 92:
        return SAUCER if y < 219 else (200, 196, 188)
    if 150 <= y <= 206 and abs(x - 195) < 58 - (y - 150) * 0.35:
        heart = (x - 195) / 15.0, (182 - y) / 15.0
        hx, hy = heart
        if (hx * hx + (hy - abs(hx) ** 0.7 * 0.8) ** 2) < 0.9:
            return (255, 244, 214)
        return CUP
    if abs(math.hypot(x - 262, y - 172) - 17) < 5 and x > 250:
        return CUP
    if 132 <= y < 150 and abs(x - 195) < 58 and ((x - 195) / 58.0) ** 2 + ((y - 141) / 9.0) ** 2 < 1:
        return COFFEE
    # A croissant on its plate at the lower left.
    d = math.hypot(x - 66, y - 206)
    if 18 < d < 40 and y < 214:
        bands = int((math.atan2(y - 206, x - 66) + math.pi) / 0.45) % 2
        return CRUST if bands else (196, 124, 48)
    if abs(y - 218) < 5 and abs(x - 66) < 50:
        return SAUCER
    # The wall: light at the top, darker at the table, a table line across.
    if y > 226:
        return (150, 104, 70)
    t = (y - 46) / 180.0
    return (clamp(255 - 30 * t), clamp(236 - 40 * t), clamp(200 - 50 * t))


def tile(col, row):
    def pixel(x, y):
        if x < 2 or y < 2 or x >= TILE - 2 or y >= TILE - 2:
            return INK + (255,)
        return picture(col * TILE + x, row * TILE + y) + (255,)
    return pixel


def preview(x, y):
    # The picture with its right-hand tile still turned a quarter.
    u, v = x - (426 - W) // 2, y - (300 - H) // 2
    if not (0 <= u < W and 0 <= v < H):
        return (255, 244, 214, 255)
    if u >= 2 * TILE and v < TILE:
        lu, lv = u - 2 * TILE, v
        u, v = 2 * TILE + lv, TILE - 1 - lu
    return picture(u, v) + (255,)


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    for col in range(COLUMNS):
        for row in range(ROWS):
            write_png(os.path.join(folder, "tile_%d_%d.png" % (col, row)), TILE, TILE, tile(col, row))
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write_png(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
