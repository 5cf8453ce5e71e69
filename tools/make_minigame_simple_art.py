#!/usr/bin/env python3
"""Writes the briefing previews of the simple action minigames under data/Art/MinigamePreviews
(PNG, RGBA, 426 x 300): MinigameClickButton (a bell button), MinigamePUMP (a filling square
over its pump button), MinigameQTE (a rising bar over three answer buttons), MinigameSTRUGGLE
and MinigameSlide (a slider track with its handle, pulled once or swept end to end). Rerun to
remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("Art", "MinigamePreviews")  # under the data folder
W, H = 426, 300

CREAM = (255, 244, 214, 255)
INK = (58, 44, 40, 255)
GREEN = (111, 191, 90, 255)
ORANGE = (242, 154, 56, 255)
BROWN = (150, 98, 60, 255)


def rect(x0, y0, x1, y1, color):
    return lambda x, y: color if x0 <= x < x1 and y0 <= y < y1 else None


def disc(cx, cy, r, color):
    return lambda x, y: color if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r else None


def picture(shapes):
    """The shapes drawn over the cream card in order, later ones on top."""
    def pixel(x, y):
        for shape in reversed(shapes):
            c = shape(x, y)
            if c:
                return c
        return CREAM
    return pixel


def track(handle_x, arrow):
    shapes = [rect(60, 142, 366, 158, INK), disc(handle_x, 150, 28, ORANGE)]
    if arrow:
        shapes += [rect(150, 210, 280, 220, BROWN), rect(270, 200, 280, 230, BROWN)]
    return shapes


PREVIEWS = {
    "MinigameClickButton": [rect(133, 110, 293, 190, INK), rect(138, 115, 288, 185, ORANGE)],
    "MinigamePUMP": [rect(148, 40, 278, 170, INK), rect(153, 95, 273, 165, GREEN), rect(163, 200, 263, 250, ORANGE)],
    "MinigameQTE": [rect(63, 60, 363, 90, INK), rect(66, 63, 200, 87, GREEN),
                    rect(68, 170, 148, 220, BROWN), rect(173, 170, 253, 220, GREEN), rect(278, 170, 358, 220, BROWN)],
    "MinigameSTRUGGLE": track(150, True),
    "MinigameSlide": track(330, False) + [disc(96, 150, 10, BROWN)],
}


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    for name, shapes in PREVIEWS.items():
        write_png(os.path.join(folder, name + ".png"), W, H, picture(shapes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
