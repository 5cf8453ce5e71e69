#!/usr/bin/python3
"""Writes the pictures of the harbour's time-management levels (PNG, RGBA) into
data/art/harbour/; rerun to remake them. Drawn in the café's manner (make_cafe_art.py): 60
pixels per unit for what stands on the quay, 30 for the big backdrop surfaces, lit from above,
with a soft shadow under what stands on the planks.

- the backdrop: the sky and the sea behind the quay, and the quay's planks;
- the fish stall (the worker's counter, with its awning) and the tea urn beside it;
- the items customers order and workers carry: a grilled fish on a plate and a mug of tea;
- a mooring bollard and a stack of crates, the quay's dressing (the crates are the cash box too),
  and the café's floor mark where a guest waits in the queue.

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
from make_cafe_art import CREAM, WOOD_DARK, WOOD_LIGHT, outline, queue_mark  # noqa: E402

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


def bench():
    """A wooden bench by the pier, 1.8 x 1.0 units."""
    w, h = 108, 60
    c = Canvas(w, h)
    shadow(c, w / 2, h - 3, 48, 3)
    for lx in (16, w - 16):                                             # legs
        d, box = rounded_box(lx, 44, 3, 12, 1)
        c.shape(d, box, lambda x, y: WOOD_DARK)
    d, box = rounded_box(w / 2, 30, 50, 5, 2)                           # the seat
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 25, 35))
    d, box = rounded_box(w / 2, 12, 48, 4, 2)                           # the back
    c.shape(d, box, lit(None, WOOD_LIGHT, WOOD_DARK, 8, 16))
    return c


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


PEOPLE_ART = {"bun_basket": bun_basket, "bun": bun, "bench": bench, "ticket": ticket}


ART = {"backdrop": backdrop, "quay": quay, "fish_stall": fish_stall, "tea_urn": tea_urn, "fish": fish, "tea": tea,
       "bollard": bollard, "crates": crates, "queue_mark": queue_mark}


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
    for name, make in {**ART, **PEOPLE_ART}.items():
        make().save(os.path.join(data, "art", "harbour", name + ".png"))
    people(data)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
