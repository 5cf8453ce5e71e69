#!/usr/bin/env python3
"""Writes the navigation bar's pictures under data/art/ui/navbar (PNG, RGBA): the level
button in its looks (unlocked, current, locked, completed, debug), its frame, shadow and
selection ring, the small stars and their slots, the critter's and the diamond's slots, the padlock, the page arrows and the bar's
wooden panel. Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, star, write_png  # noqa: E402
from make_reward_art import critter, diamond  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "ui", "navbar")  # under the data folder


def disc_coverage(size, x, y, radius):
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
    return max(0.0, min(1.0, radius - d + 0.5)), d


def level_disc(size, top, bottom, rim):
    """A glossy round plate: a vertical gradient, a darker rim and a soft highlight on top."""
    r = size / 2 - 2

    def pixel(x, y):
        cover, d = disc_coverage(size, x, y, r)
        if cover <= 0:
            return (0, 0, 0, 0)
        t = (y + 0.5) / size
        c = mix(top, bottom, t)
        if d > r - 7:
            c = mix(c, rim, 0.85)
        # The highlight: an ellipse in the upper half.
        hx, hy = (x + 0.5 - size / 2) / (r * 0.62), (y + 0.5 - size * 0.3) / (r * 0.32)
        if hx * hx + hy * hy < 1:
            c = mix(c, (255, 255, 255), 0.35 * (1 - (hx * hx + hy * hy)))
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(cover * 255))
    return pixel


def ring(size, width, color, alpha=255):
    r = size / 2 - 1

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        outer = max(0.0, min(1.0, r - d + 0.5))
        inner = max(0.0, min(1.0, d - (r - width) + 0.5))
        return (color[0], color[1], color[2], clamp(min(outer, inner) * alpha))
    return pixel


def soft_shadow(size):
    r = size / 2 - 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, (y + 0.5 - size / 2) * 1.15)
        a = max(0.0, min(1.0, (r - d) / 14))
        return (40, 25, 10, clamp(a * 120))
    return pixel


def tinted_star(size, color, shade):
    base = star(size)

    def pixel(x, y):
        a = base(x, y)[3]
        t = (y + 0.5) / size
        c = mix(color, shade, t)
        # A thin dark outline where the star's edge is soft.
        edge = 0 < a < 200
        if edge:
            c = mix(c, (120, 70, 10), 0.5)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), a)
    return pixel


def slot(shape):
    """A shape's dim silhouette: the place where its icon lights up once earned."""
    def pixel(x, y):
        a = shape(x, y)[3]
        return (70, 55, 45, clamp(a * 0.55))
    return pixel


def star_slot(size):
    return slot(star(size))


def padlock(width, height):
    """A brass padlock: a rounded body with a keyhole and an arched shackle."""
    body_top = height * 0.45

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx = width / 2
        # Shackle: a half ring above the body.
        sr_out, sr_in = width * 0.32, width * 0.2
        d = math.hypot(px - cx, py - body_top)
        in_shackle = py <= body_top + 2 and sr_in <= d <= sr_out
        # Body: a rounded rectangle.
        bx0, bx1, by0, by1, rad = width * 0.12, width * 0.88, body_top, height - 2, width * 0.12
        qx = min(max(px, bx0 + rad), bx1 - rad)
        qy = min(max(py, by0 + rad), by1 - rad)
        in_body = math.hypot(px - qx, py - qy) <= rad
        if in_body:
            t = (py - by0) / (by1 - by0)
            c = mix((250, 205, 90), (190, 130, 40), t)
            hole = math.hypot(px - cx, py - (by0 + (by1 - by0) * 0.4)) < width * 0.08 or (
                abs(px - cx) < width * 0.035 and by0 + (by1 - by0) * 0.4 <= py <= by0 + (by1 - by0) * 0.72)
            if hole:
                c = (70, 45, 20)
            elif px < bx0 + 4 or px > bx1 - 4 or py > by1 - 4:
                c = mix(c, (130, 80, 20), 0.6)
            return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        if in_shackle:
            c = mix((215, 215, 225), (140, 140, 155), (py / body_top))
            return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)
        return (0, 0, 0, 0)
    return pixel


def arrow(size, pointing_right):
    """A round green button holding a white chevron."""
    disc = level_disc(size, (120, 210, 100), (45, 140, 50), (30, 95, 35))

    def pixel(x, y):
        r, g, b, a = disc(x, y)
        if a == 0:
            return (r, g, b, a)
        u = (x + 0.5) / size if pointing_right else 1 - (x + 0.5) / size
        v = (y + 0.5) / size
        # Chevron: two strokes meeting at the right.
        def seg(px, py, p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            t = max(0, min(1, ((px - p[0]) * dx + (py - p[1]) * dy) / (dx * dx + dy * dy)))
            return math.hypot(px - p[0] - t * dx, py - p[1] - t * dy)
        d = min(seg(u, v, (0.4, 0.28), (0.64, 0.5)), seg(u, v, (0.64, 0.5), (0.4, 0.72)))
        if d < 0.075:
            return (255, 255, 255, a)
        return (r, g, b, a)
    return pixel


def wood_panel(width, height):
    """The bar's panel: warm planks with a darker border and a rounded outline."""
    rad = 40

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        qx = min(max(px, rad), width - rad)
        qy = min(max(py, rad), height - rad)
        d = math.hypot(px - qx, py - qy)
        if d > rad:
            return (0, 0, 0, 0)
        plank = int(py / (height / 4))
        grain = 0.06 * math.sin(px * 0.05 + plank * 1.7) + 0.04 * math.sin(px * 0.013 + plank)
        c = mix((196, 140, 82), (160, 104, 56), 0.5 + grain * 4)
        if abs(py % (height / 4)) < 2:
            c = mix(c, (110, 70, 35), 0.7)
        if d > rad - 12 or px < 12 or px > width - 12 or py < 12 or py > height - 12:
            c = mix(c, (105, 62, 30), 0.8)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), 240)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        # The button's looks, one per state skin.
        "level_unlocked.png": (128, 128, level_disc(128, (110, 185, 245), (40, 105, 200), (25, 70, 150))),
        "level_current.png": (128, 128, level_disc(128, (255, 215, 100), (240, 140, 30), (180, 90, 20))),
        "level_locked.png": (128, 128, level_disc(128, (180, 180, 185), (115, 115, 125), (80, 80, 90))),
        "level_completed.png": (128, 128, level_disc(128, (130, 220, 120), (50, 150, 60), (30, 100, 40))),
        "level_debug.png": (128, 128, level_disc(128, (235, 120, 200), (160, 50, 140), (110, 30, 100))),
        "level_frame.png": (128, 128, ring(128, 6, (255, 250, 235), 230)),
        "level_selection.png": (144, 144, ring(144, 8, (255, 230, 80))),
        "level_shadow.png": (132, 132, soft_shadow(132)),
        "star_small.png": (48, 48, tinted_star(48, (255, 230, 90), (240, 160, 20))),
        "star_slot.png": (48, 48, star_slot(48)),
        # The bonus slots under the stars: shaped as their own icons, so they never read as more stars.
        "critter_slot.png": (48, 48, slot(critter(48))),
        "diamond_slot.png": (48, 48, slot(diamond(48))),
        "lock.png": (64, 72, padlock(64, 72)),
        "arrow_next.png": (96, 96, arrow(96, True)),
        "arrow_previous.png": (96, 96, arrow(96, False)),
        "navbar_panel.png": (480, 160, wood_panel(480, 160)),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(out, name), w, h, pixel)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
