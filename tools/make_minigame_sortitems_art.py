#!/usr/bin/env python3
"""Writes the sort-items minigame's pictures (PNG, RGBA) under data/art/minigames/sortitems:
a pantry background with a shelf, four jam jars of growing size, a shelf spot, and its
preview, two jars on the shelf and two on the counter, as
data/Art/MinigamePreviews/MinigameSORTITEMS.png. Rerun to remake them."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "minigames", "sortitems")  # under the data folder
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameSORTITEMS.png")
CLEAR = (0, 0, 0, 0)
JAMS = [(200, 40, 60), (230, 120, 40), (120, 60, 160), (60, 140, 70)]


def pantry(w, h):
    """A pale wall with a wooden shelf across the upper part and a counter below."""
    def pixel(x, y):
        t = y / h
        if 0.36 < t < 0.42:
            base = (130, 86, 52)
        elif t > 0.8:
            base = mix((150, 100, 60), (120, 78, 48), (t - 0.8) / 0.2)
        else:
            base = mix((236, 226, 204), (214, 200, 176), t)
        return (clamp(base[0]), clamp(base[1]), clamp(base[2]), 255)
    return pixel


def jar(w, h, scale, jam):
    """A glass jar filled with jam, its lid on top; scale 0..1 of the picture's height."""
    top = h * (1 - scale)

    def pixel(x, y):
        half = w * 0.2 + w * 0.2 * scale
        if abs(x + 0.5 - w / 2) > half or y < top:
            return CLEAR
        if y < top + h * 0.08 * scale + 2:
            return (200, 170, 90, 255)
        glass = mix(jam, (255, 255, 255), 0.25 if abs(x - w / 2 + half * 0.5) < 2 else 0)
        return (clamp(glass[0]), clamp(glass[1]), clamp(glass[2]), 255)
    return pixel


def spot(w, h):
    def pixel(x, y):
        if h * 0.8 < y < h * 0.92 and w * 0.1 < x < w * 0.9:
            return (110, 72, 44, 140)
        return CLEAR
    return pixel


def preview(w, h):
    back = pantry(w, h)
    jars = [jar(40, 60, 0.45 + 0.15 * i, JAMS[i]) for i in range(4)]
    places = [(30, 10), (80, 10), (150, 118), (200, 118)]

    def pixel(x, y):
        p = back(x, y)
        for (ox, oy), pic in zip(places, jars):
            if 0 <= x - ox < 40 and 0 <= y - oy < 60:
                c = pic(x - ox, y - oy)
                if c[3]:
                    p = c
        return p
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    pictures = {os.path.join(out, "background.png"): (512, 384, pantry(512, 384)),
                os.path.join(out, "spot.png"): (120, 160, spot(120, 160)),
                os.path.join(data, PREVIEW): (256, 192, preview(256, 192))}
    for i in range(4):
        pictures[os.path.join(out, "jar%d.png" % (i + 1))] = (120, 160, jar(120, 160, 0.45 + 0.15 * i, JAMS[i]))
    for path, (w, h, pixel) in pictures.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, w, h, pixel)
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
