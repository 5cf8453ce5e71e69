#!/usr/bin/env python3
"""Writes the button-sequence minigame's art: under data/art/minigames/buttonsequence its round
key (96 pixels), the tick and the cross of an entry (64 pixels), and its briefing preview
data/Art/MinigamePreviews/MinigameButtonSequence.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import checkmark, clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "buttonsequence")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameButtonSequence.png")

ORANGE = (242, 154, 56)
INK = (58, 44, 40)
GREEN = (111, 191, 90)
RED = (214, 72, 60)
CREAM = (255, 244, 214, 255)


def key(size):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        c = INK if d > r - 5 else ORANGE
        return c + (clamp((r - d) * 255),)
    return pixel


def tick(x, y):
    ink = checkmark(64)(x, y)
    return GREEN + (ink[3],)


def cross(x, y):
    d = min(abs((x + 0.5) - (y + 0.5)), abs((x + 0.5) - (63.5 - y))) / math.sqrt(2)
    inside = 10 <= x <= 54 and 10 <= y <= 54
    return RED + ((clamp((5 - d) * 255) if inside else 0),)


def preview(x, y):
    for i, (cx, cy) in enumerate(((90, 90), (220, 200), (330, 110))):
        if math.hypot(x - cx, y - cy) <= 38:
            return (ORANGE if i else GREEN) + (255,)
    return CREAM


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "key.png"), 96, 96, key(96))
    write_png(os.path.join(folder, "tick.png"), 64, 64, tick)
    write_png(os.path.join(folder, "cross.png"), 64, 64, cross)
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write_png(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
