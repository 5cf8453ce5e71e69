#!/usr/bin/env python3
"""Writes the shape-tracing minigame's pictures (PNG, RGBA): its drawing-paper background and
the brush under data/art/minigames/trace, and its preview, a painted wave with the brush at
its end, as data/Art/MinigamePreviews/MinigameTrace.png. Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "minigames", "trace")  # under the data folder
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameTrace.png")


def paper(w, h):
    """Warm drawing paper with a faint grid and a darker rim."""
    def pixel(x, y):
        edge = min(x, y, w - 1 - x, h - 1 - y) / (0.08 * min(w, h))
        base = mix((214, 196, 160), (250, 243, 226), edge)
        if (x % 32 == 0 or y % 32 == 0) and edge >= 1:
            base = mix(base, (200, 214, 230), 0.6)
        return (clamp(base[0]), clamp(base[1]), clamp(base[2]), 255)
    return pixel


def brush(size):
    """A round brush tip: a wet blue drop with a light spot, smoothed at its edge."""
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / (c - 1)
        if d > 1:
            return (0, 0, 0, 0)
        shine = math.hypot(x + 0.5 - c * 0.7, y + 0.5 - c * 0.7) / c
        col = mix((255, 255, 255), mix((70, 140, 230), (30, 70, 160), d), min(1.0, shine * 2.2))
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), clamp(255 * min(1.0, (1 - d) * c / 1.5)))
    return pixel


def preview(w, h):
    """The paper with a wave band, painted up to two thirds, and the brush where paint stops."""
    back = paper(w, h)
    tip = brush(40)
    half = 10
    wave = [(w * 0.1 + i * w * 0.8 / 200, h * 0.5 - math.sin(i / 200 * math.pi * 2) * h * 0.22) for i in range(201)]
    stop = wave[int(len(wave) * 2 / 3)]

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        bx, by = stop[0] - 20, stop[1] - 20
        if 0 <= px - bx < 40 and 0 <= py - by < 40:
            t = tip(int(px - bx), int(py - by))
            if t[3] > 0:
                under = back(x, y)
                a = t[3] / 255
                return tuple(clamp(under[i] * (1 - a) + t[i] * a) for i in range(3)) + (255,)
        best, nearest = 1e9, 0
        for i in range(0, len(wave), 2):
            d = math.hypot(px - wave[i][0], py - wave[i][1])
            if d < best:
                best, nearest = d, i
        if best <= half:
            painted = nearest <= len(wave) * 2 / 3
            col = (60, 120, 220) if painted else (90, 80, 70)
            a = min(1.0, half - best)
            under = back(x, y)
            return tuple(clamp(under[i] * (1 - a) + col[i] * a) for i in range(3)) + (255,)
        return back(x, y)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        os.path.join(out, "background.png"): (512, 384, paper(512, 384)),
        os.path.join(out, "brush.png"): (64, 64, brush(64)),
        os.path.join(data, PREVIEW): (256, 192, preview(256, 192)),
    }
    for path, (w, h, pixel) in pictures.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, w, h, pixel)
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
