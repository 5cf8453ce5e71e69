#!/usr/bin/env python3
"""Writes the reward screens' pictures under data/art/ui/rewards (PNG, RGBA): the coin and the
diamond that fly into the counter, the reward slot's frame and glow, the briefing's panel and
header ribbon, its won and empty stars, the critter and objective icons, the counter's pill
and the play and close buttons; and, under data/resources/TimelineRewards, the keepsakes that
story scenes hand out in their reward popup. Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "ui", "rewards")  # under the data folder
# Read by name at run time (a story row names the picture), so they live among the resources.
KEEPSAKES_OUT = os.path.join("resources", "TimelineRewards")
SAMPLES = 3  # per axis, for smooth edges


def coverage(inside, x, y):
    hits = sum(inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES) for i in range(SAMPLES) for j in range(SAMPLES))
    return hits / (SAMPLES * SAMPLES)


def shaded(inside, color_at):
    """A shape whose edge is smoothed and whose colour comes from color_at(x, y)."""
    def pixel(x, y):
        a = coverage(inside, x, y)
        if a <= 0:
            return (0, 0, 0, 0)
        c = color_at(x + 0.5, y + 0.5)
        return (clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(a * 255))
    return pixel


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
    return pts


def in_polygon(pts, px, py):
    hit = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def coin(size):
    r = size / 2 - 1
    c = size / 2
    emboss = star_points(c, c + size * 0.02, size * 0.24, size * 0.1)

    def color(x, y):
        d = math.hypot(x - c, y - c) / r
        light = 0.5 + 0.5 * ((c - x) + (c - y)) / (2 * r)  # lit from the top left
        if d > 0.82:  # the rim
            return mix((170, 110, 20), (255, 220, 110), light)
        face = mix((215, 150, 30), (255, 215, 80), light * 0.8 + 0.2 * (1 - d))
        if in_polygon(emboss, x, y):
            return mix(face, (255, 240, 170), 0.55)
        if 0.78 < d <= 0.82:
            return (150, 95, 15)
        return face

    return shaded(lambda x, y: math.hypot(x - c, y - c) <= r, color)


def diamond(size):
    top, girdle, bottom = size * 0.14, size * 0.4, size * 0.92
    left, right = size * 0.08, size * 0.92
    crown_l, crown_r = size * 0.3, size * 0.7
    c = size / 2

    def inside(x, y):
        if y < top or y > bottom:
            return False
        if y <= girdle:  # the crown widens from the table to the girdle
            t = (y - top) / (girdle - top)
            half = (crown_r - crown_l) / 2 + t * ((right - left) - (crown_r - crown_l)) / 2
            return abs(x - c) <= half
        t = (y - girdle) / (bottom - girdle)  # the pavilion narrows to the point
        return abs(x - c) <= (right - left) / 2 * (1 - t)

    def color(x, y):
        base_light, base_dark = (150, 225, 255), (30, 110, 210)
        if y <= girdle:
            facet = int((x - left) / ((right - left) / 4))
            return [(200, 245, 255), (120, 205, 255), (90, 180, 250), (60, 150, 235)][max(0, min(3, facet))]
        t = (x - c) / ((right - left) / 2)
        shade = 0.5 + 0.5 * t
        if abs(x - c) < size * 0.04:
            return mix(base_light, (255, 255, 255), 0.4)
        return mix(base_light, base_dark, shade)

    return shaded(inside, color)


def gold_star(size, won):
    c = size / 2
    pts = star_points(c, c + size * 0.03, size * 0.47, size * 0.2)
    inner = star_points(c, c + size * 0.03, size * 0.36, size * 0.15)

    def color(x, y):
        light = 0.5 + 0.5 * ((c - y) / c)
        if not won:
            edge = (120, 110, 100) if not in_polygon(inner, x, y) else (190, 180, 170)
            return mix(edge, (215, 208, 198), light * 0.5)
        if in_polygon(inner, x, y):
            return mix((240, 160, 20), (255, 230, 90), light)
        return mix((190, 110, 10), (250, 190, 40), light)

    return shaded(lambda x, y: in_polygon(pts, x, y), color)


def rounded(size_w, size_h, radius, x, y):
    cx = min(max(x, radius), size_w - radius)
    cy = min(max(y, radius), size_h - radius)
    return math.hypot(x - cx, y - cy)


def panel(width, height, radius, border, fill_top, fill_bottom, edge):
    def inside(x, y):
        return rounded(width, height, radius, x, y) <= radius

    def color(x, y):
        d = rounded(width, height, radius, x, y)
        if d > radius - border:
            return mix(edge, (0, 0, 0), 0.15 * (y / height))
        return mix(fill_top, fill_bottom, y / height)

    return shaded(inside, color)


def slot_frame(size):
    radius, border = size * 0.2, size * 0.08

    def inside(x, y):
        d = rounded(size, size, radius, x, y)
        return d <= radius and d > radius - border

    def color(x, y):
        return mix((255, 225, 120), (190, 125, 30), y / size)

    return shaded(inside, color)


def glow(size):
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
        a = max(0.0, 1 - d) ** 1.6
        return (255, 245, 200, clamp(a * 230))

    return pixel


def ribbon(width, height):
    notch = height * 0.5

    def inside(x, y):
        if y < 0 or y > height:
            return False
        t = abs(y - height / 2) / (height / 2)
        return notch * (1 - t) <= x <= width - notch * (1 - t)

    def color(x, y):
        return mix((225, 80, 60), (160, 40, 35), y / height) if 0.15 * height < y < 0.85 * height else (120, 30, 25)

    return shaded(inside, color)


def critter(size):
    c = size / 2

    def inside(x, y):
        body = ((x - c) / (size * 0.34)) ** 2 + ((y - size * 0.6) / (size * 0.3)) ** 2 <= 1
        ears = any(math.hypot(x - ex, y - size * 0.28) <= size * 0.12 for ex in (size * 0.3, size * 0.7))
        return body or ears

    def color(x, y):
        eyes = any(math.hypot(x - ex, y - size * 0.55) <= size * 0.05 for ex in (size * 0.4, size * 0.6))
        if eyes:
            return (40, 30, 30)
        return mix((205, 150, 100), (150, 95, 60), y / size)

    return shaded(inside, color)


def objective(size):
    c = size / 2
    a, b, t = (0.28 * size, 0.52 * size), (0.44 * size, 0.68 * size), (0.74 * size, 0.34 * size)

    def seg(px, py, p, q):
        dx, dy = q[0] - p[0], q[1] - p[1]
        k = max(0, min(1, ((px - p[0]) * dx + (py - p[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - p[0] - k * dx, py - p[1] - k * dy)

    def color(x, y):
        if min(seg(x, y, a, b), seg(x, y, b, t)) < size * 0.07:
            return (255, 255, 255)
        return mix((110, 200, 90), (50, 140, 50), y / size)

    return shaded(lambda x, y: math.hypot(x - c, y - c) <= c - 1, color)


def cross(size):
    c = size / 2

    def color(x, y):
        d = abs(abs(x - c) - abs(y - c))
        if d < size * 0.09 and abs(x - c) < size * 0.26:
            return (255, 255, 255)
        return mix((230, 90, 70), (170, 45, 35), y / size)

    return shaded(lambda x, y: math.hypot(x - c, y - c) <= c - 1, color)


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        "coin.png": (96, 96, coin(96)),
        "diamond.png": (96, 96, diamond(96)),
        "star_won.png": (128, 128, gold_star(128, True)),
        "star_empty.png": (128, 128, gold_star(128, False)),
        "critter.png": (96, 96, critter(96)),
        "objective.png": (96, 96, objective(96)),
        "slot_frame.png": (64, 64, slot_frame(64)),
        "slot_glow.png": (128, 128, glow(128)),
        "briefing_panel.png": (96, 96, panel(96, 96, 28, 7, (255, 246, 225), (240, 220, 185), (140, 90, 50))),
        "header_ribbon.png": (192, 64, ribbon(192, 64)),
        "counter_pill.png": (96, 48, panel(96, 48, 23, 4, (70, 60, 95), (45, 35, 70), (235, 200, 90))),
        "play_button.png": (64, 64, panel(64, 64, 18, 4, (125, 205, 90), (60, 150, 50), (35, 95, 30))),
        "close_button.png": (64, 64, cross(64)),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(out, name), w, h, pixel)
        print("wrote", os.path.relpath(os.path.join(out, name)))
    keepsakes = os.path.join(data, KEEPSAKES_OUT)
    os.makedirs(keepsakes, exist_ok=True)
    # The harbour master's badge: a won star, as the day's stars are drawn.
    write_png(os.path.join(keepsakes, "harbour_badge.png"), 128, 128, gold_star(128, True))
    print("wrote", os.path.relpath(os.path.join(keepsakes, "harbour_badge.png")))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
