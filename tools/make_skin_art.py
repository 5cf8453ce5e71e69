#!/usr/bin/env python3
"""Writes the pictures of the UI skins' template widgets under data/art/ui/skins (PNG, RGBA):
button frames, shines and shadows, the three star colours, a crown, the loading dots and the
objective progress ring. Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import circle, clamp, rounded_rect, star, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "ui", "skins")  # under the data folder


def tinted(pixel, color):
    """The picture's alpha with the colour's RGB: lets one shape serve several looks."""
    def tint(x, y):
        return (color[0], color[1], color[2], pixel(x, y)[3])
    return tint


def band(size, top, height, alpha):
    """A soft white band across a button: the shine."""
    def pixel(x, y):
        inside = top <= y < top + height and 6 <= x < size - 6
        return (255, 255, 255, alpha if inside else 0)
    return pixel


def ring(size, filled):
    """A progress ring of five segments, `filled` of them lit."""
    r_out, r_in = size / 2 - 1, size / 2 - 8

    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(dx, dy)
        if d > r_out or d < r_in:
            return (0, 0, 0, 0)
        segment = int(((math.atan2(dx, -dy) + 2 * math.pi) % (2 * math.pi)) / (2 * math.pi / 5))
        lit = segment < filled
        return (90, 200, 90, 255) if lit else (90, 90, 90, 160)
    return pixel


def crown(size):
    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        base = 0.55 < v < 0.85 and 0.15 < u < 0.85
        spikes = v >= 0.2 and v < 0.6 and any(abs(u - c) < (0.6 - v) * 0.35 for c in (0.2, 0.5, 0.8))
        return (245, 200, 60, 255) if base or spikes else (0, 0, 0, 0)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        "button_frame.png": (64, rounded_rect(64, 16, 4, (255, 255, 255), (90, 70, 50))),
        "button_shine.png": (64, band(64, 8, 10, 110)),
        "button_shadow.png": (64, tinted(rounded_rect(64, 16, 0, (0, 0, 0), (0, 0, 0)), (30, 20, 10))),
        "star_silver.png": (64, tinted(star(64), (200, 205, 215))),
        "star_gold.png": (64, star(64)),
        "star_rainbow.png": (64, tinted(star(64), (220, 90, 200))),
        "crown.png": (64, crown(64)),
        "dot.png": (16, circle(16, (255, 255, 255))),
    }
    for name, (size, pixel) in pictures.items():
        write_png(os.path.join(out, name), size, size, pixel)
    for filled in range(5):
        write_png(os.path.join(out, "progress_%d.png" % filled), 48, 48, ring(48, filled))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
