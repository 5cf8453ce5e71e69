#!/usr/bin/python3
"""Writes the generated pictures the content bundles carry (PNG, RGBA); rerun to remake them:

- data/art/workshop/: the workshop levels' props (toolbox, toy car, clock), for the level objects;
- data/art/cafe/: the cafe's room (wall, floor, door, window, counter, register, coffee machine,
  tables, chairs and wall decor), for its location scene; art/cafe/props/: the cafe levels'
  props, for the level objects;
- data/art/miniatures/<level id>.png: one miniature per level of the story-levels sheet;
- data/art/languages/<lang>/logo_<lang>.png: the game's logo in each language that has a title.

Text is drawn from Debian's fonts through glyph_raster (python3-fonttools), so run it with
/usr/bin/python3.
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402
import glyph_raster  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
THAI = "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"  # fonts-thai-tlwg
HANGUL = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1)  # fonts-noto-cjk, its KR face

# The game's name as each language's logo writes it. Korean and Thai are left out: no
# installed font draws Hangul or Thai (the CJK fallback font has neither).
TITLES = {
    "en": "Story Lane", "pl": "Uliczka Opowieści", "de": "Geschichtengasse", "es": "Calle de Cuentos",
    "fr": "Ruelle des Contes", "it": "Vicolo delle Storie", "nl": "Verhalensteeg", "pt": "Beco das Histórias",
    "ru": "Улочка историй", "sv": "Sagogränd", "id": "Lorong Cerita", "ja": "ものがたり横丁",
    "vi": "Phố Câu Chuyện", "zh-Hant": "故事小巷", "zh-Hans": "故事小巷", "tr": "Hikâye Sokağı",
    "ko": "이야기 골목", "th": "ซอยนิทาน",
}


class Canvas:
    """An RGBA picture drawn by layering shapes with coverage."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.px = [[list(background) for _ in range(width)] for _ in range(height)]

    def blend(self, x, y, color, alpha):
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        alpha = min(alpha, 1.0) * (color[3] / 255 if len(color) > 3 else 1)
        p = self.px[y][x]
        out_a = alpha + p[3] / 255 * (1 - alpha)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * alpha + p[i] * p[3] / 255 * (1 - alpha)) / out_a
        p[3] = out_a * 255

    def shape(self, inside, box, color_at, soft=1.0):
        """inside(x, y) -> signed distance (negative inside); color_at(x, y) -> RGB(A)."""
        x0, y0, x1, y1 = (int(max(0, box[0])), int(max(0, box[1])),
                          int(min(self.width, box[2] + 1)), int(min(self.height, box[3] + 1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = inside(x + 0.5, y + 0.5)
                a = 0.5 - d / soft
                if a > 0:
                    self.blend(x, y, color_at(x + 0.5, y + 0.5), min(a, 1.0))

    def coverage(self, cov, color_at, strength=1.0):
        for y in range(self.height):
            row = cov[y]
            for x in range(self.width):
                if row[x] > 0:
                    self.blend(x, y, color_at(x + 0.5, y + 0.5), min(row[x], 1.0) * strength)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        px = self.px
        write_png(path, self.width, self.height, lambda x, y: tuple(clamp(v) for v in px[y][x]))
        print(os.path.relpath(path, DATA))


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d, (cx - hw - 2, cy - hh - 2, cx + hw + 2, cy + hh + 2)


def ellipse(cx, cy, rx, ry):
    def d(x, y):
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return (k - 1) * min(rx, ry)
    return d, (cx - rx - 2, cy - ry - 2, cx + rx + 2, cy + ry + 2)


def lit(base, top, bottom, y0, y1):
    """A vertical light ramp: lighter at the top edge, darker at the bottom."""
    return lambda x, y: mix(top, bottom, (y - y0) / max(1, y1 - y0)) if y1 > y0 else base


def shadow(c, cx, cy, rx, ry):
    d, box = ellipse(cx, cy, rx, ry)
    c.shape(d, box, lambda x, y: (40, 30, 20, 90), soft=4)


# ---- workshop props ----

def toolbox():
    c = Canvas(128, 96)
    shadow(c, 64, 86, 54, 7)
    d, box = rounded_box(64, 34, 22, 14, 6)           # the handle, hollow in the middle
    c.shape(d, box, lambda x, y: (70, 70, 80))
    d, box = rounded_box(64, 62, 52, 22, 5)           # the box
    c.shape(d, box, lit(None, (225, 70, 60), (150, 35, 35), 40, 84))
    d, box = rounded_box(64, 50, 52, 3, 2)            # the lid's seam
    c.shape(d, box, lambda x, y: (110, 25, 25))
    d, box = rounded_box(64, 44, 46, 2, 1)            # a glint on the lid
    c.shape(d, box, lambda x, y: (255, 160, 150, 200))
    d, box = rounded_box(64, 56, 8, 5, 2)             # the latch
    c.shape(d, box, lit(None, (250, 220, 120), (190, 150, 60), 51, 61))
    # The handle's hole shows as a dark slot.
    d, box = rounded_box(64, 36, 13, 6, 3)
    c.shape(d, box, lambda x, y: (45, 45, 52))
    return c


def toy_car():
    c = Canvas(128, 96)
    shadow(c, 64, 86, 50, 6)
    d, box = rounded_box(64, 58, 50, 16, 8)           # body
    c.shape(d, box, lit(None, (90, 170, 240), (40, 90, 170), 42, 74))
    d, box = rounded_box(60, 38, 28, 14, 9)           # cabin
    c.shape(d, box, lit(None, (100, 180, 245), (50, 110, 190), 24, 52))
    for wx in (46, 74):                                # windows
        d, box = rounded_box(wx, 38, 10, 8, 3)
        c.shape(d, box, lit(None, (230, 245, 255), (150, 190, 220), 30, 46))
    d, box = rounded_box(64, 50, 44, 2, 1)
    c.shape(d, box, lambda x, y: (200, 230, 255, 180))
    for wx in (36, 92):                                # wheels with hubs
        d, box = ellipse(wx, 74, 13, 13)
        c.shape(d, box, lit(None, (70, 70, 75), (25, 25, 30), 61, 87))
        d, box = ellipse(wx, 74, 5, 5)
        c.shape(d, box, lambda x, y: (210, 210, 215))
    return c


def clock():
    c = Canvas(128, 128)
    shadow(c, 64, 120, 40, 6)
    cx, cy = 64, 60
    for k in range(10):                                # gear teeth around the rim
        a = 2 * math.pi * k / 10
        d, box = rounded_box(cx + 48 * math.cos(a), cy + 48 * math.sin(a), 8, 8, 3)
        c.shape(d, box, lambda x, y: (150, 110, 50))
    d, box = ellipse(cx, cy, 48, 48)
    c.shape(d, box, lit(None, (230, 180, 80), (160, 110, 40), 12, 108))
    d, box = ellipse(cx, cy, 38, 38)
    c.shape(d, box, lit(None, (255, 250, 235), (220, 210, 190), 22, 98))
    for k in range(12):                                # hour marks
        a = 2 * math.pi * k / 12
        d, box = ellipse(cx + 31 * math.cos(a), cy + 31 * math.sin(a), 2.2, 2.2)
        c.shape(d, box, lambda x, y: (90, 70, 50))

    def hand(angle, length, width, color):
        ax, ay = math.cos(angle), math.sin(angle)

        def d(x, y):
            t = max(0, min(length, (x - cx) * ax + (y - cy) * ay))
            return math.hypot(x - cx - t * ax, y - cy - t * ay) - width
        c.shape(d, (cx - length - 4, cy - length - 4, cx + length + 4, cy + length + 4), lambda x, y: color)
    hand(-math.pi / 2 + 0.4, 22, 2.6, (60, 50, 40))
    hand(-math.pi / 2 - 1.9, 28, 1.8, (60, 50, 40))
    d, box = ellipse(cx, cy, 4, 4)
    c.shape(d, box, lambda x, y: (200, 60, 50))
    d, box = ellipse(cx - 14, cy - 16, 12, 6)          # the glass's shine
    c.shape(d, box, lambda x, y: (255, 255, 255, 110), soft=3)
    return c


# ---- cafe room ----
# The cafe's location scene draws its room from these: the wall and floor fill the view, the
# rest stand on the floor or hang on the wall. Sizes are in pixels at 60 pixels per unit.

def cafe_wall():
    """Peach wallpaper with soft stripes over a green wainscot, 24 x 7 units."""
    w, h = 720, 210           # 30 pixels per unit: the wall is one big soft surface
    wainscot = 150            # where the panels start, from the top
    c = Canvas(w, h)

    def paper(x, y):
        stripe = 0.5 + 0.5 * math.cos(x / 24 * 2 * math.pi)
        base = mix((250, 222, 190), (238, 200, 168), y / wainscot)
        return mix(base, (255, 236, 212), stripe * 0.35)
    c.shape(lambda x, y: -1, (0, 0, w, wainscot), paper)
    for i in range(int(w / 60) + 1):              # a row of small dots between the stripes
        for j in range(5):
            d, box = ellipse(i * 60 + 12 + (j % 2) * 30, 18 + j * 27, 1.8, 1.8)
            c.shape(d, box, lambda x, y: (226, 160, 130))
    c.shape(lambda x, y: -1, (0, wainscot, w, h), lit(None, (96, 150, 128), (64, 112, 96), wainscot, h))
    for i in range(12):                           # raised panels
        d, box = rounded_box(30 + i * 60, (wainscot + h) / 2 + 2, 24, 18, 3)
        c.shape(d, box, lit(None, (112, 168, 146), (80, 130, 112), wainscot + 10, h - 8))
    d, box = rounded_box(w / 2, wainscot, w / 2 + 4, 3, 1)   # the rail on top of the panels
    c.shape(d, box, lambda x, y: (236, 226, 200))
    d, box = rounded_box(w / 2, h - 3, w / 2 + 4, 3, 1)      # the skirting board
    c.shape(d, box, lambda x, y: (52, 88, 74))
    return c


def cafe_floor():
    """A chequered tile floor, lighter toward the viewer, 24 x 4.4 units."""
    w, h = 720, 132
    c = Canvas(w, h)
    tile = 33

    def colour(x, y):
        dark = (int(x // tile) + int(y // tile)) % 2
        base = (132, 62, 52) if dark else (236, 222, 196)
        return mix(tuple(v * 0.78 for v in base), base, y / h)
    c.shape(lambda x, y: -1, (0, 0, w, h), colour)
    d, box = rounded_box(w / 2, 3, w / 2 + 4, 6, 1)         # the wall's shadow along the back
    c.shape(d, box, lambda x, y: (40, 24, 16, 80), soft=6)
    return c


def cafe_door():
    """A wooden door with a glass pane and a hanging sign, 2.2 x 4.2 units."""
    w, h = 132, 252
    c = Canvas(w, h)
    d, box = rounded_box(w / 2, h / 2 + 2, w / 2 - 2, h / 2 - 2, 4)     # frame
    c.shape(d, box, lambda x, y: (236, 226, 200))
    d, box = rounded_box(w / 2, h / 2 + 8, w / 2 - 12, h / 2 - 10, 3)   # the door leaf
    c.shape(d, box, lit(None, (150, 92, 56), (104, 60, 34), 16, h))
    d, box = rounded_box(w / 2, 86, 38, 56, 6)                          # the glass
    c.shape(d, box, lit(None, (196, 230, 244), (140, 190, 214), 30, 142))
    d, box = rounded_box(w / 2 - 14, 64, 8, 26, 4)
    c.shape(d, box, lambda x, y: (255, 255, 255, 90), soft=3)
    d, box = rounded_box(w / 2, 196, 38, 26, 4)                         # lower panel
    c.shape(d, box, lit(None, (132, 78, 46), (96, 56, 32), 170, 222))
    d, box = ellipse(w - 28, 150, 6, 6)                                 # handle
    c.shape(d, box, lit(None, (250, 220, 120), (190, 150, 60), 144, 156))
    d, box = rounded_box(w / 2, 58, 26, 14, 3)                          # the sign on the glass
    c.shape(d, box, lambda x, y: (226, 70, 64))
    d, box = rounded_box(w / 2, 58, 22, 10, 2)
    c.shape(d, box, lambda x, y: (250, 240, 220))
    d, box = rounded_box(w / 2 - 3, 60, 8, 5, 2)                        # a cup on the sign
    c.shape(d, box, lambda x, y: (140, 80, 50))
    d, box = ellipse(w / 2 + 7, 59, 3, 3)
    c.shape(lambda x, y: abs(d(x, y)) - 1, box, lambda x, y: (140, 80, 50))
    return c


def cafe_window():
    """A window onto a sunny street with a striped awning over it, 3.6 x 2.8 units."""
    w, h = 216, 168
    c = Canvas(w, h)
    d, box = rounded_box(w / 2, h / 2 + 10, w / 2 - 6, h / 2 - 14, 5)    # frame
    c.shape(d, box, lambda x, y: (236, 226, 200))
    glass, gbox = rounded_box(w / 2, h / 2 + 10, w / 2 - 16, h / 2 - 24, 3)
    c.shape(glass, gbox, lit(None, (130, 196, 240), (226, 240, 232), 30, h - 20))
    for bx, bw, bh in ((40, 22, 40), (80, 18, 56), (150, 26, 46), (186, 16, 34)):   # houses across the street
        d, box = rounded_box(bx, h - 24 - bh / 2, bw, bh / 2, 2)
        c.shape(lambda x, y, d=d: max(d(x, y), glass(x, y)), box, lambda x, y: (214, 180, 160))
    d, box = ellipse(160, 58, 12, 12)
    c.shape(lambda x, y: max(d(x, y), glass(x, y)), box, lambda x, y: (255, 244, 190))
    d, box = rounded_box(w / 2, h / 2 + 10, 3, h / 2 - 24, 1)           # mullions
    c.shape(d, box, lambda x, y: (236, 226, 200))
    d, box = rounded_box(w / 2, h / 2 + 10, w / 2 - 16, 3, 1)
    c.shape(d, box, lambda x, y: (236, 226, 200))
    d, box = rounded_box(w / 2, 70, 26, 60, 6)
    c.shape(lambda x, y: max(d(x, y), glass(x, y)), box, lambda x, y: (255, 255, 255, 40), soft=3)
    d, box = rounded_box(w / 2, h - 10, w / 2 - 2, 5, 2)                # sill
    c.shape(d, box, lit(None, (246, 238, 216), (200, 186, 160), h - 15, h - 5))
    for i in range(8):                                                  # awning with a scalloped edge
        x0 = 4 + i * (w - 8) / 8
        sw = (w - 8) / 8

        def scallop(x, y, x0=x0, sw=sw):
            if x < x0 or x > x0 + sw:
                return 1
            if y <= 24:
                return max(-y, y - 24, x0 - x, x - x0 - sw)
            return math.hypot(x - x0 - sw / 2, y - 24) - sw / 2
        c.shape(scallop, (x0 - 1, 0, x0 + sw + 1, 24 + sw / 2 + 2),
                lit(None, (236, 84, 72), (196, 52, 48), 0, 34) if i % 2 == 0 else lit(None, (255, 250, 240), (226, 218, 204), 0, 34))
    return c


def cafe_counter():
    """The serving counter: marble top over panelled wood, 5.4 x 1.9 units."""
    w, h = 324, 114
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, w / 2 - 4, 5)
    d, box = rounded_box(w / 2, 64, w / 2 - 6, 44, 3)                   # the front
    c.shape(d, box, lit(None, (170, 104, 62), (116, 68, 40), 20, 108))
    for i in range(4):                                                  # panels
        d, box = rounded_box(45 + i * 78, 66, 30, 30, 3)
        c.shape(d, box, lit(None, (150, 90, 52), (110, 64, 38), 36, 96))
        d, box = rounded_box(45 + i * 78, 40, 28, 2, 1)
        c.shape(d, box, lambda x, y: (200, 140, 96, 160))
    d, box = rounded_box(w / 2, 104, w / 2 - 8, 4, 1)                   # kick plate
    c.shape(d, box, lambda x, y: (80, 46, 28))
    d, box = rounded_box(w / 2, 14, w / 2 - 1, 10, 3)                   # marble top
    c.shape(d, box, lambda x, y: mix((246, 244, 238), (210, 206, 200), 0.5 + 0.5 * math.sin(x / 9 + y / 3) * math.sin(x / 31)))
    d, box = rounded_box(w / 2, 23, w / 2 - 1, 2, 1)
    c.shape(d, box, lambda x, y: (170, 164, 156))
    return c


def cafe_register():
    """A cash register with its keys and display, 1.4 x 1.1 units."""
    w, h = 84, 66
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 36, 4)
    d, box = rounded_box(w / 2 - 10, 10, 14, 8, 3)                      # display
    c.shape(d, box, lambda x, y: (60, 64, 72))
    d, box = rounded_box(w / 2 - 10, 10, 10, 5, 2)
    c.shape(d, box, lambda x, y: (140, 230, 170))
    def body_d(x, y):
        # A wedge: lower at the front edge, the keys on its slope.
        top = 18 + (x - 4) * 0.12
        return max(4 - x, x - (w - 4), top - y, y - (h - 8))
    c.shape(body_d, (0, 14, w, h), lit(None, (66, 170, 170), (36, 110, 116), 18, h - 8))
    for r in range(2):
        for k in range(4):
            d, box = rounded_box(16 + k * 13, 32 + r * 10, 4.5, 3.5, 1.5)
            c.shape(d, box, lambda x, y: (250, 246, 232))
    d, box = rounded_box(w / 2, h - 12, w / 2 - 6, 4, 1)                # cash drawer
    c.shape(d, box, lit(None, (46, 130, 136), (30, 92, 98), h - 16, h - 8))
    d, box = rounded_box(w / 2, h - 12, 6, 1.5, 1)
    c.shape(d, box, lambda x, y: (250, 220, 120))
    return c


def cafe_coffee_machine():
    """An espresso machine with two spouts and cups on top, 1.8 x 1.5 units."""
    w, h = 108, 90
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 48, 4)
    for cx in (30, 54, 78):                                             # cups warming on top
        d, box = rounded_box(cx, 12, 7, 6, 2)
        c.shape(d, box, lambda x, y: (250, 248, 240))
    d, box = rounded_box(w / 2, 50, 48, 32, 6)                          # steel body
    c.shape(d, box, lambda x, y: mix((226, 230, 236), (150, 156, 166), abs(x - w / 2) / 48 + (y - 18) / 120))
    d, box = rounded_box(w / 2, 30, 40, 6, 2)                           # the red band with gauges
    c.shape(d, box, lambda x, y: (200, 58, 52))
    for gx in (w / 2 - 14, w / 2 + 14):
        d, box = ellipse(gx, 30, 4, 4)
        c.shape(d, box, lambda x, y: (250, 248, 240))
    for sx in (34, 74):                                                 # group heads and spouts
        d, box = rounded_box(sx, 48, 10, 4, 2)
        c.shape(d, box, lambda x, y: (80, 84, 92))
        d, box = rounded_box(sx, 56, 2, 4, 1)
        c.shape(d, box, lambda x, y: (80, 84, 92))
        d, box = rounded_box(sx, 70, 7, 6, 2)                           # a cup under each
        c.shape(d, box, lambda x, y: (250, 248, 240))
        d, box = rounded_box(sx, 65, 6, 1.5, 1)
        c.shape(d, box, lambda x, y: (120, 70, 40))
    d, box = rounded_box(w / 2, h - 10, 44, 3, 1)                       # drip tray
    c.shape(d, box, lambda x, y: (90, 94, 102))
    return c


def cafe_table():
    """A round bistro table on one leg, 1.8 x 1.6 units."""
    w, h = 108, 96
    c = Canvas(w, h)
    shadow(c, w / 2, h - 5, 34, 5)
    d, box = rounded_box(w / 2, 52, 4, 34, 2)                           # leg
    c.shape(d, box, lambda x, y: (70, 60, 58))
    d, box = ellipse(w / 2, h - 8, 22, 5)                               # foot
    c.shape(d, box, lambda x, y: (70, 60, 58))
    d, box = ellipse(w / 2, 20, 50, 11)                                 # the top's edge
    c.shape(d, box, lambda x, y: (176, 116, 72))
    d, box = ellipse(w / 2, 16, 50, 10)                                 # the top, marble like the counter
    c.shape(d, box, lit(None, (250, 248, 242), (214, 210, 204), 6, 26))
    d, box = rounded_box(w / 2 + 16, 10, 6, 4, 2)                       # a little vase
    c.shape(d, box, lambda x, y: (96, 150, 200))
    d, box = ellipse(w / 2 + 16, 3, 4, 3)
    c.shape(d, box, lambda x, y: (240, 96, 110))
    return c


def cafe_chair():
    """A bistro chair seen from the front, 1 x 1.6 units."""
    w, h = 60, 96
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 24, 4)
    frame = (92, 58, 38)
    d, box = rounded_box(w / 2, 22, 22, 18, 10)                         # the backrest's hoop
    c.shape(lambda x, y: abs(d(x, y) + 2) - 2.5, box, lambda x, y: frame)
    for sx in (w / 2 - 8, w / 2 + 8):
        d, box = rounded_box(sx, 28, 1.6, 12, 1)
        c.shape(d, box, lambda x, y: frame)
    for lx, tilt in ((10, -0.12), (w - 10, 0.12)):                       # legs splaying out
        def leg(x, y, lx=lx, tilt=tilt):
            cx = lx + (y - 60) * tilt
            return max(abs(x - cx) - 2.5, 56 - y, y - (h - 5))
        c.shape(leg, (0, 54, w, h), lambda x, y: frame)
    d, box = rounded_box(w / 2, 80, 18, 1.5, 1)                         # the rung
    c.shape(d, box, lambda x, y: frame)
    d, box = ellipse(w / 2, 56, 26, 7)                                  # seat
    c.shape(d, box, lit(None, (214, 84, 72), (160, 52, 46), 49, 63))
    return c


def cafe_menu_board():
    """A chalkboard menu with a cup, a slice of cake and chalk lines, 2.6 x 1.8 units."""
    w, h = 156, 108
    c = Canvas(w, h)
    d, box = rounded_box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 5)
    c.shape(d, box, lit(None, (176, 116, 72), (124, 78, 46), 0, h))
    d, box = rounded_box(w / 2, h / 2, w / 2 - 10, h / 2 - 10, 3)
    c.shape(d, box, lambda x, y: mix((56, 70, 64), (40, 52, 48), y / h))
    chalk = (240, 240, 232, 220)
    d, box = rounded_box(34, 40, 11, 9, 3)                              # a cup
    c.shape(lambda x, y: abs(d(x, y)) - 1.2, box, lambda x, y: chalk)
    d, box = ellipse(48, 39, 4, 4)
    c.shape(lambda x, y: abs(d(x, y)) - 1.2, box, lambda x, y: chalk)
    for k in range(3):                                                  # its steam
        d, box = rounded_box(28 + k * 6, 24 - (k % 2) * 2, 1.1, 4, 1)
        c.shape(d, box, lambda x, y: chalk)

    def cake(x, y):
        # A slice: a triangle pointing left.
        if x < 24 or x > 46 or y < 62 or y > 82:
            return 1
        return max(24 + (82 - y) * 1.1 - x, x - 46, 62 - y, y - 82)
    c.shape(lambda x, y: abs(cake(x, y)) - 1.2, (20, 58, 50, 86), lambda x, y: chalk)
    d, box = rounded_box(36, 68, 8, 1, 0.5)
    c.shape(d, box, lambda x, y: (240, 150, 160, 220))
    for row, length in ((34, 66), (46, 52), (70, 60), (82, 44)):        # the prices, as chalk strokes
        d, box = rounded_box(70 + length / 2, row, length / 2, 1.4, 1)
        c.shape(d, box, lambda x, y: chalk)
        d, box = ellipse(70 + length + 12, row, 3, 3)
        c.shape(d, box, lambda x, y: (250, 220, 120, 220))
    return c


def cafe_shelf():
    """A wall shelf with cups and jars of beans, 3.2 x 1 units."""
    w, h = 192, 60
    c = Canvas(w, h)
    d, box = rounded_box(w / 2, h - 8, w / 2 - 2, 4, 1)
    c.shape(d, box, lit(None, (176, 116, 72), (124, 78, 46), h - 12, h - 4))
    for bx in (24, w - 24):                                             # brackets
        d, box = rounded_box(bx, h - 2, 3, 6, 1)
        c.shape(d, box, lambda x, y: (90, 60, 40))
    for i, colour in enumerate(((250, 248, 240), (96, 150, 200), (250, 248, 240), (236, 84, 72))):
        d, box = rounded_box(20 + i * 22, h - 20, 8, 8, 3)              # cups
        c.shape(d, box, lit(None, colour, tuple(v * 0.8 for v in colour), h - 28, h - 12))
    for i in range(2):                                                  # jars of beans
        jx = 120 + i * 34
        d, box = rounded_box(jx, h - 30, 12, 18, 4)
        c.shape(d, box, lambda x, y: (220, 236, 240, 200))
        d, box = rounded_box(jx, h - 24, 10, 11, 3)
        c.shape(d, box, lambda x, y: (96, 56, 34))
        d, box = rounded_box(jx, h - 48, 10, 3, 1)
        c.shape(d, box, lambda x, y: (200, 58, 52))
    return c


def cafe_plant():
    """A potted plant to stand by the wall, 1 x 1.7 units."""
    w, h = 60, 102
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 20, 4)
    for ang, length in ((-0.9, 34), (-0.4, 42), (0.05, 46), (0.5, 40), (0.95, 32)):
        ax, ay = math.sin(ang), -math.cos(ang)
        cx, cy = w / 2, 64

        def leaf(x, y, ax=ax, ay=ay, length=length, cx=cx, cy=cy):
            t = max(0, min(length, (x - cx) * ax + (y - cy) * ay))
            width = 7 * math.sin(math.pi * t / length) + 0.5
            return math.hypot(x - cx - t * ax, y - cy - t * ay) - width
        c.shape(leaf, (0, 0, w, 70), lit(None, (110, 190, 90), (50, 120, 50), 10, 64))
    d, box = rounded_box(w / 2, 82, 16, 16, 4)
    c.shape(d, box, lit(None, (214, 110, 70), (160, 74, 46), 66, 98))
    d, box = rounded_box(w / 2, 68, 18, 3, 1)
    c.shape(d, box, lambda x, y: (230, 130, 90))
    return c


def cafe_tray():
    """The first order ready on the counter: two coffees and a croissant on a tray, 1.6 x 0.8 units."""
    w, h = 96, 48
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 44, 4)
    d, box = rounded_box(w / 2, h - 8, 44, 4, 2)                        # the tray
    c.shape(d, box, lit(None, (200, 58, 52), (150, 36, 34), h - 12, h - 4))
    for cx in (20, 42):                                                 # cups on saucers
        d, box = ellipse(cx, h - 13, 11, 3)
        c.shape(d, box, lambda x, y: (236, 232, 222))
        d, box = rounded_box(cx, h - 22, 8, 9, 3)
        c.shape(d, box, lit(None, (255, 254, 248), (220, 216, 206), h - 31, h - 13))
        d, box = ellipse(cx, h - 30, 7, 2)
        c.shape(d, box, lambda x, y: (110, 62, 36))
        d, box = ellipse(cx + 10, h - 22, 3.5, 3.5)
        c.shape(lambda x, y, d=d: abs(d(x, y)) - 1.2, box, lambda x, y: (240, 236, 226))
        d, box = rounded_box(cx - 2, h - 40, 1.2, 4, 1)                 # steam
        c.shape(d, box, lambda x, y: (255, 255, 255, 150))

    def croissant(x, y):
        # A crescent: a wide ellipse with a bite taken from its top.
        outer = math.hypot((x - 72) / 18, (y - (h - 18)) / 9) - 1
        inner = math.hypot((x - 72) / 12, (y - (h - 27)) / 8) - 1
        return max(outer, -inner) * 8
    c.shape(croissant, (50, h - 30, 94, h - 8), lit(None, (246, 188, 96), (196, 120, 50), h - 28, h - 9))
    for k in range(3):                                                  # its folds
        d, box = rounded_box(64 + k * 8, h - 16, 0.8, 5, 0.5)
        c.shape(d, box, lambda x, y: (176, 104, 44, 180))
    return c


CAFE_ART = {
    "wall": cafe_wall, "floor": cafe_floor, "door": cafe_door, "window": cafe_window, "counter": cafe_counter,
    "register": cafe_register, "coffee_machine": cafe_coffee_machine, "table": cafe_table, "chair": cafe_chair,
    "menu_board": cafe_menu_board, "shelf": cafe_shelf, "plant": cafe_plant,
}


# ---- miniatures ----

LOCATION_LOOKS = {
    # sky top, sky bottom, ground, accent
    "1": ((120, 190, 240), (250, 220, 170), (190, 140, 100), (220, 70, 70)),    # cafe
    "2": ((110, 180, 235), (220, 240, 200), (100, 160, 80), (220, 50, 50)),     # orchard
    "3": ((90, 120, 200), (240, 180, 140), (200, 170, 110), (250, 200, 60)),    # arena
    "4": ((70, 80, 130), (200, 150, 110), (120, 85, 60), (240, 200, 90)),       # workshop
}


def miniature(level_id, number, digits_font):
    loc = level_id.split("_")[0]
    sky_top, sky_bottom, ground, accent = LOCATION_LOOKS.get(loc, LOCATION_LOOKS["1"])
    w, h = 192, 120
    c = Canvas(w, h)
    frame, fbox = rounded_box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 12)
    # The level's place in its location sets the hour: later levels are later in the day.
    hour = (number % 4) / 3
    top = mix(sky_top, (60, 50, 110), hour * 0.6)
    bottom = mix(sky_bottom, (250, 150, 100), hour * 0.7)
    c.shape(frame, fbox, lambda x, y: mix(top, bottom, y / (h * 0.7)))
    if loc != "4":       # the workshop is indoors
        sun, sbox = ellipse(w * 0.78, h * (0.25 + 0.25 * hour), 12, 12)
        c.shape(sun, sbox, lambda x, y: (255, 240, 180))

    def ground_d(x, y):
        return max(frame(x, y), (h * 0.68 + 5 * math.sin(x / 18 + number)) - y)
    c.shape(ground_d, fbox, lit(None, ground, tuple(v * 0.7 for v in ground), h * 0.62, h))
    if loc == "1":       # a cafe front with a striped awning
        d, box = rounded_box(70, 62, 38, 24, 3)
        c.shape(d, box, lit(None, (245, 225, 190), (210, 180, 140), 38, 86))
        for i in range(8):
            d, box = rounded_box(36 + i * 9.7, 40, 4.85, 7, 1)
            c.shape(d, box, lambda x, y, i=i: accent if i % 2 == 0 else (250, 250, 240))
        d, box = rounded_box(70, 70, 10, 16, 2)
        c.shape(d, box, lit(None, (150, 90, 50), (100, 60, 30), 54, 86))
    elif loc == "2":     # round fruit trees
        for tx, s in ((50, 1.0), (100, 0.8), (140, 0.9)):
            d, box = rounded_box(tx, 78, 4 * s, 14 * s, 2)
            c.shape(d, box, lambda x, y: (110, 70, 40))
            d, box = ellipse(tx, 58 - 4 * s, 22 * s, 20 * s)
            c.shape(d, box, lit(None, (110, 190, 90), (50, 120, 50), 36, 80))
            for ax, ay in ((-8, -4), (6, 2), (-2, 8)):
                d, box = ellipse(tx + ax * s, 58 + ay * s, 3.5, 3.5)
                c.shape(d, box, lambda x, y: accent)
    elif loc == "3":     # an arena wall with pennants
        d, box = rounded_box(96, 66, 80, 16, 4)
        c.shape(d, box, lit(None, (220, 200, 170), (170, 140, 110), 50, 82))
        for i in range(7):
            px0 = 30 + i * 22

            def pennant(x, y, px0=px0):
                if y < 34 or y > 50:
                    return 1
                half = 7 * (50 - y) / 16
                return abs(x - px0) - half
            c.shape(pennant, (px0 - 8, 33, px0 + 8, 51), lambda x, y, i=i: accent if i % 2 else (80, 130, 220))
    else:                # the workshop: a bench and a lit lamp
        d, box = rounded_box(90, 74, 60, 6, 2)
        c.shape(d, box, lit(None, (190, 130, 80), (130, 85, 50), 68, 80))
        for lx in (40, 140):
            d, box = rounded_box(lx, 90, 4, 12, 1)
            c.shape(d, box, lambda x, y: (110, 70, 40))
        d, box = ellipse(60, 30, 26, 18)
        c.shape(d, box, lambda x, y: (255, 230, 140, 70), soft=6)
        d, box = ellipse(60, 30, 7, 7)
        c.shape(d, box, lambda x, y: (255, 235, 150))
        d, box = rounded_box(120, 62, 12, 8, 2)
        c.shape(d, box, lit(None, (225, 70, 60), (150, 35, 35), 54, 70))
    # The level's number on a badge, bottom left.
    d, box = ellipse(28, h - 26, 18, 18)
    c.shape(d, box, lit(None, (255, 250, 240), (220, 210, 195), h - 44, h - 8))
    ring = lambda x, y: abs(d(x, y) + 1.5) - 1.5  # noqa: E731
    c.shape(ring, box, lambda x, y: (120, 80, 50))
    label = str(number)
    size = 24 if len(label) == 1 else 19
    tw = digits_font.width(label, size)
    contours = digits_font.contours(label, size, 28 - tw / 2, h - 26 + size * 0.36)
    c.coverage(glyph_raster.coverage(contours, w, h), lambda x, y: (110, 60, 40))
    # A thin frame keeps miniatures apart when they sit side by side.
    border = lambda x, y: abs(frame(x, y) + 1.5) - 1.5  # noqa: E731
    c.shape(border, fbox, lambda x, y: (90, 60, 40, 230))
    return c


# ---- logos ----

def logo(text, font):
    w, h = 512, 224
    c = Canvas(w, h)
    d, box = rounded_box(w / 2 + 4, h / 2 + 10, 236, 70, 40)   # drop shadow
    c.shape(d, box, lambda x, y: (60, 30, 20, 90), soft=8)
    d, box = rounded_box(w / 2, h / 2, 236, 70, 40)
    c.shape(d, box, lambda x, y: (120, 50, 30))
    d, box = rounded_box(w / 2, h / 2, 228, 62, 34)
    c.shape(d, box, lit(None, (255, 170, 80), (215, 80, 50), h / 2 - 62, h / 2 + 62))
    d, box = rounded_box(w / 2, h / 2 - 34, 210, 18, 16)        # gloss along the top
    c.shape(d, box, lambda x, y: (255, 240, 200, 90))
    # A small star on the top edge, the game's badge.
    cx, cy = w / 2, h / 2 - 78

    def star_d(x, y):
        a = math.atan2(y - cy, x - cx) + math.pi / 2
        r = math.hypot(x - cx, y - cy)
        k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
        edge = 26 * (0.55 + 0.45 * abs(1 - 2 * k) ** 1.6)
        return r - edge
    c.shape(star_d, (cx - 30, cy - 30, cx + 30, cy + 30), lit(None, (255, 235, 120), (240, 170, 40), cy - 26, cy + 26))
    size = 76
    while font.width(text, size) > 420 and size > 30:
        size -= 2
    tw = font.width(text, size)
    contours = font.contours(text, size, w / 2 - tw / 2, h / 2 + size * 0.36)
    c.coverage(glyph_raster.outlined(contours, w, h, 6), lambda x, y: (95, 40, 25))
    c.coverage(glyph_raster.coverage(contours, w, h), lit(None, (255, 255, 245), (255, 225, 170), h / 2 - size * 0.5, h / 2 + size * 0.4))
    return c


def story_levels(data):
    with open(os.path.join(data, "main", "StoryLevels.json"), encoding="utf-8") as f:
        rows = json.load(f)["values"]
    head = rows[0]
    return [(r[head.index("#level")], int(r[head.index("#number")])) for r in rows[1:] if r]


def main(data=DATA, only=()):
    latin = glyph_raster.Font(LATIN_BOLD)
    cjk = glyph_raster.Font(CJK)
    thai = glyph_raster.Font(THAI)
    hangul = glyph_raster.Font(*HANGUL)
    toolbox().save(os.path.join(data, "art", "workshop", "toolbox.png"))
    toy_car().save(os.path.join(data, "art", "workshop", "toy_car.png"))
    clock().save(os.path.join(data, "art", "workshop", "clock.png"))
    for name, make in CAFE_ART.items():
        make().save(os.path.join(data, "art", "cafe", name + ".png"))
    cafe_tray().save(os.path.join(data, "art", "cafe", "props", "tray.png"))
    for level_id, number in story_levels(data):
        miniature(level_id, number, latin).save(os.path.join(data, "art", "miniatures", level_id + ".png"))
    for lang, title in TITLES.items():
        if only and lang not in only:
            continue
        font = next((f for f in (latin, cjk, thai, hangul) if f.has(title)), cjk)
        if not font.has(title):
            print(f"no font draws the {lang} title; its logo is left out", file=sys.stderr)
            continue
        logo(title, font).save(os.path.join(data, "art", "languages", lang, f"logo_{lang}.png"))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    parser.add_argument("only", nargs="*", help="the languages whose logos to draw (default: every one)")
    args = parser.parse_args()
    main(args.data, args.only)
