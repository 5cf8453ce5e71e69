#!/usr/bin/env python3
"""Writes the drag-and-drop minigame's pictures (PNG, RGBA) under data/art/minigames/draganddrop:
a café counter background, the three pieces (cup, croissant, spoon) and their places (saucer,
plate, tray), and its preview, the counter with the cup on its saucer and the croissant on its
way, as data/Art/MinigamePreviews/MinigameDragAndDrop.png. Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "minigames", "draganddrop")  # under the data folder
PREVIEW = os.path.join("Art", "MinigamePreviews", "MinigameDragAndDrop.png")
CLEAR = (0, 0, 0, 0)


def counter(w, h):
    """Warm wooden planks with a lighter edge at the top."""
    def pixel(x, y):
        grain = 0.5 + 0.5 * math.sin(x * 0.05 + math.sin(y * 0.3) * 2)
        plank = (y // max(1, h // 6)) % 2
        base = mix((120, 78, 48), (160, 108, 66), grain * 0.6 + plank * 0.25)
        if y < h * 0.06:
            base = mix(base, (210, 170, 120), 0.7)
        return (clamp(base[0]), clamp(base[1]), clamp(base[2]), 255)
    return pixel


def ellipse(w, h, color, rim, rx=0.46, ry=0.46, cy=0.5):
    """A filled ellipse with a darker rim, smoothed at its edge."""
    def pixel(x, y):
        dx = (x + 0.5 - w / 2) / (w * rx)
        dy = (y + 0.5 - h * cy) / (h * ry)
        d = math.hypot(dx, dy)
        if d > 1:
            return CLEAR
        col = mix(color, rim, max(0.0, (d - 0.8) / 0.2))
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), clamp(255 * min(1.0, (1 - d) * 30)))
    return pixel


def cup(w, h):
    body = ellipse(w, h, (245, 245, 240), (170, 170, 175), 0.3, 0.36, 0.55)
    handle = ellipse(w, h, (230, 230, 226), (160, 160, 165), 0.14, 0.16, 0.52)
    coffee = ellipse(w, h, (110, 66, 36), (80, 46, 24), 0.24, 0.08, 0.3)

    def pixel(x, y):
        c = coffee(x, y)
        if c[3]:
            return c
        b = body(x, y)
        if b[3]:
            return b
        return handle(x - int(w * 0.3), y)
    return pixel


def croissant(w, h):
    def pixel(x, y):
        px, py = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.62
        r = math.hypot(px, py)
        ang = math.atan2(py, px)
        if not (0.16 < r < 0.4) or ang > -0.2 or ang < -math.pi + 0.2:
            return CLEAR
        band = math.sin(ang * 7) * 0.5 + 0.5
        col = mix((214, 150, 64), (240, 196, 110), band)
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), 255)
    return pixel


def spoon(w, h):
    bowl = ellipse(w, h, (210, 214, 222), (140, 146, 160), 0.16, 0.2, 0.25)

    def pixel(x, y):
        b = bowl(x, y)
        if b[3]:
            return b
        if abs(x + 0.5 - w / 2) < w * 0.05 and h * 0.4 < y < h * 0.95:
            return (180, 186, 198, 255)
        return CLEAR
    return pixel


def tray(w, h):
    def pixel(x, y):
        if w * 0.06 < x < w * 0.94 and h * 0.2 < y < h * 0.8:
            edge = min(x - w * 0.06, w * 0.94 - x, y - h * 0.2, h * 0.8 - y)
            col = (90, 60, 40) if edge < 5 else (140, 96, 62)
            return col + (255,)
        return CLEAR
    return pixel


def preview(w, h):
    back = counter(w, h)
    saucer = ellipse(64, 64, (235, 230, 220), (160, 150, 140))
    a_cup = cup(56, 56)
    a_croissant = croissant(56, 56)
    plate = ellipse(64, 64, (250, 250, 250), (180, 180, 185))

    def over(under, top):
        if not top[3]:
            return under
        a = top[3] / 255
        return tuple(clamp(under[i] * (1 - a) + top[i] * a) for i in range(3)) + (255,)

    def pixel(x, y):
        p = back(x, y)
        for ox, oy, pic, size in ((170, 30, saucer, 64), (174, 34, a_cup, 56), (170, 110, plate, 64), (60, 100, a_croissant, 56)):
            if 0 <= x - ox < size and 0 <= y - oy < size:
                p = over(p, pic(x - ox, y - oy))
        return p
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    pictures = {
        os.path.join(out, "background.png"): (512, 384, counter(512, 384)),
        os.path.join(out, "cup.png"): (100, 100, cup(100, 100)),
        os.path.join(out, "croissant.png"): (100, 100, croissant(100, 100)),
        os.path.join(out, "spoon.png"): (100, 100, spoon(100, 100)),
        os.path.join(out, "saucer.png"): (110, 110, ellipse(110, 110, (235, 230, 220), (160, 150, 140))),
        os.path.join(out, "plate.png"): (110, 110, ellipse(110, 110, (250, 250, 250), (180, 180, 185))),
        os.path.join(out, "tray.png"): (110, 110, tray(110, 110)),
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
