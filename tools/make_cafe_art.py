#!/usr/bin/python3
"""Writes the pictures of the café's time-management levels (PNG, RGBA) into data/art/cafe/;
rerun to remake them. The room itself (wall, floor, counter, register, coffee machine, tables,
chairs) comes from make_bundle_art.py; this script adds what the levels play with:

- the oven (the cooker of level 1_2) with its cooking dial, the pastry cabinet with its cake stand and the juice
  fridge (the stock of 1_3), with the crate of bottles by the wall that refills it;
- the items customers order and workers carry: a cup of coffee, a slice of cake, a muffin (with
  its raw and burnt looks for the oven) and a bottle of juice;
- the café's mouse (the critter of 1_3) and the hole it peeps out of;
- the floor mark where a guest waits in the queue.

Everything is drawn at 60 pixels per unit, lit from above, with a soft shadow under what stands
on the floor or the counter. Run with /usr/bin/python3 (make_bundle_art needs fonttools).
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import mix  # noqa: E402
from make_bundle_art import DATA, Canvas, ellipse, lit, rounded_box, shadow  # noqa: E402

CREAM = (250, 248, 240)
STEEL_LIGHT, STEEL_DARK = (226, 230, 236), (140, 146, 156)
WOOD_LIGHT, WOOD_DARK = (176, 116, 72), (116, 68, 40)


def outline(d, width=1.2):
    """A ring of the given width along a shape's edge."""
    return lambda x, y: abs(d(x, y)) - width


# ---- furniture and machines ----

def oven():
    """A small bakery oven with a glass door, dials and an empty tray in its glow, 1.8 x 1.6 units."""
    w, h = 108, 96
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 48, 4)
    d, box = rounded_box(w / 2, 50, 50, 42, 6)                          # steel body
    c.shape(d, box, lambda x, y: mix(STEEL_LIGHT, STEEL_DARK, abs(x - w / 2) / 60 + (y - 8) / 140))
    d, box = rounded_box(w / 2, 16, 46, 6, 2)                           # the control strip
    c.shape(d, box, lambda x, y: (60, 64, 72))
    for k, gx in enumerate((22, 40, 86)):                               # dials, the last one red
        d, box = ellipse(gx, 16, 4, 4)
        c.shape(d, box, lambda x, y, k=k: (236, 84, 72) if k == 2 else CREAM)
    d, box = rounded_box(62, 16, 8, 2.5, 1)                             # a little timer display
    c.shape(d, box, lambda x, y: (250, 180, 80))
    d, box = rounded_box(w / 2, 56, 40, 26, 4)                          # the door's frame
    c.shape(d, box, lambda x, y: (70, 74, 82))
    d, box = rounded_box(w / 2, 56, 34, 20, 3)                          # the warm glow behind the glass
    c.shape(d, box, lambda x, y: mix((255, 196, 110), (216, 96, 40), (y - 36) / 40))
    d, box = rounded_box(w / 2, 70, 32, 1.5, 1)                         # the empty tray: what bakes is the item
    c.shape(d, box, lambda x, y: (90, 94, 102))
    d, box = rounded_box(w / 2 - 10, 44, 12, 3, 2)                      # a glint on the glass
    c.shape(d, box, lambda x, y: (255, 255, 255, 110))
    d, box = rounded_box(w / 2, 86, 30, 2.5, 1.5)                       # the handle
    c.shape(d, box, lit(None, (250, 250, 252), (170, 176, 186), 84, 89))
    return c


def cake_stand():
    """A pastry cabinet against the wall with a glass dome over a whole cake on a pedestal, one
    slice cut out, 1.4 x 2.3 units."""
    w, h = 84, 138
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 38, 4)
    d, box = rounded_box(w / 2, h - 30, 38, 26, 3)                      # the wooden cabinet
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, h - 56, h - 4))
    for k in (-1, 1):                                                   # its two doors
        d, box = rounded_box(w / 2 + k * 17, h - 30, 14, 20, 2)
        c.shape(d, box, lit(None, (160, 100, 60), (112, 66, 40), h - 50, h - 10))
        d, box = ellipse(w / 2 + k * 6, h - 30, 2, 2)
        c.shape(d, box, lambda x, y: (250, 220, 120))
    d, box = rounded_box(w / 2, h - 56, 41, 3, 1.5)                     # the top board
    c.shape(d, box, lit(None, (196, 136, 90), (140, 90, 56), h - 59, h - 53))
    base = h - 58                                                       # the cake stand stands here
    d, box = rounded_box(w / 2, base - 3, 14, 3, 1.5)                   # the foot
    c.shape(d, box, lit(None, CREAM, (200, 196, 188), base - 6, base))
    d, box = rounded_box(w / 2, base - 10, 4, 6, 1)                     # the stem
    c.shape(d, box, lambda x, y: (220, 216, 208))
    d, box = ellipse(w / 2, base - 16, 36, 5)                           # the plate
    c.shape(d, box, lit(None, CREAM, (196, 192, 184), base - 21, base - 11))
    d, box = rounded_box(w / 2, base - 31, 26, 13, 4)                   # the cake's sponge
    c.shape(d, box, lit(None, (250, 214, 160), (212, 160, 100), base - 44, base - 18))
    d, box = rounded_box(w / 2, base - 32, 26, 2, 1)                    # its jam layer
    c.shape(d, box, lambda x, y: (200, 50, 70))
    d, box = ellipse(w / 2, base - 44, 27, 6)                           # pink icing on top
    c.shape(d, box, lit(None, (255, 190, 206), (236, 140, 164), base - 50, base - 38))
    for k in range(5):                                                  # drips of icing
        d, box = rounded_box(w / 2 - 20 + k * 10, base - 40, 2.4, 4 + (k % 2) * 2, 2)
        c.shape(d, box, lambda x, y: (246, 164, 186))
    d, box = ellipse(w / 2, base - 52, 4, 4)                            # a cherry
    c.shape(d, box, lit(None, (236, 60, 70), (170, 20, 40), base - 56, base - 48))

    def missing_slice(x, y):
        # The cut: a wedge on the right shows the sponge's inside.
        return max(x - (w / 2 + 26), w / 2 + 12 - x, (base - 46) - y, y - (base - 19))
    c.shape(missing_slice, (w / 2 + 10, base - 48, w / 2 + 28, base - 17),
            lambda x, y: (255, 236, 196) if abs(y - (base - 32)) > 2 else (200, 50, 70))
    d, box = rounded_box(w / 2, base - 42, 34, 28, 24)                  # the glass dome
    c.shape(d, box, lambda x, y: (210, 236, 246, 60))
    c.shape(outline(d, 1.0), box, lambda x, y: (235, 250, 255, 190))
    d, box = ellipse(w / 2, base - 74, 5, 3)                            # its knob
    c.shape(d, box, lambda x, y: (220, 240, 248, 220))
    d, box = rounded_box(w / 2 - 20, base - 50, 3, 12, 3)               # a highlight
    c.shape(d, box, lambda x, y: (255, 255, 255, 130))
    return c


def fridge():
    """A drinks fridge with a glass door and bottles of orange juice on its shelves, 1.6 x 2.6 units."""
    w, h = 96, 156
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 44, 5)
    d, box = rounded_box(w / 2, h / 2 + 2, 44, h / 2 - 6, 6)            # the cabinet
    c.shape(d, box, lambda x, y: mix((80, 150, 190), (40, 94, 130), abs(x - w / 2) / 60 + y / 400))
    d, box = rounded_box(w / 2, 16, 40, 8, 3)                           # the lit header
    c.shape(d, box, lambda x, y: mix((255, 250, 220), (250, 220, 150), (y - 8) / 16))
    d, box = rounded_box(w / 2, 16, 14, 3, 1.5)
    c.shape(d, box, lambda x, y: (236, 100, 50))
    d, box = rounded_box(w / 2, 84, 36, 56, 4)                          # the glass door's cold inside
    c.shape(d, box, lambda x, y: mix((220, 242, 250), (170, 210, 228), (y - 28) / 112))
    for row in range(3):                                                # shelves with bottles
        sy = 60 + row * 36
        for k in range(4):
            bx = 24 + k * 16
            d, box = rounded_box(bx, sy - 8, 5, 10, 2.5)
            c.shape(d, box, lit(None, (255, 176, 60), (226, 120, 30), sy - 18, sy + 2))
            d, box = rounded_box(bx, sy - 20, 2, 3, 1)
            c.shape(d, box, lambda x, y: (240, 240, 236))
            d, box = rounded_box(bx, sy - 7, 5, 2.5, 1)
            c.shape(d, box, lambda x, y: (250, 248, 240, 220))
        d, box = rounded_box(w / 2, sy + 4, 35, 1.5, 1)
        c.shape(d, box, lambda x, y: (150, 170, 180))
    d, box = rounded_box(w / 2 - 18, 70, 3, 34, 3)                      # a reflection on the glass
    c.shape(d, box, lambda x, y: (255, 255, 255, 90))
    d, box = rounded_box(w - 16, 84, 2.5, 14, 1.5)                      # the handle
    c.shape(d, box, lit(None, (250, 250, 252), (170, 176, 186), 70, 98))
    d, box = rounded_box(w / 2, h - 8, 40, 3, 1)                        # the plinth
    c.shape(d, box, lambda x, y: (36, 60, 80))
    return c


def juice_crate():
    """A wooden crate of juice bottles standing on the floor, 1.2 x 1.0 units."""
    w, h = 72, 60
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 32, 3)
    for k in range(4):                                                  # bottle necks over the rim
        bx = 15 + k * 14
        d, box = rounded_box(bx, 18, 5, 12, 2.5)
        c.shape(d, box, lit(None, (255, 176, 60), (226, 120, 30), 6, 30))
        d, box = rounded_box(bx, 6, 2.2, 3, 1)
        c.shape(d, box, lambda x, y: (240, 240, 236))
    d, box = rounded_box(w / 2, 40, 32, 17, 3)                          # the crate
    c.shape(d, box, lambda x, y: mix(WOOD_LIGHT, WOOD_DARK, (y - 23) / 40 + abs(x - w / 2) / 120))
    c.shape(outline(d, 1.2), box, lambda x, y: (90, 52, 30))
    for sy in (33, 46):                                                 # the slats
        d, box = rounded_box(w / 2, sy, 29, 1, 0.5)
        c.shape(d, box, lambda x, y: (120, 72, 42))
    d, box = rounded_box(w / 2, 40, 9, 5, 2)                            # the hand hold
    c.shape(d, box, lambda x, y: (70, 40, 24))
    return c


def cooker_dial():
    """The oven's cooking dial: a ring of green (baking), yellow (done) and red (burning), 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, s / 2, 22, 22)                              # the rim
    c.shape(d, box, lit(None, (250, 250, 252), (170, 176, 186), 2, s - 2))
    sectors = ((0.0, 0.5, (110, 200, 90)), (0.5, 0.8, (250, 210, 70)), (0.8, 1.0, (236, 84, 72)))

    def face(x, y):
        turn = (math.atan2(x - s / 2, -(y - s / 2)) / (2 * math.pi)) % 1.0  # 0 at the top, clockwise
        return next(colour for start, end, colour in sectors if start <= turn < end)
    d, box = ellipse(s / 2, s / 2, 18, 18)
    c.shape(d, box, face)
    d, box = ellipse(s / 2, s / 2, 9, 9)                                # the hub's plate
    c.shape(d, box, lambda x, y: CREAM)
    return c


def cooker_arrow():
    """The dial's arrow, pointing up from its pivot at the picture's middle, 0.8 units."""
    s = 48

    def needle(x, y):
        # A narrow wedge from the hub to the tip.
        if y > s / 2 + 3 or y < 7:
            return 1
        half = 0.6 + (y - 7) / (s / 2 - 4) * 2.2
        return abs(x - s / 2) - half
    c = Canvas(s, s)
    c.shape(needle, (0, 0, s, s), lambda x, y: (60, 64, 72))
    d, box = ellipse(s / 2, s / 2, 3.5, 3.5)
    c.shape(d, box, lambda x, y: (60, 64, 72))
    return c


def queue_mark():
    """The floor mark where the next guest waits: a dashed ring with footprints, 1 x 0.5 units."""
    w, h = 60, 30
    c = Canvas(w, h)
    d, box = ellipse(w / 2, h / 2, 26, 11)

    def dashes(x, y):
        angle = math.atan2((y - h / 2) / 11, (x - w / 2) / 26)
        return outline(d, 1.4)(x, y) if math.sin(angle * 9) > -0.2 else 1
    c.shape(dashes, box, lambda x, y: (255, 246, 220, 200))
    for fx in (w / 2 - 6, w / 2 + 6):
        d2, box2 = ellipse(fx, h / 2, 3.2, 5.5)
        c.shape(d2, box2, lambda x, y: (255, 246, 220, 150))
    return c


# ---- items ----

def cup():
    """A cup of coffee on its saucer with a heart in the foam, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, s - 9, 20, 5)                               # saucer
    c.shape(d, box, lit(None, CREAM, (210, 206, 196), s - 14, s - 4))
    d, box = ellipse(s / 2 + 14, 25, 6, 6)                              # handle
    c.shape(outline(d, 1.8), box, lambda x, y: (236, 232, 222))

    def body(x, y):
        # A cup that narrows towards its foot.
        half = 14 - (y - 18) * 0.18
        return max(abs(x - s / 2) - half, 18 - y, y - (s - 11))
    c.shape(body, (0, 16, s, s - 9), lit(None, (255, 254, 248), (214, 210, 200), 18, s - 11))
    d, box = ellipse(s / 2, 18, 14, 4)                                  # the coffee
    c.shape(d, box, lambda x, y: (120, 70, 40))
    d, box = ellipse(s / 2, 18, 6, 2)                                   # foam heart, simplified
    c.shape(d, box, lambda x, y: (236, 204, 170))
    d, box = rounded_box(s / 2 - 8, 28, 2, 6, 2)                        # a glint
    c.shape(d, box, lambda x, y: (255, 255, 255, 180))
    for k in range(2):                                                  # steam
        d, box = rounded_box(s / 2 - 4 + k * 8, 8 - k * 2, 1.4, 4, 1.4)
        c.shape(d, box, lambda x, y: (255, 255, 255, 160))
    return c


def cake_slice():
    """A slice of the pink cake on a little plate, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, s - 8, 20, 5)
    c.shape(d, box, lit(None, CREAM, (210, 206, 196), s - 13, s - 3))

    def wedge(x, y):
        # Seen from the side: a tall back edge falling to the tip at the left.
        top = 14 + (36 - x) * 0.25 if x < 36 else 14
        return max(8 - x, x - 40, top - y, y - (s - 10))
    c.shape(wedge, (6, 10, 42, s - 9), lit(None, (250, 218, 166), (210, 160, 100), 14, s - 10))
    d, box = rounded_box(24, 29, 16, 1.6, 1)                            # jam
    c.shape(d, box, lambda x, y: (200, 50, 70))

    def icing(x, y):
        top = 11 + (36 - x) * 0.25 if x < 36 else 11
        return max(7 - x, x - 41, top - y, y - (top + 5))
    c.shape(icing, (5, 8, 43, 22), lambda x, y: (250, 176, 196))
    d, box = ellipse(36, 9, 3.5, 3.5)
    c.shape(d, box, lit(None, (236, 60, 70), (170, 20, 40), 6, 12))
    return c


def muffin(look="baked"):
    """A muffin in a striped paper case: raw dough, golden baked, or burnt, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    shadow(c, s / 2, s - 5, 16, 3)
    tops = {"raw": ((252, 236, 200), (226, 200, 150)), "baked": ((236, 170, 84), (176, 104, 44)),
            "burned": ((96, 70, 56), (40, 28, 24))}
    top_light, top_dark = tops[look]
    size = 9 if look == "raw" else 14

    def case(x, y):
        # The paper case widens upwards.
        half = 11 + (s - 6 - y) * 0.2
        return max(abs(x - s / 2) - half, 26 - y, y - (s - 6))
    c.shape(case, (0, 24, s, s - 5),
            lambda x, y: (236, 100, 120) if int((x - s / 2) / 4) % 2 else (250, 150, 166))
    d, box = ellipse(s / 2, 26, size + 4, size * 0.7 + 2)               # the dome
    c.shape(d, box, lit(None, top_light, top_dark, 26 - size, 30))
    if look == "baked":
        for k in range(4):                                              # chocolate chips
            d, box = ellipse(s / 2 - 9 + k * 6, 20 + (k % 2) * 5, 1.8, 1.5)
            c.shape(d, box, lambda x, y: (90, 50, 30))
    elif look == "burned":
        for k in range(3):                                              # smoke
            d, box = ellipse(s / 2 - 6 + k * 6, 8 - (k % 2) * 3, 4, 3)
            c.shape(d, box, lambda x, y: (110, 110, 116, 140))
    return c


def juice():
    """A bottle of orange juice with a leaf on its label, 0.8 x 0.8 units (upright, 0.4 wide)."""
    s = 48
    c = Canvas(s, s)
    shadow(c, s / 2, s - 4, 10, 2)
    d, box = rounded_box(s / 2, 29, 9, 15, 4)                           # the bottle
    c.shape(d, box, lit(None, (255, 180, 60), (222, 116, 24), 14, 44))
    d, box = rounded_box(s / 2, 11, 4, 5, 2)                            # the neck
    c.shape(d, box, lit(None, (255, 190, 80), (230, 130, 40), 6, 16))
    d, box = rounded_box(s / 2, 5, 4.5, 2.5, 1)                         # the cap
    c.shape(d, box, lambda x, y: (60, 150, 80))
    d, box = rounded_box(s / 2, 31, 9, 6, 1)                            # the label
    c.shape(d, box, lambda x, y: CREAM)
    d, box = ellipse(s / 2, 31, 4, 3.5)                                 # an orange on it
    c.shape(d, box, lambda x, y: (250, 140, 30))
    d, box = ellipse(s / 2 + 3, 27.5, 2.2, 1.2)
    c.shape(d, box, lambda x, y: (70, 160, 70))
    d, box = rounded_box(s / 2 - 5, 24, 1.4, 7, 1.4)                    # a glint
    c.shape(d, box, lambda x, y: (255, 240, 200, 180))
    return c


# ---- the critter ----

def mouse():
    """The café's grey mouse peeping out, with big pink ears and whiskers, 0.9 x 0.7 units."""
    w, h = 54, 42
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 20, 3)
    fur_light, fur_dark = (190, 190, 198), (120, 120, 132)
    d, box = ellipse(w / 2 + 6, h - 12, 16, 10)                         # the body behind
    c.shape(d, box, lit(None, fur_light, fur_dark, h - 22, h - 2))
    for ex in (w / 2 - 12, w / 2 + 8):                                  # ears
        d, box = ellipse(ex, 10, 8, 8)
        c.shape(d, box, lit(None, fur_light, fur_dark, 2, 18))
        d, box = ellipse(ex, 11, 5, 5)
        c.shape(d, box, lambda x, y: (250, 170, 180))
    d, box = ellipse(w / 2 - 3, 22, 13, 11)                             # the head
    c.shape(d, box, lit(None, (206, 206, 214), fur_dark, 11, 33))
    for ex in (w / 2 - 8, w / 2 + 2):                                   # eyes with a glint
        d, box = ellipse(ex, 20, 2.6, 3)
        c.shape(d, box, lambda x, y: (30, 26, 34))
        d, box = ellipse(ex + 0.8, 19, 0.9, 0.9)
        c.shape(d, box, lambda x, y: (255, 255, 255))
    d, box = ellipse(w / 2 - 3, 27, 2.6, 2)                             # the nose
    c.shape(d, box, lambda x, y: (240, 120, 140))
    for side in (-1, 1):                                                # whiskers
        for k in (-1, 1):
            def whisker(x, y, side=side, k=k):
                x0 = w / 2 - 3 + side * 4
                t = (x - x0) * side
                if t < 0 or t > 12:
                    return 1
                return abs(y - (27 + k * 1.5 + k * t * 0.18)) - 0.4
            c.shape(whisker, (0, 20, w, 36), lambda x, y: (70, 70, 80, 200))

    def tail(x, y):
        # A curl out to the right.
        return abs(math.hypot(x - (w - 10), y - (h - 14)) - 6) - 1 if y > h - 20 else 1
    c.shape(tail, (w - 20, h - 22, w, h - 6), lambda x, y: (236, 160, 170))
    return c


def mouse_hole():
    """An arched mouse hole in the skirting board, 1 x 0.7 units."""
    w, h = 60, 42
    c = Canvas(w, h)
    d, box = rounded_box(w / 2, h - 4, w / 2 - 2, 4, 1)                 # a strip of skirting
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, h - 8, h))

    def arch(x, y, grow=0.0):
        r = 16 + grow
        cy = h - 20
        if y > cy:
            return max(abs(x - w / 2) - r, y - (h - 2))
        return math.hypot(x - w / 2, y - cy) - r
    c.shape(lambda x, y: arch(x, y, 3), (0, 0, w, h), lambda x, y: (140, 90, 56))
    c.shape(arch, (0, 0, w, h), lambda x, y: mix((30, 22, 20), (60, 44, 36), (y - 4) / 40))
    return c


ART = {
    "oven": oven, "cooker_dial": cooker_dial, "cooker_arrow": cooker_arrow, "cake_stand": cake_stand, "fridge": fridge, "juice_crate": juice_crate,
    "queue_mark": queue_mark,
    "cup": cup, "cake_slice": cake_slice, "muffin": lambda: muffin("baked"), "muffin_raw": lambda: muffin("raw"),
    "muffin_burned": lambda: muffin("burned"), "juice": juice, "mouse": mouse, "mouse_hole": mouse_hole,
}


def main(data=DATA):
    for name, make in ART.items():
        make().save(os.path.join(data, "art", "cafe", name + ".png"))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
