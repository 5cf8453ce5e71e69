#!/usr/bin/env python3
"""Writes the level HUD's art under data/art/hud (PNG, RGBA): the HUD panel, the star bar's
frame and fill, the star marks (lit and unlit), the clock's dial and hand, the hourglass, the
round menu and skip buttons and the start-of-gameplay banner. Rerun to remake it."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, rounded_rect, star, write_png  # noqa: E402
from make_bubble_art import supersample  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "hud")  # under the data folder

WOOD = (92, 62, 40)
WOOD_DARK = (58, 38, 24)
CREAM = (255, 244, 214)
GOLD = (250, 200, 40)
GREEN = (110, 200, 90)
GREEN_LIGHT = (170, 235, 140)


def shade(c, f):
    return tuple(clamp(v * f) for v in c)


def vertical_gradient(pixel, height, top, bottom):
    """The shape's alpha, coloured from top to bottom: rounded surfaces read as lit from above."""
    def p(x, y):
        a = pixel(x, y)[3]
        c = mix(top, bottom, y / max(1, height - 1))
        return (c[0], c[1], c[2], a)
    return p


def bar_frame(size):
    """A dark rounded trough with a cream rim, sliced by a 14-pixel border."""
    outer = rounded_rect(size, 14, 4, WOOD_DARK, CREAM)

    def p(x, y):
        r, g, b, a = outer(x, y)
        if (r, g, b) == WOOD_DARK:
            # A soft inner shadow along the top edge.
            f = 0.6 + 0.4 * min(1.0, y / (size * 0.4))
            r, g, b = shade(WOOD_DARK, f)
        return (r, g, b, a)
    return p


def bar_fill(size):
    """A green rounded fill with a highlight band, sliced by a 10-pixel border."""
    body = vertical_gradient(rounded_rect(size, 10, 0, GREEN, GREEN), size, GREEN_LIGHT, shade(GREEN, 0.8))

    def p(x, y):
        r, g, b, a = body(x, y)
        if size * 0.18 < y < size * 0.36 and 6 < x < size - 6:
            r, g, b = mix((r, g, b), (255, 255, 255), 0.45)
        return (r, g, b, a)
    return p


def star_mark(size, lit):
    """A star with a dark outline, golden and shaded when lit, a grey socket when not."""
    shape = star(size)
    grown = star(size + 6)

    def p(x, y):
        a = shape(x, y)[3]
        edge = grown(x + 3, y + 3)[3]
        if a == 0 and edge == 0:
            return (0, 0, 0, 0)
        if lit:
            body = mix(mix(GOLD, (255, 255, 255), 0.35), shade(GOLD, 0.75), y / size)
        else:
            body = mix((150, 140, 130), (100, 92, 86), y / size)
        c = mix(WOOD_DARK, body, a / 255)
        return (c[0], c[1], c[2], max(a, edge))
    return p


def dial(size):
    """A clock face: cream disc, wooden rim, twelve ticks."""
    r = size / 2

    def inside_rim(x, y):
        return math.hypot(x - r, y - r) <= r - 1

    def inside_face(x, y):
        return math.hypot(x - r, y - r) <= r - 7

    def on_tick(x, y):
        dx, dy = x - r, y - r
        d = math.hypot(dx, dy)
        if not (r - 16 <= d <= r - 10):
            return False
        ang = (math.atan2(dy, dx) + 2 * math.pi) % (math.pi / 6)
        return min(ang, math.pi / 6 - ang) * d < 1.6

    rim, face, tick = supersample(inside_rim), supersample(inside_face), supersample(on_tick)

    def p(x, y):
        a_rim, a_face, a_tick = rim(x, y), face(x, y), tick(x, y)
        c = mix(shade(WOOD, 1.1), WOOD_DARK, y / size)
        c = mix(c, mix(CREAM, shade(CREAM, 0.88), y / size), a_face)
        c = mix(c, WOOD_DARK, a_tick)
        return (c[0], c[1], c[2], clamp(a_rim * 255))
    return p


def hand(width, height):
    """The clock's hand, pointing up from the pivot at the bottom middle."""
    def inside(x, y):
        t = 1 - y / height
        half = 2.5 + 2.0 * (1 - t)
        return abs(x - width / 2) <= half and y <= height - 2

    cover = supersample(inside)

    def p(x, y):
        return (200, 60, 50, clamp(cover(x, y) * 255))
    return p


def hourglass(width, height):
    """Two glass bulbs between wooden caps, sand mostly in the top bulb."""
    cap = height * 0.1
    mid = height / 2

    def glass(x, y):
        if y < cap or y > height - cap:
            return False
        t = abs(y - mid) / (mid - cap)
        half = 3 + (width / 2 - 6) * math.sin(t * math.pi / 2)
        return abs(x - width / 2) <= half

    def sand(x, y):
        if not glass(x, y):
            return False
        return (cap + (mid - cap) * 0.35 < y < mid - 2) or y > height - cap - (mid - cap) * 0.3 or (
            abs(x - width / 2) < 1.2 and y < height - cap)

    g, s = supersample(glass), supersample(sand)

    def p(x, y):
        if y < cap or y > height - cap:
            c = mix(shade(WOOD, 1.2), WOOD_DARK, (y % cap) / cap)
            edge = 2 <= x < width - 2
            return (c[0], c[1], c[2], 255 if edge else 0)
        a_g, a_s = g(x, y), s(x, y)
        c = mix((200, 225, 240), (244, 196, 110), a_s)
        return (c[0], c[1], c[2], clamp(a_g * (150 + 105 * a_s)))
    return p


def round_button(size, icon):
    """A raised wooden round button with a cream icon drawn by icon(u, v) in 0..1."""
    r = size / 2
    disc = supersample(lambda x, y: math.hypot(x - r, y - r) <= r - 1)
    inner = supersample(lambda x, y: math.hypot(x - r, y - r) <= r - 5)
    mark = supersample(lambda x, y: icon(x / size, y / size))

    def p(x, y):
        a = disc(x, y)
        c = mix(shade(WOOD, 0.7), WOOD_DARK, y / size)
        c = mix(c, mix(shade(WOOD, 1.35), WOOD, y / size), inner(x, y))
        c = mix(c, CREAM, mark(x, y))
        return (c[0], c[1], c[2], clamp(a * 255))
    return p


def menu_icon(u, v):
    """Three rounded bars."""
    return 0.3 <= u <= 0.7 and any(abs(v - c) < 0.045 for c in (0.36, 0.5, 0.64))


def skip_icon(u, v):
    """Two chevrons pointing right."""
    def chevron(ox):
        return abs((u - ox) - (0.5 - abs(v - 0.5)) * 0.55) < 0.055 and 0.3 < v < 0.7
    return chevron(0.22) or chevron(0.44)


def banner(width, height):
    """A ribbon for the start-of-gameplay text: cream with a golden edge and notched ends."""
    def inside(x, y):
        notch = abs(y - height / 2) * 0.4
        return notch <= x <= width - notch

    cover = supersample(inside, 3)

    def p(x, y):
        a = cover(x, y)
        edge = y < 5 or y >= height - 5
        c = shade(GOLD, 0.9) if edge else mix(CREAM, shade(CREAM, 0.9), y / height)
        return (c[0], c[1], c[2], clamp(a * 255))
    return p


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        "hud_panel.png": (64, 64, vertical_gradient(rounded_rect(64, 16, 3, WOOD, CREAM), 64, shade(WOOD, 1.15),
                                                   shade(WOOD, 0.85))),
        "bar_frame.png": (48, 48, bar_frame(48)),
        "bar_fill.png": (40, 40, bar_fill(40)),
        "star_lit.png": (48, 48, star_mark(48, True)),
        "star_unlit.png": (48, 48, star_mark(48, False)),
        "clock_dial.png": (96, 96, dial(96)),
        "clock_hand.png": (12, 40, hand(12, 40)),
        "hourglass.png": (56, 88, hourglass(56, 88)),
        "menu_button.png": (72, 72, round_button(72, menu_icon)),
        "skip_button.png": (72, 72, round_button(72, skip_icon)),
        "start_banner.png": (320, 72, banner(320, 72)),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(out, name), w, h, lambda x, y, f=pixel: tuple(clamp(v) for v in f(x, y)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
