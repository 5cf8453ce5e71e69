#!/usr/bin/env python3
"""Writes the merge board's art under data/art/merge (PNG, RGBA): the cell tile, the invisible
face of a hole in the board, the bubble of a piece waiting beside the board, the lock and the
producer's hourglass, under hud/ the merge HUD's round buttons, under diary/ the diary popup's
strip arrows, tab and panel arrow, and under items/ one face per piece id of the orchard's board items sheet
(an abyss shows the invisible face instead). Pieces are 100 pixels square, one board cell at
100 pixels per unit. Rerun to remake them."""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "merge")  # under the data folder
SIZE = 100
SAMPLES = 2  # per axis, for smooth edges

WHITE = (255, 255, 255)
INK = (58, 44, 40)


# --- Shapes, in piece coordinates: u right, v down, the piece spanning -1..1 ---

def disc(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(u, v):
        cx, cy = min(max(u, x0 + r), x1 - r), min(max(v, y0 + r), y1 - r)
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r
    return inside


def polygon(points):
    def inside(u, v):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def ring(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def stick(x0, y0, x1, y1, half):
    """A line segment half units thick on each side."""
    def inside(u, v):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
        return (u - x0 - t * dx) ** 2 + (v - y0 - t * dy) ** 2 <= half * half
    return inside


def union(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def minus(shape, hole):
    return lambda u, v: shape(u, v) and not hole(u, v)


def star(cx, cy, r_out, r_in, points=5):
    corners = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


# --- Layers: (shape, colour, shine) drawn in order; shine lightens towards the upper left ---

def lit(colour, cx, cy, r):
    """A colour lit from the upper left of a round body centred at (cx, cy)."""
    def at(u, v):
        d = math.hypot(u - (cx - r * 0.4), v - (cy - r * 0.45)) / (r * 1.6)
        return mix(mix(colour, WHITE, 0.45), tuple(c * 0.78 for c in colour), d)
    return at


def flat(colour):
    return lambda u, v: colour


def picture(layers, size=SIZE):
    n = SAMPLES

    def pixel(x, y):
        rgb = [0.0, 0.0, 0.0]
        covered = 0
        for i in range(n):
            for j in range(n):
                u = (x + (i + 0.5) / n) / size * 2 - 1
                v = (y + (j + 0.5) / n) / size * 2 - 1
                colour = None
                for shape, paint in layers:
                    if shape(u, v):
                        colour = paint(u, v)
                if colour is not None:
                    covered += 1
                    for k in range(3):
                        rgb[k] += colour[k]
        if covered == 0:
            return (0, 0, 0, 0)
        return (clamp(rgb[0] / covered), clamp(rgb[1] / covered), clamp(rgb[2] / covered),
                clamp(covered * 255 / (n * n)))
    return pixel


def outlined(shape, width=0.06):
    """The shape grown by width: drawn in ink below the shape, it makes an outline."""
    offsets = [(width * math.cos(a), width * math.sin(a)) for a in [k * math.pi / 4 for k in range(8)]]
    return lambda u, v: shape(u, v) or any(shape(u + dx, v + dy) for dx, dy in offsets)


def body(shape, paint):
    return [(outlined(shape), flat(INK)), (shape, paint)]


# --- The pieces ---

GREEN = (124, 196, 72)
RED = (214, 52, 48)
YELLOW = (236, 206, 72)
PEAR_GREEN = (188, 206, 84)
BROWN = (150, 96, 52)
DARK_BROWN = (104, 64, 34)
LEAF = (70, 150, 60)
GOLD = (242, 190, 48)
BLUE = (84, 170, 240)


def apple(cx, cy, r, colour):
    shape = union(disc(cx - r * 0.35, cy, r * 0.8), disc(cx + r * 0.35, cy, r * 0.8), disc(cx, cy + r * 0.15, r * 0.85))
    stem = stick(cx, cy - r * 0.7, cx + r * 0.15, cy - r * 1.15, r * 0.09)
    leaf = ellipse(cx + r * 0.45, cy - r * 0.95, r * 0.32, r * 0.15)
    return body(stem, flat(DARK_BROWN)) + body(leaf, flat(LEAF)) + body(shape, lit(colour, cx, cy, r))


def pear(cx, cy, r, colour):
    shape = union(disc(cx, cy + r * 0.35, r * 0.72), disc(cx, cy - r * 0.35, r * 0.45),
                  polygon([(cx - r * 0.42, cy - r * 0.3), (cx + r * 0.42, cy - r * 0.3),
                           (cx + r * 0.68, cy + r * 0.3), (cx - r * 0.68, cy + r * 0.3)]))
    stem = stick(cx, cy - r * 0.75, cx + r * 0.1, cy - r * 1.1, r * 0.08)
    return body(stem, flat(DARK_BROWN)) + body(shape, lit(colour, cx, cy + r * 0.2, r))


def apples_in_bowl():
    bowl = minus(ellipse(0, 0.2, 0.85, 0.62), box(-1, -1, 1, 0.2))
    rim = ellipse(0, 0.2, 0.85, 0.14)
    layers = apple(-0.38, -0.02, 0.33, RED) + apple(0.38, -0.02, 0.33, RED) + apple(0, -0.25, 0.35, RED)
    return layers + body(bowl, lit(BROWN, 0, 0.4, 0.8)) + body(rim, flat(DARK_BROWN))


def branch(fruits):
    twig = stick(-0.8, -0.55, 0.8, -0.7, 0.06)
    return body(twig, flat(DARK_BROWN)) + fruits


def basket():
    handle = minus(ellipse(0, -0.05, 0.6, 0.7), ellipse(0, -0.05, 0.48, 0.58))
    handle = minus(handle, box(-1, -0.05, 1, 1))
    weave = polygon([(-0.8, -0.05), (0.8, -0.05), (0.58, 0.75), (-0.58, 0.75)])
    stripes = [(lambda u, v, y=y: y <= v <= y + 0.06 and weave(u, v), flat(DARK_BROWN)) for y in (0.15, 0.35, 0.55)]
    return body(handle, flat(BROWN)) + body(weave, lit(BROWN, 0, 0.3, 0.8)) + stripes


def tree():
    trunk = box(-0.14, 0.15, 0.14, 0.85)
    crown = union(disc(0, -0.25, 0.55), disc(-0.42, 0.0, 0.38), disc(0.42, 0.0, 0.38))
    fruit = [(disc(x, y, 0.09), flat(RED)) for x, y in ((-0.3, -0.3), (0.25, -0.45), (0.35, 0.05), (-0.1, 0.05))]
    return body(trunk, flat(BROWN)) + body(crown, lit(LEAF, 0, -0.2, 0.7)) + fruit


def crate():
    frame = box(-0.75, -0.75, 0.75, 0.75)
    planks = [(box(-0.75, y, 0.75, y + 0.06), flat(DARK_BROWN)) for y in (-0.28, 0.22)]
    cross = [(stick(-0.65, -0.65, 0.65, 0.65, 0.07), flat(DARK_BROWN))]
    return body(frame, lit(BROWN, 0, 0, 0.8)) + planks + cross


def orb():
    glow = [(disc(0, 0, 0.82), lambda u, v: mix(BLUE, WHITE, 0.6))]
    return glow + body(disc(0, 0, 0.62), lit(BLUE, 0, 0, 0.62)) + [(star(0, 0, 0.3, 0.13), flat(WHITE))]


def wand():
    return body(stick(-0.6, 0.65, 0.25, -0.2, 0.08), flat(DARK_BROWN)) + body(star(0.38, -0.35, 0.42, 0.18), lit(GOLD, 0.38, -0.35, 0.4))


def coin():
    return body(disc(0, 0, 0.72), lit(GOLD, 0, 0, 0.72)) + [(ring(0, 0, 0.5, 0.58), flat((196, 140, 24))),
                                                            (star(0, 0.02, 0.3, 0.13), flat((196, 140, 24)))]


def feather():
    vane = polygon([(-0.6, 0.6), (-0.2, -0.1), (0.35, -0.62), (0.62, -0.6), (0.2, 0.0), (-0.35, 0.55)])
    shaft = stick(-0.72, 0.72, 0.55, -0.55, 0.035)
    return body(vane, lit((236, 236, 244), 0, 0, 0.7)) + [(shaft, flat((150, 150, 170)))]


PIECES = {
    "apple1": lambda: apple(0, 0.1, 0.55, GREEN),
    "apple2": lambda: apple(0, 0.1, 0.62, RED),
    "apple3": lambda: branch(apple(-0.38, 0.12, 0.42, RED) + apple(0.4, 0.12, 0.42, RED)),
    "apple4": apples_in_bowl,
    "pear1": lambda: pear(0, 0.05, 0.6, PEAR_GREEN),
    "pear2": lambda: pear(0, 0.05, 0.75, YELLOW),
    "pear3": lambda: branch(pear(-0.4, 0.1, 0.52, YELLOW) + pear(0.4, 0.1, 0.52, YELLOW)),
    "basket": basket,
    "tree": tree,
    "crate": crate,
    "orb1": orb,
    "wand": wand,
    "coin1": coin,
    "feather": feather,
}


# --- The board's own pictures ---

def cell_tile():
    tile = rounded(-0.96, -0.96, 0.96, 0.96, 0.18)
    inner = rounded(-0.88, -0.88, 0.88, 0.88, 0.12)
    return [(tile, flat((168, 132, 86))), (inner, lambda u, v: mix((236, 214, 160), (216, 190, 132), (u + v + 2) / 4))]


def bubble():
    return [(disc(0, 0, 0.98), lambda u, v: (150, 210, 246)), (disc(0, 0, 0.9), lambda u, v: (214, 240, 252)),
            (ellipse(-0.42, -0.5, 0.22, 0.12), flat(WHITE))]


def lock():
    shackle = minus(ellipse(0, -0.2, 0.42, 0.5), ellipse(0, -0.2, 0.26, 0.34))
    shackle = minus(shackle, box(-1, -0.05, 1, 1))
    case = rounded(-0.55, -0.1, 0.55, 0.7, 0.14)
    keyhole = union(disc(0, 0.22, 0.1), box(-0.04, 0.22, 0.04, 0.45))
    return body(shackle, flat((150, 150, 160))) + body(case, lit((196, 160, 60), 0, 0.3, 0.6)) + [(keyhole, flat(INK))]


def hourglass():
    frame = union(box(-0.6, -0.85, 0.6, -0.7), box(-0.6, 0.7, 0.6, 0.85))
    glass = polygon([(-0.45, -0.7), (0.45, -0.7), (0.06, 0), (0.45, 0.7), (-0.45, 0.7), (-0.06, 0)])
    sand = union(polygon([(-0.3, -0.45), (0.3, -0.45), (0.04, -0.05), (-0.04, -0.05)]),
                 polygon([(0, 0.35), (0.38, 0.7), (-0.38, 0.7)]))
    return body(glass, flat((222, 238, 246))) + [(sand, flat(GOLD))] + body(frame, flat(BROWN))


# --- The HUD's buttons, on a round face ---

def face(icon):
    return body(disc(0, 0, 0.94), lit((246, 226, 170), -0.2, -0.3, 0.95)) + icon


def hint_icon():
    bulb = union(disc(0, -0.18, 0.42), box(-0.2, 0.1, 0.2, 0.42))
    return face(body(bulb, lit(GOLD, 0, -0.25, 0.45)) + [(box(-0.2, 0.45, 0.2, 0.55), flat(DARK_BROWN))])


def shop_icon():
    bag = rounded(-0.5, -0.2, 0.5, 0.6, 0.12)
    handle = minus(ellipse(0, -0.2, 0.3, 0.36), ellipse(0, -0.2, 0.18, 0.24))
    return face(body(handle, flat(DARK_BROWN)) + body(bag, lit(RED, 0, 0.1, 0.6)))


def diary_icon():
    cover = rounded(-0.48, -0.6, 0.48, 0.6, 0.08)
    return face(body(cover, lit(GREEN, 0, 0, 0.6)) + [(box(-0.48, -0.6, -0.34, 0.6), flat(DARK_BROWN)),
                                                     (star(0.06, 0, 0.26, 0.11), flat(GOLD))])


def remove_icon():
    cross = union(stick(-0.42, -0.42, 0.42, 0.42, 0.12), stick(-0.42, 0.42, 0.42, -0.42, 0.12))
    return face(body(cross, flat(RED)))


def arrow_icon():
    return face(body(polygon([(-0.4, -0.2), (0.4, -0.2), (0, 0.35)]), flat(DARK_BROWN)))


HUD_BUTTONS = {"hint": hint_icon, "shop": shop_icon, "diary": diary_icon, "remove": remove_icon, "arrow": arrow_icon}


# --- The diary popup: the strip's arrow buttons, a tab, the arrow between two panels ---

def pointer(direction):
    """An arrow head with a short tail, pointing right (1) or left (-1)."""
    d = direction
    head = polygon([(d * 0.55, 0), (d * 0.02, -0.5), (d * 0.02, 0.5)])
    return union(head, box(min(-0.5 * d, 0.05 * d), -0.18, max(-0.5 * d, 0.05 * d), 0.18))


def strip_button(direction):
    return face(body(pointer(direction), flat(DARK_BROWN)))


def tab():
    """White with a soft shade, so the hierarchy's colour tints it; sliced, rounded at the top."""
    shape = union(rounded(-0.96, -0.96, 0.96, 0.6, 0.4), box(-0.96, 0.2, 0.96, 1))
    return [(shape, lambda u, v: mix(WHITE, (214, 214, 214), (v + 1) / 2))]


def tab_selected():
    """The frame of the selected tab, drawn over it."""
    outer = union(rounded(-0.96, -0.96, 0.96, 0.6, 0.4), box(-0.96, 0.2, 0.96, 1))
    inner = union(rounded(-0.8, -0.8, 0.8, 0.6, 0.28), box(-0.8, 0.2, 0.8, 1))
    return [(minus(outer, inner), flat((255, 246, 214)))]


def next_arrow():
    """Between two panels: this piece merges into the next one."""
    return body(pointer(1), lit(GOLD, 0.1, 0, 0.5))


DIARY = {"left": lambda: strip_button(-1), "right": lambda: strip_button(1), "tab": tab, "tab_selected": tab_selected,
         "arrow": next_arrow}


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(os.path.join(out, "items"), exist_ok=True)
    write_png(os.path.join(out, "border.png"), SIZE, SIZE, picture(cell_tile()))
    write_png(os.path.join(out, "invisible.png"), 4, 4, lambda x, y: (0, 0, 0, 0))
    # The bubble is see-through: the piece inside shows.
    drawn = picture(bubble())
    write_png(os.path.join(out, "bubble.png"), SIZE, SIZE, lambda x, y: drawn(x, y)[:3] + (drawn(x, y)[3] * 3 // 5,))
    write_png(os.path.join(out, "lock.png"), SIZE, SIZE, picture(lock()))
    write_png(os.path.join(out, "hourglass.png"), SIZE, SIZE, picture(hourglass()))
    os.makedirs(os.path.join(out, "hud"), exist_ok=True)
    for name, layers in HUD_BUTTONS.items():
        write_png(os.path.join(out, "hud", name + ".png"), SIZE, SIZE, picture(layers()))
    os.makedirs(os.path.join(out, "diary"), exist_ok=True)
    for name, layers in DIARY.items():
        write_png(os.path.join(out, "diary", name + ".png"), SIZE, SIZE, picture(layers()))
    for piece, layers in PIECES.items():
        write_png(os.path.join(out, "items", piece + ".png"), SIZE, SIZE, picture(layers()))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
