#!/usr/bin/env python3
"""Writes the colour-code minigame's art: under data/art/minigames/colorcode the three marks of
a guessed position (right: a green disc with a tick, question: a yellow disc, wrong: a red
disc; 64 pixels square) and the picked colour's ring, and its briefing preview
data/Art/MinigamePreviews/MinigameCorrectColorOrder.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import checkmark, clamp, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "colorcode")
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameCorrectColorOrder.png")
SIZE = 64

MARKS = {"right": (111, 191, 90), "question": (240, 200, 60), "wrong": (214, 72, 60)}
CODE = [(214, 72, 60), (70, 110, 210), (111, 191, 90), (240, 200, 60)]
CREAM = (255, 244, 214, 255)


def mark(color, tick):
    r = SIZE / 2
    ink = checkmark(SIZE)

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        a = clamp((r - 1 - d) * 255)
        if tick:
            t = ink(x, y)[3]
            if t > 0 and a > 0:
                return (255, 255, 255, a)
        return (color[0], color[1], color[2], a)
    return pixel


def ring(x, y):
    r = SIZE / 2
    d = math.hypot(x + 0.5 - r, y + 0.5 - r)
    return (255, 255, 255, clamp((5 - abs(d - (r - 5))) * 255))


def preview(x, y):
    # Two guess rows of four pegs, the second the code, each with its marks beside it.
    for row, colors in enumerate((CODE[1:] + CODE[:1], CODE)):
        cy = 100 + row * 100
        for i, c in enumerate(colors):
            if math.hypot(x - (80 + i * 60), y - cy) <= 22:
                return c + (255,)
        for i in range(4):
            mc = MARKS["right" if row else "question"]  # the first row holds the code shifted by one
            if math.hypot(x - (330 + (i % 2) * 26), y - (cy - 13 + (i // 2) * 26)) <= 9:
                return mc + (255,)
    return CREAM


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    for name, color in MARKS.items():
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, mark(color, name == "right"))
    write_png(os.path.join(folder, "picked.png"), SIZE, SIZE, ring)
    os.makedirs(os.path.dirname(os.path.join(DATA, PREVIEW)), exist_ok=True)
    write_png(os.path.join(DATA, PREVIEW), 426, 300, preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
