#!/usr/bin/env python3
"""Writes the art of the spot-the-difference, search and choose minigames: under
data/art/minigames/search the two kitchen pictures' shared panel (460 x 600), the things that
differ between them (80 pixels), the attic and garden pictures (900 x 600), the attic's
candidates, the garden's flower (80 pixels), the found ring and the miss cross (96 and 64
pixels); and the briefing previews data/Art/MinigamePreviews/MinigameSearchDifferences.png,
MinigameSearch.png and MinigameChoose.png (426 x 300). Rerun to remake them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_mixed_png as write  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "minigames", "search")
PREVIEWS = os.path.join("Art", "MinigamePreviews")

INK = (58, 44, 40)
CREAM = (255, 244, 214)
WALL = (246, 226, 190)
FLOOR = (196, 150, 104)
WOOD = (150, 98, 62)
RED = (214, 72, 60)
BLUE = (70, 120, 210)
GREEN = (111, 191, 90)
YELLOW = (246, 204, 72)
PINK = (236, 120, 170)
GREY = (150, 150, 160)
SKY = (170, 214, 240)
GRASS = (126, 186, 96)
ATTIC = (178, 140, 110)


def edge(d, width=1.0):
    """Coverage of a shape whose signed distance (negative inside) is d."""
    return clamp((width / 2 - d) * 255) / 255


def disc(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def box(px, py, x0, y0, x1, y1):
    dx = max(x0 - px, 0, px - x1)
    dy = max(y0 - py, 0, py - y1)
    inside = min(max(x0 - px, px - x1, y0 - py, py - y1), 0)
    return math.hypot(dx, dy) + inside


def layers(size, shapes):
    """A sprite of size pixels: shapes are (distance function, colour), later ones on top,
    each edged in ink."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        out, alpha = INK, 0.0
        for shape, colour in shapes:
            d = shape(px, py)
            a = edge(d + 3)  # the ink rim
            if a > 0:
                out, alpha = mix(out, INK, a) if alpha else INK, max(alpha, a)
                fill = edge(d + 6)
                out = mix(out, colour, fill)
        return out + (clamp(alpha * 255),)
    return pixel


def cup(colour):
    return layers(80, [(lambda x, y: box(x, y, 18, 28, 54, 66), colour),
                       (lambda x, y: abs(disc(x, y, 58, 46, 10)) - 7, colour)])


def clock(hour):
    angle = hour / 12 * 2 * math.pi

    def hands(x, y):
        tip = (40 + 20 * math.sin(angle), 40 - 20 * math.cos(angle))
        return min(segment(x, y, (40, 40), (40, 22)), segment(x, y, (40, 40), tip)) - 4
    return layers(80, [(lambda x, y: disc(x, y, 40, 40, 34), CREAM), (hands, INK)])


def segment(px, py, p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = max(0, min(1, ((px - p[0]) * dx + (py - p[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - p[0] - t * dx, py - p[1] - t * dy)


def plant(bloom):
    shapes = [(lambda x, y: box(x, y, 26, 52, 54, 74), WOOD),
              (lambda x, y: min(disc(x, y, 30, 36, 12), disc(x, y, 50, 36, 12), disc(x, y, 40, 24, 12)), GREEN)]
    if bloom:
        shapes.append((lambda x, y: disc(x, y, 40, 26, 8), PINK))
    return layers(80, shapes)


def key_shape():
    return layers(80, [(lambda x, y: abs(disc(x, y, 26, 40, 14)) - 7, YELLOW),
                       (lambda x, y: min(box(x, y, 38, 33, 74, 47), box(x, y, 54, 47, 62, 60), box(x, y, 66, 47, 74, 58)), YELLOW)])


def coin():
    return layers(80, [(lambda x, y: disc(x, y, 40, 40, 30), YELLOW), (lambda x, y: abs(disc(x, y, 40, 40, 18)) - 4, YELLOW)])


def shell():
    return layers(80, [(lambda x, y: max(disc(x, y, 40, 50, 32), y - 62), PINK)])


def feather():
    return layers(80, [(lambda x, y: (math.hypot((x - 40) / 14, (y - 40) / 34) - 1) * 14, SKY),
                       (lambda x, y: segment(x, y, (40, 10), (40, 76)) - 4, INK)])


def button():
    return layers(80, [(lambda x, y: disc(x, y, 40, 40, 28), RED),
                       (lambda x, y: min(disc(x, y, 32, 34, 4), disc(x, y, 48, 34, 4), disc(x, y, 32, 48, 4), disc(x, y, 48, 48, 4)), INK)])


def book():
    return layers(80, [(lambda x, y: box(x, y, 14, 20, 66, 62), BLUE), (lambda x, y: box(x, y, 20, 26, 60, 34), CREAM)])


def flower():
    petals = lambda x, y: min(disc(x, y, 40 + 14 * math.cos(a), 30 + 14 * math.sin(a), 11)  # noqa: E731
                              for a in [i * math.pi * 2 / 5 for i in range(5)])
    return layers(80, [(lambda x, y: segment(x, y, (40, 40), (40, 78)) - 7, GREEN), (petals, PINK),
                       (lambda x, y: disc(x, y, 40, 30, 8), YELLOW)])


def ring(size):
    r = size / 2

    def pixel(x, y):
        d = abs(math.hypot(x + 0.5 - r, y + 0.5 - r) - (r - 8)) - 4
        return GREEN + (clamp(edge(d) * 255),)
    return pixel


def cross(x, y):
    d = min(segment(x + 0.5, y + 0.5, (12, 12), (52, 52)), segment(x + 0.5, y + 0.5, (52, 12), (12, 52))) - 5
    return RED + (clamp(edge(d) * 255),)


def kitchen(width, height):
    """The panel both pictures share: wall, window, shelf and floor."""
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if box(px, py, 0, 0, width, height) > -6:
            return INK + (255,)
        if box(px, py, 150, 60, 310, 200) < 0:
            return (CREAM if box(px, py, 160, 70, 300, 190) > 0 or abs(px - 230) < 4 or abs(py - 130) < 4 else SKY) + (255,)
        if box(px, py, 20, 250, 440, 264) < 0:
            return WOOD + (255,)
        if py > 470:
            return mix(FLOOR, WOOD, 0.3 if (int(px) // 60) % 2 else 0) + (255,)
        return WALL + (255,)
    return pixel


def room(width, height, top, bottom, stripes):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if box(px, py, 0, 0, width, height) > -6:
            return INK + (255,)
        base = top if py < height * 0.62 else bottom
        if stripes and (int(px) // 45) % 2:
            base = mix(base, INK, 0.08)
        return base + (255,)
    return pixel


def preview(kind):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if kind == "differences":
            for cx in (110, 316):
                if box(px, py, cx - 95, 40, cx + 95, 260) < 0:
                    colour = RED if cx == 110 else BLUE
                    if disc(px, py, cx, 150, 30) < 0:
                        return colour + (255,)
                    if abs(disc(px, py, cx, 150, 44)) < 4 and cx == 316:
                        return GREEN + (255,)
                    return WALL + (255,)
        elif kind == "search":
            for i, (cx, cy) in enumerate(((90, 80), (210, 200), (330, 110), (300, 240))):
                if disc(px, py, cx, cy, 26) < 0:
                    return (YELLOW, PINK, SKY, RED)[i] + (255,)
            if abs(disc(px, py, 210, 200, 40)) < 4:
                return GREEN + (255,)
            return ATTIC + (255,)
        else:
            for i, cx in enumerate((90, 213, 336)):
                r = 14 + 10 * i
                if disc(px, py, cx, 150 - r, r) < 0:
                    return PINK + (255,)
                if abs(px - cx) < 4 and 150 - r < py < 250:
                    return GREEN + (255,)
            return (SKY if py < 200 else GRASS) + (255,)
        return CREAM + (255,)
    return pixel


SPRITES = {
    "cup_red.png": cup(RED), "cup_blue.png": cup(BLUE), "clock_three.png": clock(3), "clock_nine.png": clock(9),
    "plant.png": plant(False), "plant_bloom.png": plant(True), "book.png": book(),
    "key.png": key_shape(), "coin.png": coin(), "shell.png": shell(), "feather.png": feather(), "button.png": button(),
    "flower.png": flower(),
}


def main():
    folder = os.path.join(DATA, OUT)
    os.makedirs(folder, exist_ok=True)
    for name, pixel in SPRITES.items():
        write(os.path.join(folder, name), 80, 80, pixel)
    write(os.path.join(folder, "found.png"), 96, 96, ring(96))
    write(os.path.join(folder, "miss.png"), 64, 64, cross)
    write(os.path.join(folder, "kitchen.png"), 460, 600, kitchen(460, 600))
    write(os.path.join(folder, "attic.png"), 900, 600, room(900, 600, ATTIC, WOOD, True))
    write(os.path.join(folder, "garden.png"), 900, 600, room(900, 600, SKY, GRASS, False))
    os.makedirs(os.path.join(DATA, PREVIEWS), exist_ok=True)
    for kind, name in (("differences", "MinigameSearchDifferences"), ("search", "MinigameSearch"), ("choose", "MinigameChoose")):
        write(os.path.join(DATA, PREVIEWS, name + ".png"), 426, 300, preview(kind))
    return 0


if __name__ == "__main__":
    sys.exit(main())
