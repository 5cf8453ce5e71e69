#!/usr/bin/env python3
"""Writes the slider minigame's art under data/art/minigames/slider: a floor tile and a wall
tile (100 pixels square, one unit), the token (a coffee cup seen from above), the goal star and
the crackable crate; and its briefing preview data/Art/MinigamePreviews/MinigameSlider.png
(426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, star, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "slider")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameSlider.png")
CLEAR = (0, 0, 0, 0)
CREAM = (255, 244, 214, 255)


def floor(x, y):
    edge = x < 2 or y < 2 or x >= 98 or y >= 98
    return (226, 208, 176, 255) if edge else (246, 234, 210, 255)


def wall(x, y):
    # Bricks in two courses.
    row = y // 25
    joint = y % 25 < 3 or (x + (25 if row % 2 else 0)) % 50 < 3
    return (150, 92, 62, 255) if joint else (178, 108, 72, 255)


def token(x, y):
    d = math.hypot(x + 0.5 - 40, y + 0.5 - 40)
    if d > 36:
        return CLEAR
    if d > 30:
        return (250, 250, 250, clamp((36 - d) * 255))
    return (110, 66, 38, 255) if d > 8 or (x + y) % 7 else (150, 100, 60, 255)


def crate(x, y):
    if x < 5 or y < 5 or x >= 95 or y >= 95:
        return CLEAR
    frame = x < 14 or y < 14 or x >= 86 or y >= 86 or abs(x - y) < 6
    return (140, 96, 50, 255) if frame else (196, 148, 84, 255)


def preview(x, y):
    cx, cy = x - 63, y - 30
    if 0 <= cx < 300 and 0 <= cy < 240:
        col, row = cx // 60, cy // 60
        lx, ly = cx % 60, cy % 60
        if (col, row) in ((0, 0), (3, 3)):
            return wall(lx * 100 // 60, ly * 100 // 60)
        if (col, row) == (4, 0):
            s = star(60)(lx, ly)
            return s if s[3] > 128 else floor(lx * 100 // 60, ly * 100 // 60)
        if (col, row) == (1, 2):
            return crate(lx * 100 // 60, ly * 100 // 60)
        if (col, row) == (4, 3):
            t = token(lx * 80 // 60, ly * 80 // 60)
            return t if t[3] > 128 else floor(lx * 100 // 60, ly * 100 // 60)
        return floor(lx * 100 // 60, ly * 100 // 60)
    return CREAM


def main(argv):
    data = argv[argv.index("--data") + 1] if "--data" in argv else DATA
    folder = os.path.join(data, OUT)
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "floor.png"), 100, 100, floor)
    write_png(os.path.join(folder, "wall.png"), 100, 100, wall)
    write_png(os.path.join(folder, "token.png"), 80, 80, token)
    write_png(os.path.join(folder, "goal.png"), 80, 80, star(80))
    write_png(os.path.join(folder, "crate.png"), 100, 100, crate)
    os.makedirs(os.path.dirname(os.path.join(data, PREVIEW)), exist_ok=True)
    write_png(os.path.join(data, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
