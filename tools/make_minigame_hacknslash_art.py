#!/usr/bin/env python3
"""Writes the hack-and-slash minigame's art: under data/art/minigames/hacknslash a room's floor
(1000 x 500), its wall (60 x 500) and door (40 x 500), and an enemy (100 pixels); and its
briefing preview data/Art/MinigamePreviews/MinigameHackNSlash.png (426 x 300). Rerun to remake
them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_mixed_png as write  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "hacknslash")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameHackNSlash.png")

INK = (58, 44, 40)
STONE = (150, 140, 130)
FLOOR = (196, 170, 128)
DOOR = (150, 98, 62)
SLIME = (120, 190, 90)
WHITE = (255, 250, 240)
HERO = (70, 120, 210)
STEEL = (210, 214, 222)


def floor(x, y):
    tile = ((x // 100) + (y // 100)) % 2
    c = mix(FLOOR, INK, 0.08 if tile else 0)
    if x % 100 < 3 or y % 100 < 3:
        c = mix(c, INK, 0.3)
    return c + (255,)


def wall(x, y):
    row = y // 40
    brick = (x + (30 if row % 2 else 0)) % 60
    c = STONE if brick > 3 and y % 40 > 3 else mix(STONE, INK, 0.5)
    return c + (255,)


def door(x, y):
    c = DOOR if 4 < x < 36 else INK
    if y % 80 < 6:
        c = INK
    return c + (255,)


def enemy(x, y):
    px, py = x + 0.5, y + 0.5
    body = math.hypot((px - 50) / 42, (py - 62) / 34)
    a = clamp((1 - body) * 42 * 255 / 2 + 127)
    c = SLIME if body < 0.9 else INK
    for ex in (36, 64):
        d = math.hypot(px - ex, py - 52)
        if d < 9:
            c = WHITE if d > 4 else INK
    return c + (a,)


def preview(x, y):
    px, py = x + 0.5, y + 0.5
    if py < 40 or py > 260:
        return mix(STONE, INK, 0.2) + (255,)
    for cx, cy in ((300, 150), (350, 200)):
        if math.hypot((px - cx) / 30, (py - cy) / 24) < 1:
            return SLIME + (255,)
    if math.hypot(px - 120, py - 150) < 30:
        return HERO + (255,)
    if abs((px - 160) - (150 - py)) < 5 and 150 < px < 210:
        return STEEL + (255,)
    return FLOOR + (255,)


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "floor.png"), 1000, 500, floor)
    write(os.path.join(folder, "wall.png"), 60, 500, wall)
    write(os.path.join(folder, "door.png"), 40, 500, door)
    write(os.path.join(folder, "enemy.png"), 100, 100, enemy)
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
