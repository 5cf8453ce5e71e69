#!/usr/bin/env python3
"""Writes the build-path minigame's art: under data/art/minigames/buildpath a stone tile for
each pipe kind facing North (straight: north-south; turning: north and east; three-way: north,
east and west; dead end: north only; empty: no pipe), 128 pixels square, the water tank and
the drain beside the board, and its briefing preview
data/Art/MinigamePreviews/MinigameBuildPath.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "buildpath")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameBuildPath.png")
SIZE = 128

STONE = (214, 196, 164)
STONE_EDGE = (150, 128, 100)
PIPE = (96, 132, 160)
PIPE_LIGHT = (150, 186, 210)
RIM = (58, 72, 92)
WATER = (70, 150, 220)
CREAM = (255, 244, 214, 255)
# Openings of each kind facing North, as (dx, dy) in image axes (y grows downwards).
KINDS = {"plain": [(0, -1), (0, 1)], "turning": [(0, -1), (1, 0)], "threeway": [(0, -1), (1, 0), (-1, 0)],
         "deadend": [(0, -1)], "empty": []}


def pipe_at(u, v, openings, half=0.5):
    """Colour of a pipe kind at tile coordinates u, v in [-1, 1], or None off the pipe."""
    width = 0.26
    for dx, dy in openings:
        # A bar from the centre to the edge in this direction.
        along = u * dx + v * dy
        across = abs(u * dy - v * dx)
        if -width <= along <= 1.0 and across <= width:
            if along > 0.82 and across <= width + 0.06:
                return RIM
            shade = 1.0 - across / width * 0.35
            return PIPE_LIGHT if across < width * 0.3 else tuple(clamp(c * shade) for c in PIPE)
    if openings and math.hypot(u, v) <= width + 0.04:
        return PIPE
    if len(openings) == 1 and math.hypot(u, v) <= 0.38:  # the dead end's cap
        return RIM if math.hypot(u, v) > 0.3 else PIPE
    return None


def tile(openings):
    def pixel(x, y):
        u = (x + 0.5) / SIZE * 2 - 1
        v = (y + 0.5) / SIZE * 2 - 1
        edge = max(abs(u), abs(v))
        if edge > 0.97:
            return STONE_EDGE + (255,)
        c = pipe_at(u, v, openings)
        if c:
            return c + (255,)
        light = 1.0 - 0.06 * (u + v)
        return tuple(clamp(s * light) for s in STONE) + (255,)
    return pixel


def tank(x, y):
    u = (x + 0.5) / 96 * 2 - 1
    v = (y + 0.5) / 128 * 2 - 1
    if abs(u) <= 0.8 and abs(v) <= 0.9:
        rim = abs(u) > 0.7 or abs(v) > 0.8
        return (RIM if rim else (WATER if v > -0.4 else (200, 224, 240))) + (255,)
    if u > 0.8 and abs(v - 0.25) < 0.2:  # the outlet towards the board
        return PIPE + (255,)
    return (0, 0, 0, 0)


def drain(x, y):
    u = (x + 0.5) / 96 * 2 - 1
    v = (y + 0.5) / 96 * 2 - 1
    d = math.hypot(u, v)
    if d <= 0.85:
        ring = d > 0.7 or (abs(u) < 0.08 or abs(v) < 0.08)
        return (RIM if ring else (40, 48, 60)) + (255,)
    return (0, 0, 0, 0)


def preview(x, y):
    # Three tiles of a finished run with water in them, and the tank's blue on the left.
    cells = [("plain", 1, 110), ("threeway", 0, 210), ("plain", 1, 310)]
    for kind, turns, cx in cells:
        u = (x - cx) / 48.0
        v = (y - 150) / 48.0
        if abs(u) <= 1 and abs(v) <= 1:
            openings = KINDS[kind]
            for _ in range(turns):  # quarter turns clockwise
                openings = [(-dy, dx) for dx, dy in openings]
            c = pipe_at(u, v, openings)
            if c and c != RIM:
                return WATER + (255,)
            if c:
                return c + (255,)
            return (STONE_EDGE if max(abs(u), abs(v)) > 0.96 else STONE) + (255,)
    if 20 <= x <= 58 and 110 <= y <= 190:
        return WATER + (255,)
    return CREAM


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    for name, openings in KINDS.items():
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, tile(openings))
    write_png(os.path.join(folder, "tank.png"), 96, 128, tank)
    write_png(os.path.join(folder, "drain.png"), 96, 96, drain)
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write_png(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
