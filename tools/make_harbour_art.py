#!/usr/bin/python3
"""Writes the pictures of the harbour's time-management levels (PNG, RGBA) into
data/art/harbour/; rerun to remake them. Drawn in the café's manner (make_cafe_art.py): 60
pixels per unit for what stands on the quay, 30 for the big backdrop surfaces, lit from above,
with a soft shadow under what stands on the planks.

- the backdrop: the sky and the sea behind the quay, and the quay's planks;
- the fish stall (the worker's counter, with its awning) and the tea urn beside it;
- the items customers order and workers carry: a grilled fish on a plate and a mug of tea;
- a mooring bollard and a stack of crates, the quay's dressing (the crates are the cash box too),
  and the café's floor mark where a guest waits in the queue;
- the east pier's places (day 5_2): a bathing hut, the seamen's lodge, a chapel, a fish scale and
  a bench, and the net rack by the quay's gap with the torn net its guests bring; the smoker and
  its herring, raw, smoked and burned, with the café's dial;
- the festival eve's goods (day 5_3): the rope reel, the chart rack, the lantern frames' table,
  the candle box and the ice chest with what they make, the signpost of the way asked for, the
  torn net in its three looks, the bunting in its two and the gull over the crates;
- the festival pitch (day 5_3): its pegs, the two tents (red and blue) with their rolls, the
  pennants that ask for them and the cart the rolls stand on.

Run with /usr/bin/python3 (make_bundle_art needs fonttools).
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
from make_cafe_art import CREAM, WOOD_DARK, WOOD_LIGHT, cooker_arrow, cooker_dial, outline, queue_mark  # noqa: E402

SEA_LIGHT, SEA_DARK = (92, 168, 214), (38, 92, 150)
ROPE = (214, 184, 120)
STRIPE_RED, STRIPE_WHITE = (214, 72, 64), (250, 244, 232)


def backdrop():
    """Sky over the sea with a far shore and gentle wave lines, 24 x 7 units."""
    w, h = 720, 210
    horizon = 90
    c = Canvas(w, h)
    c.shape(lambda x, y: -1, (0, 0, w, horizon), lit(None, (176, 220, 246), (226, 242, 250), 0, horizon))
    for cx, cy, r in ((120, 30, 18), (150, 26, 24), (182, 32, 16), (520, 44, 20), (552, 38, 26), (586, 46, 16)):
        d, box = ellipse(cx, cy, r * 1.4, r * 0.7)                      # soft clouds
        c.shape(d, box, lambda x, y: (255, 255, 255, 200), soft=3)

    def shore(x, y):
        top = horizon - 14 - 10 * math.sin(x / 90) - 6 * math.sin(x / 37 + 1)
        return max(top - y, y - horizon)
    c.shape(shore, (0, horizon - 34, w, horizon), lambda x, y: (104, 150, 112))
    c.shape(lambda x, y: -1, (0, horizon, w, h), lit(None, SEA_LIGHT, SEA_DARK, horizon, h))
    for row in range(6):                                                # wave lines, denser near the quay
        y0 = horizon + 12 + row * row * 4 + row * 10
        for i in range(int(w / 48) + 1):
            d, box = rounded_box(i * 48 + (row % 2) * 24 + 12, y0, 10 + row, 1.2, 1.2)
            c.shape(d, box, lambda x, y: (255, 255, 255, 120))
    return c


def quay():
    """The quay's wooden planks, lighter toward the viewer, 24 x 4.4 units."""
    w, h = 720, 132
    c = Canvas(w, h)
    plank = 22

    def colour(x, y):
        row = int(y // plank)
        base = mix(WOOD_LIGHT, (196, 150, 100), (row % 3) / 3)
        seam = 1 if (y % plank) < 1.5 or ((x + row * 57) % 160) < 1.5 else 0
        return mix(tuple(v * 0.8 for v in base), base, y / h) if not seam else WOOD_DARK
    c.shape(lambda x, y: -1, (0, 0, w, h), colour)
    d, box = rounded_box(w / 2, 3, w / 2 + 4, 5, 1)                     # the quay's edge over the water
    c.shape(d, box, lambda x, y: (70, 44, 26))
    return c


def fish_stall():
    """A wooden stall with a striped awning and ice on its top, 3.2 x 2.8 units."""
    w, h = 192, 168
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 90, 5)
    d, box = rounded_box(w / 2, 124, 88, 40, 4)                         # the stall's body
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 84, 164))
    for i in range(5):                                                  # its boards
        d, box = rounded_box(18 + i * 39, 126, 1, 34, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(w / 2, 86, 92, 6, 2)                           # the top, with crushed ice
    c.shape(d, box, lambda x, y: (222, 238, 246))
    for px in (12, w - 12):                                             # posts for the awning
        d, box = rounded_box(px, 52, 3, 34, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)

    def awning(x, y):
        return max(abs(x - w / 2) - 94, abs(y - 22) - 16)
    c.shape(awning, (0, 4, w, 40), lambda x, y: STRIPE_RED if int(x // 24) % 2 else STRIPE_WHITE)
    for i in range(8):                                                  # its scalloped edge
        d, box = ellipse(12 + i * 24, 38, 12, 6)
        c.shape(d, box, lambda x, y, i=i: STRIPE_RED if i % 2 else STRIPE_WHITE)
    return c


def tea_urn():
    """A brass tea urn with a tap, on a small table, 1.4 x 2.0 units."""
    w, h = 84, 120
    c = Canvas(w, h)
    shadow(c, w / 2, h - 4, 34, 4)
    d, box = rounded_box(w / 2, 100, 36, 16, 3)                         # the little table
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 84, 116))
    d, box = ellipse(w / 2, 54, 26, 32)                                 # the urn's belly
    c.shape(d, box, lambda x, y: mix((250, 214, 120), (176, 120, 44), abs(x - w / 2) / 30 + (y - 22) / 90))
    d, box = rounded_box(w / 2, 20, 12, 5, 2)                           # lid and knob
    c.shape(d, box, lambda x, y: (190, 138, 60))
    d, box = ellipse(w / 2, 12, 4, 4)
    c.shape(d, box, lambda x, y: (120, 80, 30))
    d, box = rounded_box(w / 2 + 26, 66, 8, 2.5, 1.5)                   # the tap
    c.shape(d, box, lambda x, y: (120, 80, 30))
    d, box = rounded_box(w / 2 - 10, 44, 4, 12, 4)                      # a glint
    c.shape(d, box, lambda x, y: (255, 255, 255, 140))
    return c


def fish():
    """A grilled fish on a white plate, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, 30, 21, 9)                                  # the plate
    c.shape(d, box, lit(None, CREAM, (206, 202, 192), 22, 38))
    d, box = ellipse(s / 2 - 2, 26, 13, 6)                              # the fish's body
    c.shape(d, box, lambda x, y: mix((236, 170, 96), (172, 96, 44), (y - 20) / 12))

    def tail(x, y):
        return max(abs(y - 26) - (x - 30) * 0.8, 30 - x, x - 40)
    c.shape(tail, (28, 16, 42, 36), lambda x, y: (196, 120, 56))
    for k in range(3):                                                  # grill marks
        d, box = rounded_box(s / 2 - 8 + k * 6, 26, 1, 4.5, 1)
        c.shape(d, box, lambda x, y: (110, 60, 30))
    d, box = ellipse(s / 2 - 11, 25, 1.5, 1.5)                          # its eye
    c.shape(d, box, lambda x, y: (40, 30, 24))
    d, box = ellipse(s / 2 + 10, 33, 4, 2.5)                            # a wedge of lemon
    c.shape(d, box, lambda x, y: (250, 222, 80))
    return c


def tea():
    """A striped mug of tea with steam, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2 + 13, 28, 6, 7)                              # handle
    c.shape(outline(d, 2.0), box, lambda x, y: (60, 110, 170))
    d, box = rounded_box(s / 2, 30, 12, 13, 3)                          # the mug
    c.shape(d, box, lambda x, y: (60, 110, 170) if int((y - 17) // 5) % 2 else (240, 244, 250))
    d, box = ellipse(s / 2, 18, 11, 3)                                  # the tea
    c.shape(d, box, lambda x, y: (170, 96, 40))
    for k in range(2):                                                  # steam
        d, box = rounded_box(s / 2 - 4 + k * 8, 8 - k * 2, 1.4, 4, 1.4)
        c.shape(d, box, lambda x, y: (255, 255, 255, 160))
    return c


def bollard():
    """An iron mooring bollard with a coil of rope, 0.8 x 0.9 units."""
    w, h = 48, 54
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 18, 3)
    d, box = rounded_box(w / 2, 34, 10, 16, 3)
    c.shape(d, box, lambda x, y: mix((90, 96, 110), (44, 48, 58), abs(x - w / 2) / 12))
    d, box = ellipse(w / 2, 18, 14, 5)
    c.shape(d, box, lambda x, y: (70, 74, 86))
    d, box = ellipse(w / 2, 40, 16, 5)                                  # the rope round its foot
    c.shape(outline(d, 2.2), box, lambda x, y: ROPE)
    return c


def crates():
    """Two fish crates, one on the other, 1.4 x 1.2 units."""
    w, h = 84, 72
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 38, 3)
    for cy, hw in ((52, 36), (24, 30)):
        d, box = rounded_box(w / 2, cy, hw, 12, 2)
        c.shape(d, box, lit(None, (214, 170, 110), (150, 100, 56), cy - 12, cy + 12))
        d, box = rounded_box(w / 2, cy, hw - 2, 1.2, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    return c


# --- The harbour's people's places: Otto's bun basket and the bench by the pier ---------------
def bun_basket():
    """A wicker basket of buns on a crate, 1.2 x 1.4 units."""
    w, h = 72, 84
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 32, 3)
    d, box = rounded_box(w / 2, 64, 30, 16, 2)                          # the crate it stands on
    c.shape(d, box, lit(None, (214, 170, 110), (150, 100, 56), 48, 80))
    d, box = ellipse(w / 2, 40, 30, 14)                                 # the basket
    c.shape(d, box, lambda x, y: (196, 150, 84) if int((x + y) // 4) % 2 else (160, 116, 60))
    for bx, by in ((-14, 30), (0, 26), (14, 30), (-7, 22), (7, 22)):    # buns on top
        d, box = ellipse(w / 2 + bx, by, 9, 7)
        c.shape(d, box, lambda x, y, by=by: mix((236, 190, 110), (176, 112, 50), (y - by + 7) / 14))
    return c


def bun():
    """A round bun with seeds, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, 28, 16, 12)
    c.shape(d, box, lambda x, y: mix((240, 196, 116), (172, 108, 46), (y - 16) / 24))
    for sx, sy in ((-6, 22), (0, 19), (6, 22), (-3, 26), (4, 27)):
        d, box = ellipse(s / 2 + sx, sy, 1.4, 0.9)
        c.shape(d, box, lambda x, y: CREAM)
    return c


def wooden_bench(w, h, shadow_rx, leg_inset, legs, seat, back):
    """A bench of two legs, a seat and a back rest. legs: (centre y, half height); seat and back:
    (centre y, half width, half height, light ramp's top, its bottom)."""
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, shadow_rx, 3)
    for lx in (leg_inset, w - leg_inset):
        d, box = rounded_box(lx, legs[0], 3, legs[1], 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    for y, hw, hh, y0, y1 in (seat, back):
        d, box = rounded_box(w / 2, y, hw, hh, 2)
        c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, y0, y1))
    return c


def gap_bench():
    """A wooden bench by the pier, 1.8 x 1.0 units."""
    return wooden_bench(108, 60, 48, 16, (44, 12), (30, 50, 5, 25, 35), (12, 48, 4, 8, 16))


def ticket():
    """Greta's ferry ticket, the key a sailor carries, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = rounded_box(s / 2, s / 2, 18, 11, 2)
    c.shape(d, box, lit(None, CREAM, (214, 204, 180), 13, 35))
    d, box = rounded_box(s / 2 - 9, s / 2, 1, 9, 1)                      # the tear-off line
    c.shape(d, box, lambda x, y: (170, 150, 120))
    d, box = rounded_box(s / 2 + 4, s / 2 - 3, 9, 2, 1)                 # printed lines
    c.shape(d, box, lambda x, y: SEA_DARK)
    d, box = rounded_box(s / 2 + 4, s / 2 + 3, 6, 1.5, 1)
    c.shape(d, box, lambda x, y: STRIPE_RED)
    return c


PEOPLE_ART = {"bun_basket": bun_basket, "bun": bun, "gap_bench": gap_bench, "ticket": ticket}


ART = {"backdrop": backdrop, "quay": quay, "fish_stall": fish_stall, "tea_urn": tea_urn, "fish": fish, "tea": tea,
       "bollard": bollard, "crates": crates, "queue_mark": queue_mark}


# --- The festival eve's goods (day 5_3): the places that make them, the goods, the gull ------

PAPER, LANTERN_RED, ICE = (246, 236, 212), (222, 84, 60), (214, 238, 250)


def rope_reel():
    """A wooden reel wound with rope on a trestle, 1.0 x 1.2 units."""
    w, h = 60, 72
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 24, 3)
    for px in (12, w - 12):                                             # the trestle's legs
        d, box = rounded_box(px, 50, 3, 19, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = ellipse(w / 2, 34, 22, 22)                                 # the reel's flange
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 12, 56))
    d, box = ellipse(w / 2, 34, 16, 16)                                 # the rope wound on it
    c.shape(d, box, lambda x, y: ROPE if int((x + y) // 4) % 2 else mix(ROPE, (150, 120, 70), 0.5))
    d, box = ellipse(w / 2, 34, 4, 4)
    c.shape(d, box, lambda x, y: WOOD_DARK)
    return c


def rope():
    """A coil of rope, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    for r in (17, 12, 7):
        d, box = ellipse(s / 2, s / 2 + 2, r, r * 0.75)
        c.shape(outline(d, 2.6), box, lambda x, y: ROPE)
    d, box = rounded_box(s / 2 + 16, s / 2 + 12, 6, 2, 2)              # its loose end
    c.shape(d, box, lambda x, y: ROPE)
    return c


def chart_rack():
    """A rack of rolled tide charts with a notice board, 1.0 x 1.6 units."""
    w, h = 60, 96
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 24, 3)
    d, box = rounded_box(w / 2, 40, 26, 26, 3)                          # the board
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 14, 66))
    d, box = rounded_box(w / 2, 38, 20, 18, 1)                          # a chart pinned on it
    c.shape(d, box, lambda x, y: PAPER)
    for k in range(3):                                                  # its tide lines
        d, box = rounded_box(w / 2, 30 + k * 7, 15, 1, 1)
        c.shape(d, box, lambda x, y: SEA_DARK)
    d, box = rounded_box(w / 2, 80, 24, 10, 2)                          # the basket of rolls
    c.shape(d, box, lit(None, (190, 140, 80), (120, 80, 40), 70, 90))
    for k in range(4):
        d, box = ellipse(14 + k * 11, 70, 4, 4)
        c.shape(d, box, lambda x, y: PAPER)
    return c


def chart():
    """A rolled tide chart tied with string, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = rounded_box(s / 2, s / 2, 18, 7, 6)
    c.shape(d, box, lit(None, PAPER, (214, 200, 170), 17, 31))
    d, box = ellipse(s / 2 + 17, s / 2, 3, 7)                           # the roll's end
    c.shape(d, box, lambda x, y: (200, 186, 150))
    d, box = rounded_box(s / 2, s / 2, 1.5, 8, 1)                       # the string
    c.shape(d, box, lambda x, y: LANTERN_RED)
    return c


def lantern_frames():
    """A table stacked with paper lantern frames, 1.0 x 1.0 units."""
    w, h = 60, 60
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 24, 3)
    d, box = rounded_box(w / 2, 48, 26, 8, 2)                           # the table
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 40, 56))
    for k, cx in enumerate((18, 30, 42)):                               # three frames
        d, box = rounded_box(cx, 30 - (k % 2) * 4, 8, 10, 4)
        c.shape(outline(d, 1.6), box, lambda x, y: WOOD_DARK)
        d, box = rounded_box(cx, 30 - (k % 2) * 4, 7, 9, 4)
        c.shape(d, box, lambda x, y: (PAPER[0], PAPER[1], PAPER[2], 170))
    return c


def lantern_frame():
    """An empty paper lantern frame, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = rounded_box(s / 2, s / 2 + 2, 12, 15, 6)
    c.shape(d, box, lambda x, y: (PAPER[0], PAPER[1], PAPER[2], 200))
    c.shape(outline(d, 1.8), box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(s / 2, 6, 5, 2, 1)                             # its handle
    c.shape(d, box, lambda x, y: WOOD_DARK)
    return c


def candle_box():
    """An open box of candles, 1.0 x 0.9 units."""
    w, h = 60, 54
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 24, 3)
    for k in range(5):                                                  # candles standing in it
        d, box = rounded_box(14 + k * 8, 24, 2.5, 9, 1)
        c.shape(d, box, lambda x, y: CREAM)
        d, box = ellipse(14 + k * 8, 13, 1.6, 2.6)
        c.shape(d, box, lambda x, y: (250, 200, 70))
    d, box = rounded_box(w / 2, 40, 24, 11, 2)                          # the box
    c.shape(d, box, lit(None, (214, 170, 110), (150, 100, 56), 30, 50))
    return c


def lantern():
    """A lit festival lantern, red paper round a candle, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, s / 2 + 2, 14, 15)                          # the glow
    c.shape(d, box, lambda x, y: (255, 220, 120, 90), soft=4)
    d, box = ellipse(s / 2, s / 2 + 2, 11, 13)
    c.shape(d, box, lambda x, y: mix((255, 190, 110), LANTERN_RED, abs(x - s / 2) / 11))
    for dy in (-11, 15):                                                # its caps
        d, box = rounded_box(s / 2, s / 2 + dy, 6, 1.6, 1)
        c.shape(d, box, lambda x, y: (60, 40, 30))
    d, box = rounded_box(s / 2, 7, 1, 3, 1)
    c.shape(d, box, lambda x, y: (60, 40, 30))
    return c


def ice_chest():
    """A blue ice chest with its lid up, full of ice, 1.2 x 1.0 units."""
    w, h = 72, 60
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 30, 3)
    d, box = rounded_box(w / 2, 16, 30, 6, 2)                           # the lid, raised
    c.shape(d, box, lambda x, y: (60, 110, 170))
    d, box = rounded_box(w / 2, 26, 28, 5, 2)                           # the ice in it
    c.shape(d, box, lambda x, y: ICE if int((x * 0.7 + y) // 5) % 2 else (255, 255, 255))
    d, box = rounded_box(w / 2, 42, 30, 14, 3)                          # the chest
    c.shape(d, box, lit(None, (96, 150, 210), (44, 86, 150), 28, 56))
    d, box = rounded_box(w / 2, 36, 24, 1.2, 1)
    c.shape(d, box, lambda x, y: (240, 244, 250))
    return c


def ice():
    """A scoop of crushed ice, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    for cx, cy, r in ((18, 28, 9), (30, 27, 9), (24, 20, 8), (24, 31, 8)):
        d, box = ellipse(cx, cy, r, r * 0.8)
        c.shape(d, box, lit(None, (255, 255, 255), ICE, cy - r, cy + r))
    d, box = rounded_box(20, 18, 3, 1.4, 1)                             # a glint
    c.shape(d, box, lambda x, y: (255, 255, 255))
    return c


def signpost():
    """A signpost with two arms, the way a sailor asks for, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = rounded_box(s / 2, 28, 2.5, 17, 1)
    c.shape(d, box, lambda x, y: WOOD_DARK)
    for cy, dx in ((14, 1), (26, -1)):
        def arm(x, y, cy=cy, dx=dx):
            tip = s / 2 + dx * 18
            return max(abs(y - cy) - 4.5 + max(0, (x - tip + 5) * dx), (s / 2 - x) * dx - 2)
        c.shape(arm, (4, cy - 6, s - 4, cy + 6), lambda x, y: LANTERN_RED if dx > 0 else WOOD_LIGHT)
    return c


def gull():
    """A gull's head and shoulders, as it peeps over the crates, 0.9 x 0.8 units."""
    w, h = 54, 48
    c = Canvas(w, h)
    d, box = ellipse(w / 2, 34, 16, 13)                                 # its body
    c.shape(d, box, lit(None, (255, 255, 255), (200, 206, 214), 22, 46))
    d, box = ellipse(w / 2 + 6, 18, 9, 8)                               # its head
    c.shape(d, box, lambda x, y: (250, 250, 252))
    d, box = ellipse(w / 2 - 8, 32, 9, 6)                               # the grey wing
    c.shape(d, box, lambda x, y: (150, 160, 174))

    def beak(x, y):
        return max(abs(y - 19) - (48 - x) * 0.3, 36 - x)
    c.shape(beak, (34, 14, 48, 24), lambda x, y: (250, 190, 60))
    d, box = ellipse(w / 2 + 8, 16, 1.6, 1.6)                           # its eye
    c.shape(d, box, lambda x, y: (30, 30, 36))
    return c


FESTIVAL_EVE_ART = {"rope_reel": rope_reel, "rope": rope, "chart_rack": chart_rack, "chart": chart,
                    "lantern_frames": lantern_frames, "lantern_frame": lantern_frame, "candle_box": candle_box,
                    "lantern": lantern, "ice_chest": ice_chest, "ice": ice, "signpost": signpost, "gull": gull}


def net(mended):
    """A fishing net hung on a frame of two poles; mended is 0 (torn), 1 (half) or 2 (whole),
    1.4 x 1.5 units."""
    w, h = 84, 90
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 36, 3)
    for px in (8, w - 8):                                               # the poles
        d, box = rounded_box(px, 47, 3, 42, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(w / 2, 9, 36, 2, 1)                            # the bar it hangs from
    c.shape(d, box, lambda x, y: WOOD_DARK)
    holes = [(30, 36, 10), (54, 58, 12), (36, 66, 8)][mended:]         # torn places left

    def mesh(x, y):
        if any((x - hx) ** 2 + (y - hy) ** 2 < r * r for hx, hy, r in holes):
            return 1
        return min(abs((x + y) % 10 - 5), abs((x - y) % 10 - 5)) - 3.9
    c.shape(mesh, (11, 11, w - 11, 80), lambda x, y: mix(ROPE, (120, 96, 60), (y - 11) / 90))
    return c


def bunting(shift):
    """A string of festival flags across the quay, swaying one way or the other, 6 x 0.8 units."""
    w, h = 360, 48
    c = Canvas(w, h)

    def sag(x):
        return 8 + 10 * math.sin(math.pi * x / w) + shift * 2 * math.sin(x / 20)
    c.shape(lambda x, y: abs(y - sag(x)) - 1.0, (0, 0, w, 24), lambda x, y: (90, 70, 50))
    colours = (STRIPE_RED, (250, 200, 70), SEA_LIGHT, STRIPE_WHITE)
    for i in range(12):
        cx = 15 + i * 30
        top = sag(cx)
        tip = top + 18 + shift * ((i % 2) * 2 - 1) * 2

        def flag(x, y, cx=cx, top=top, tip=tip):
            t = (y - top) / (tip - top)
            return max(abs(x - cx) - 9 * (1 - t), top - y, y - tip)
        c.shape(flag, (cx - 10, int(top) - 1, cx + 10, int(tip) + 2), lambda x, y, i=i: colours[i % 4])
    return c


FESTIVAL_EVE_ART.update({"net_torn": lambda: net(0), "net_half": lambda: net(1), "net_mended": lambda: net(2),
                         "bunting_a": lambda: bunting(1), "bunting_b": lambda: bunting(-1)})
# --- The east pier's places (tools/scenes/harbour_targets.py) ----------------------------------

def shed(wall, roof, door, sign):
    """A small wooden building seen from the quay, 1.5 x 2.4 units: planked walls, a pitched roof,
    an open door at the bottom middle and a sign over it (sign draws on the canvas)."""
    w, h = 90, 144
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 42, 4)
    d, box = rounded_box(w / 2, 96, 40, 44, 3)                          # the walls
    c.shape(d, box, lit(None, wall, tuple(v * 0.72 for v in wall), 52, 140))
    for i in range(1, 6):                                               # their planks
        d, box = rounded_box(w / 2 - 40 + i * 13.3, 98, 0.8, 40, 0.8)
        c.shape(d, box, lambda x, y: tuple(v * 0.6 for v in wall))

    def gable(x, y):
        return max(y - 56, abs(x - w / 2) * 0.62 - (y - 14))
    c.shape(gable, (0, 10, w, 58), lit(None, roof, tuple(v * 0.7 for v in roof), 14, 58))
    d, box = rounded_box(w / 2, 116, 13, 24, 3)                         # the open door
    c.shape(d, box, lambda x, y: door)
    sign(c, w / 2, 66)
    return c


def bathing_hut():
    """A striped bathing hut with a towel over its sign."""
    def sign(c, x0, y0):
        d, box = rounded_box(x0, y0, 14, 6, 2)
        c.shape(d, box, lambda x, y: STRIPE_WHITE)
        d, box = rounded_box(x0, y0, 14, 1.6, 1)
        c.shape(d, box, lambda x, y: STRIPE_RED)
    return shed((120, 178, 214), STRIPE_RED, (46, 70, 92), sign)


def lodge():
    """The seamen's lodge: a green house with a lit window and a key on its sign."""
    def sign(c, x0, y0):
        d, box = rounded_box(x0, y0, 12, 7, 2)
        c.shape(d, box, lambda x, y: CREAM)
        d, box = ellipse(x0 - 5, y0, 3, 3)
        c.shape(outline(d, 1.4), box, lambda x, y: (176, 120, 44))
        d, box = rounded_box(x0 + 3, y0, 6, 1.2, 1)
        c.shape(d, box, lambda x, y: (176, 120, 44))
    return shed((118, 164, 112), (120, 70, 52), (250, 214, 130), sign)


def chapel():
    """The little chapel of the drowned: white walls, a grey roof and a wreath over the door."""
    def sign(c, x0, y0):
        d, box = ellipse(x0, y0, 9, 9)
        c.shape(outline(d, 3.0), box, lambda x, y: (70, 120, 70))
        d, box = ellipse(x0, y0 + 7, 3, 2)
        c.shape(d, box, lambda x, y: (150, 60, 80))
    return shed((236, 232, 224), (110, 114, 126), (60, 52, 64), sign)


def fish_scale():
    """A platform scale for the catch, on the planks: 1.0 x 0.6 units."""
    w, h = 60, 36
    c = Canvas(w, h)
    shadow(c, w / 2, h - 2, 28, 3)
    d, box = rounded_box(w / 2, 26, 26, 6, 2)                           # the platform
    c.shape(d, box, lambda x, y: mix((150, 156, 170), (90, 96, 110), (y - 20) / 12))
    d, box = ellipse(w / 2, 11, 9, 9)                                   # the dial
    c.shape(d, box, lambda x, y: CREAM)
    c.shape(outline(d, 1.6), box, lambda x, y: (70, 74, 86))
    d, box = rounded_box(w / 2 + 2, 9, 4, 0.8, 0.8)                     # its needle
    c.shape(d, box, lambda x, y: STRIPE_RED)
    return c


def bench():
    """A wooden bench for visitors, 1.4 x 0.8 units."""
    return wooden_bench(84, 48, 38, 14, (36, 9), (26, 38, 4, 22, 30), (10, 36, 4, 6, 14))


def net_lines(c, x0, y0, x1, y1, step, colour):
    for k in range(int((x1 - x0) // step) + 1):                        # a diamond mesh
        for sign in (1, -1):
            def strand(x, y, k=k, sign=sign):
                return abs((x - x0 - k * step) - sign * (y - y0)) - 0.7
            c.shape(strand, (x0, y0, x1, y1), lambda x, y: colour)


def pier_net():
    """A torn fishing net, the net rack's service in the guest's bubble, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = ellipse(s / 2, s / 2, 19, 17)
    c.shape(d, box, lambda x, y: (246, 240, 226))
    net_lines(c, 8, 10, 40, 38, 8, ROPE)
    d, box = ellipse(s / 2 + 5, s / 2 + 3, 5, 4)                        # the tear
    c.shape(d, box, lambda x, y: (246, 240, 226))
    return c


def net_rack():
    """A wooden rack with a net hung to dry, 1.2 x 1.0 units."""
    w, h = 72, 60
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 32, 3)
    for px in (8, w - 8):                                               # its posts
        d, box = rounded_box(px, 32, 2.5, 26, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(w / 2, 8, 32, 2.5, 1)                          # the bar
    c.shape(d, box, lambda x, y: WOOD_LIGHT)
    net_lines(c, 12, 10, 60, 44, 8, ROPE)
    return c


def boat():
    """A small rowing boat seen from the quay, oars shipped, 2.0 x 0.9 units."""
    w, h = 120, 54
    c = Canvas(w, h)

    def hull(x, y):
        return max(y - 50, 22 - y, abs(x - w / 2) - 56 + max(0, y - 30) * 0.9)
    c.shape(hull, (0, 20, w, 52), lit(None, (236, 232, 224), (120, 150, 176), 22, 52))
    d, box = rounded_box(w / 2, 24, 56, 2.5, 1.5)                       # the gunwale
    c.shape(d, box, lambda x, y: STRIPE_RED)
    for ox in (-30, 30):                                                # oars
        d, box = rounded_box(w / 2 + ox, 18, 22, 1.6, 1.6)
        c.shape(d, box, lambda x, y: WOOD_LIGHT)
    return c


def distant_sail():
    """A far sailing boat crossing the bay, 0.9 x 0.9 units."""
    s = 54
    c = Canvas(s, s)

    def sail(x, y):
        return max(x - 30, 8 - y, (30 - x) * 1.2 - (44 - y))
    c.shape(sail, (12, 8, 32, 44), lambda x, y: (250, 248, 240))
    d, box = rounded_box(30, 47, 16, 3, 2)
    c.shape(d, box, lambda x, y: WOOD_DARK)
    return c


ART.update({"boat": boat, "distant_sail": distant_sail})
ART.update({"bathing_hut": bathing_hut, "lodge": lodge, "chapel": chapel, "fish_scale": fish_scale, "bench": bench,
            "net": pier_net, "net_rack": net_rack})


# --- The festival pitch (day 5_3, tools/scenes/harbour_pitch.py) ------------------------------
TENT_BLUE = (70, 128, 196)


def pitch_pegs():
    """Four tent pegs and a chalked square on the planks, the empty pitch, 1.8 x 0.9 units."""
    w, h = 108, 54
    c = Canvas(w, h)

    def chalk(x, y):
        return abs(max(abs(x - w / 2) - 44, abs(y - h / 2) * 2.2 - 44)) - 1.2
    c.shape(chalk, (0, 0, w, h), lambda x, y: (250, 246, 236, 150))
    for px, py in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        d, box = rounded_box(px, py, 2.2, 4, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    return c


def tent(colour):
    """A festival tent with a striped roof and its flaps tied open, 1.8 x 2.2 units."""
    w, h = 108, 132
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 50, 4)
    d, box = rounded_box(w / 2, 94, 44, 34, 2)                          # the walls
    c.shape(d, box, lit(None, STRIPE_WHITE, (214, 204, 184), 60, 128))

    def roof(x, y):
        return max(y - 62, abs(x - w / 2) * 0.95 - (y - 8))
    stripe = lambda x, y: colour if int((x - w / 2) // 9) % 2 else STRIPE_WHITE  # noqa: E731
    c.shape(roof, (0, 6, w, 64), stripe)
    for sx in (-1, 1):                                                  # a valance of points
        for i in range(5):
            cx = w / 2 + sx * (6 + i * 9)

            def point(x, y, cx=cx):
                return max(abs(x - cx) - 4.5 + (y - 62) * 0.6, 62 - y)
            c.shape(point, (int(cx) - 6, 60, int(cx) + 6, 72), lambda x, y: colour)
    d, box = rounded_box(w / 2, 104, 16, 24, 3)                         # the open way in
    c.shape(d, box, lambda x, y: tuple(int(v * 0.45) for v in colour))
    d, box = rounded_box(w / 2, 3, 1.2, 4, 1)                           # the pole's tip and pennant
    c.shape(d, box, lambda x, y: WOOD_DARK)
    c.shape(lambda x, y: max(x - w / 2 - 10 + (y - 1) * 1.2, w / 2 - x, 1 - y, y - 9), (int(w / 2), 0, int(w / 2) + 12, 10),
            lambda x, y: colour)
    return c


def tent_roll(colour):
    """A tent rolled up and strapped, standing on the cart, 1.0 x 1.0 units."""
    s = 60
    c = Canvas(s, s)
    shadow(c, s / 2, s - 3, 24, 3)
    d, box = rounded_box(s / 2, 38, 24, 14, 12)
    c.shape(d, box, lambda x, y: colour if int(x // 6) % 2 else STRIPE_WHITE)
    for sx in (-10, 10):                                                # the straps
        d, box = rounded_box(s / 2 + sx, 38, 1.6, 14, 1)
        c.shape(d, box, lambda x, y: (120, 80, 44))
    return c


def pennant(colour):
    """A festival pennant on a stick, the token a sailor shows for the tent he wants, 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    d, box = rounded_box(14, 26, 1.4, 18, 1)
    c.shape(d, box, lambda x, y: WOOD_DARK)
    c.shape(lambda x, y: max(15 - x, abs(y - 18) - 10 * (1 - (x - 15) / 24)), (15, 7, 40, 30), lambda x, y: colour)
    return c


def tent_cart():
    """A flat handcart the rolled tents stand on, 2.4 x 0.6 units."""
    w, h = 144, 36
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 66, 3)
    d, box = rounded_box(w / 2, 14, 66, 5, 2)
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 9, 19))
    for wx in (26, w - 26):
        d, box = ellipse(wx, 24, 8, 8)
        c.shape(d, box, lambda x, y: (70, 60, 50))
    return c


PITCH_ART = {"pitch_pegs": pitch_pegs, "tent_red": lambda: tent(STRIPE_RED), "tent_blue": lambda: tent(TENT_BLUE),
             "tent_roll_red": lambda: tent_roll(STRIPE_RED), "tent_roll_blue": lambda: tent_roll(TENT_BLUE),
             "pennant_red": lambda: pennant(STRIPE_RED), "pennant_blue": lambda: pennant(TENT_BLUE), "tent_cart": tent_cart}


# --- The smoker (day 5_2): the barrel smokehouse and the herring in its three looks -----------
def smoker():
    """A barrel smokehouse on legs with a tin chimney and a hatch, 1.2 x 1.6 units."""
    w, h = 72, 96
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 30, 3)
    for lx in (18, w - 18):                                             # the legs
        d, box = rounded_box(lx, 84, 2.5, 9, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(w / 2, 56, 26, 24, 10)                         # the barrel
    c.shape(d, box, lambda x, y: mix(WOOD_LIGHT, WOOD_DARK, abs(x - w / 2) / 30))
    for hy in (40, 72):                                                 # its hoops
        d, box = rounded_box(w / 2, hy, 26, 1.6, 1)
        c.shape(d, box, lambda x, y: (70, 74, 86))
    d, box = rounded_box(w / 2, 58, 12, 9, 2)                           # the hatch, dark inside
    c.shape(d, box, lambda x, y: (46, 34, 28))
    d, box = rounded_box(w / 2 + 12, 22, 4, 12, 1)                      # the chimney
    c.shape(d, box, lambda x, y: (150, 156, 166))
    for i, (sx, sy, r) in enumerate(((w / 2 + 13, 7, 5), (w / 2 + 7, 3, 4))):   # a wisp of smoke
        d, box = ellipse(sx, sy, r, r * 0.7)
        c.shape(d, box, lambda x, y, i=i: (226, 226, 230, 170 - 50 * i), soft=2)
    return c


def herring(look):
    """A herring hung by its tail: raw (silver), smoked (golden) or burned (black), 0.8 x 0.8 units."""
    s = 48
    c = Canvas(s, s)
    body = {"raw": ((214, 226, 236), (120, 140, 160)), "smoked": ((236, 180, 90), (160, 96, 40)),
            "burned": ((70, 60, 56), (30, 26, 24))}[look]
    d, box = ellipse(s / 2, 28, 8, 15)
    c.shape(d, box, lambda x, y: mix(body[0], body[1], abs(x - s / 2) / 9))
    c.shape(lambda x, y: max(abs(x - s / 2) - (y - 6) * 0.7, 6 - y, y - 14), (14, 5, 34, 15), lambda x, y: body[1])
    d, box = rounded_box(s / 2, 4, 1, 3, 1)                             # the string
    c.shape(d, box, lambda x, y: ROPE)
    d, box = ellipse(s / 2 - 2, 38, 1.6, 1.6)                           # the eye
    c.shape(d, box, lambda x, y: (20, 20, 24))
    return c


SMOKER_ART = {"smoker": smoker, "herring": lambda: herring("smoked"), "herring_raw": lambda: herring("raw"),
              "herring_burned": lambda: herring("burned"), "cooker_dial": cooker_dial, "cooker_arrow": cooker_arrow}


# --- The harbour's people -------------------------------------------------------------------
# Drawn by the story actors' rig (make_actors.py), as the café's guests are, in the quay's
# colours: Nell the deckhand in her yellow oilskin and Otto the baker with his apron help Mia;
# Hal the harbour master lends a hand when called; Greta, who runs the ferry, is the day's
# story guest. Their skeletons and templates travel in
# the episode's own bundle.
import make_actors  # noqa: E402

PEOPLE = {
    "nell": {"skin": [0.95, 0.78, 0.64, 1], "hair": [0.85, 0.55, 0.2, 1], "shirt": [0.96, 0.8, 0.2, 1],
             "trousers": [0.2, 0.3, 0.45, 1], "shoes": [0.15, 0.15, 0.18, 1], "ponytail": True,
             "coat": [0.96, 0.8, 0.2, 1], "scarf": [0.2, 0.3, 0.45, 1], "hat": [0.96, 0.8, 0.2, 1],
             "bag": [0.45, 0.35, 0.2, 1]},
    "otto": {"skin": [0.8, 0.6, 0.45, 1], "hair": [0.3, 0.2, 0.15, 1], "shirt": [0.92, 0.9, 0.86, 1],
             "trousers": [0.3, 0.3, 0.34, 1], "shoes": [0.3, 0.2, 0.14, 1], "apron": [0.85, 0.68, 0.45, 1],
             "coat": [0.4, 0.3, 0.25, 1], "scarf": [0.75, 0.3, 0.25, 1], "hat": [0.95, 0.95, 0.95, 1],
             "bag": [0.5, 0.32, 0.2, 1]},
    "hal": {"skin": [0.74, 0.55, 0.42, 1], "hair": [0.25, 0.22, 0.2, 1], "shirt": [0.85, 0.85, 0.88, 1],
            "trousers": [0.15, 0.18, 0.28, 1], "shoes": [0.12, 0.12, 0.14, 1], "cap": [0.1, 0.12, 0.22, 1],
            "beard": [0.25, 0.22, 0.2, 1], "coat": [0.1, 0.12, 0.22, 1], "scarf": [0.8, 0.7, 0.3, 1],
            "hat": [0.1, 0.12, 0.22, 1], "bag": [0.4, 0.3, 0.2, 1]},
    "greta": {"skin": [0.97, 0.8, 0.7, 1], "hair": [0.6, 0.6, 0.64, 1], "shirt": [0.2, 0.35, 0.6, 1],
              "trousers": [0.18, 0.2, 0.3, 1], "shoes": [0.2, 0.14, 0.1, 1], "cap": [0.12, 0.18, 0.35, 1],
              "coat": [0.18, 0.25, 0.45, 1], "scarf": [0.9, 0.9, 0.92, 1], "hat": [0.12, 0.18, 0.35, 1],
              "bag": [0.45, 0.3, 0.2, 1]},
}


def people(data):
    skeletons, templates = os.path.join(data, "skeletons"), os.path.join(data, "templates")
    for name, look in PEOPLE.items():
        for suffix, (build, facing) in make_actors.FACINGS.items():
            rig = build(look)
            make_actors.write_json(os.path.join(skeletons, name + suffix + ".skeleton.json"),
                                   rig.document(make_actors.animations(facing, look)))
        make_actors.write_json(os.path.join(templates, name + ".json"), make_actors.template_document(name))


def main(data=DATA):
    for name, make in {**ART, **FESTIVAL_EVE_ART, **PEOPLE_ART, **PITCH_ART, **SMOKER_ART}.items():
        make().save(os.path.join(data, "art", "harbour", name + ".png"))
    people(data)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
