#!/usr/bin/env python3
"""Writes the duel board's tile faces under data/art/match3/tiles (PNG, RGBA), one per tile
kind: skull, fire, ice, coin, diamond and the four mana stones, the ring a hinted tile shows,
and under hud/ the duel HUD's hint button and the heart beside a health bar. Pictures are 100
pixels square, one board cell at 100 pixels per unit, drawn with the merge art's shapes. Rerun
to remake them."""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from make_art import write_png  # noqa: E402
from make_merge_art import (SIZE, body, disc, ellipse, face, flat, lit, minus, picture, polygon,  # noqa: E402
                            rounded, star, union)

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "match3", "tiles")  # under the data folder

BONE = (232, 226, 208)
HOLE = (44, 36, 40)
FLAME = (236, 96, 36)
FLAME_CORE = (250, 210, 80)
FROST = (130, 200, 240)
GOLD = (236, 190, 60)
GEM = (200, 70, 200)
CHAOS = (150, 40, 60)
SUN = (244, 170, 40)
MOON = (120, 130, 200)
STAR = (90, 200, 170)


def skull():
    head = union(disc(0, -0.12, 0.62), rounded(-0.36, 0.2, 0.36, 0.62, 0.12))
    eyes = union(ellipse(-0.24, -0.1, 0.16, 0.19), ellipse(0.24, -0.1, 0.16, 0.19))
    nose = polygon([(0, 0.12), (-0.08, 0.26), (0.08, 0.26)])
    return body(head, lit(BONE, 0, -0.1, 0.62)) + [(eyes, flat(HOLE)), (nose, flat(HOLE))]


def fire():
    outer = polygon([(0, -0.78), (0.3, -0.32), (0.56, -0.46), (0.6, 0.2), (0.36, 0.66), (-0.36, 0.66),
                     (-0.6, 0.2), (-0.5, -0.34), (-0.24, -0.16)])
    inner = polygon([(0, -0.2), (0.26, 0.24), (0.2, 0.56), (-0.2, 0.56), (-0.26, 0.24)])
    return body(outer, lit(FLAME, 0, 0, 0.7)) + [(inner, flat(FLAME_CORE))]


def ice():
    arms = [polygon([(0.08 * math.cos(a + math.pi / 2), 0.08 * math.sin(a + math.pi / 2)),
                     (0.7 * math.cos(a), 0.7 * math.sin(a)),
                     (0.08 * math.cos(a - math.pi / 2), 0.08 * math.sin(a - math.pi / 2))])
            for a in [k * math.pi / 3 for k in range(6)]]
    return body(union(disc(0, 0, 0.2), *arms), lit(FROST, 0, 0, 0.7))


def coin():
    return body(disc(0, 0, 0.66), lit(GOLD, 0, 0, 0.66)) + [(star(0, 0.02, 0.36, 0.16), flat((200, 150, 40)))]


def diamond():
    gem = polygon([(-0.6, -0.2), (-0.3, -0.56), (0.3, -0.56), (0.6, -0.2), (0, 0.66)])
    facet = polygon([(-0.3, -0.2), (0.3, -0.2), (0, 0.5)])
    return body(gem, lit(GEM, 0, -0.1, 0.66)) + [(facet, flat((230, 140, 230)))]


def mana(colour, mark):
    stone = polygon([(0, -0.7), (0.62, -0.2), (0.42, 0.6), (-0.42, 0.6), (-0.62, -0.2)])
    return body(stone, lit(colour, 0, 0, 0.7)) + [(mark, flat((250, 246, 236)))]


def hint_ring():
    """A warm ring around the cell; the hint fades it in and out over a tile."""
    return [(minus(disc(0, 0, 0.98), disc(0, 0, 0.8)), flat((255, 236, 140)))]


TILES = {
    "hint_ring": hint_ring,
    "skull": skull,
    "fire": fire,
    "ice": ice,
    "coin": coin,
    "diamond": diamond,
    "chaos_mana": lambda: mana(CHAOS, polygon([(-0.1, -0.34), (0.2, -0.34), (0.02, -0.02), (0.22, -0.02),
                                                (-0.14, 0.4), (-0.02, 0.06), (-0.22, 0.06)])),
    "sun_mana": lambda: mana(SUN, union(disc(0, 0.02, 0.16), star(0, 0.02, 0.34, 0.2, 8))),
    "moon_mana": lambda: mana(MOON, minus(disc(0, 0.02, 0.3), disc(0.14, -0.06, 0.26))),
    "star_mana": lambda: mana(STAR, star(0, 0.04, 0.34, 0.14)),
}

HUD_OUT = os.path.join("art", "match3", "hud")
HEART = (216, 69, 59)
INK = (92, 60, 40)


def hint():
    """Two arrows that pass each other: the swap the hint points at."""
    upper = polygon([(-0.5, -0.3), (0.2, -0.3), (0.2, -0.48), (0.56, -0.18), (0.2, 0.12), (0.2, -0.06), (-0.5, -0.06)])
    lower = polygon([(0.5, 0.06), (-0.2, 0.06), (-0.2, -0.12), (-0.56, 0.18), (-0.2, 0.48), (-0.2, 0.3), (0.5, 0.3)])
    return face(body(upper, flat(INK)) + body(lower, flat(INK)))


def heart():
    shape = union(disc(-0.3, -0.2, 0.36), disc(0.3, -0.2, 0.36), polygon([(-0.64, -0.08), (0.64, -0.08), (0, 0.66)]))
    return body(shape, lit(HEART, -0.2, -0.3, 0.7))


HUD = {"hint": hint, "heart": heart}


def main(data=DATA):
    for folder, pictures in ((OUT, TILES), (HUD_OUT, HUD)):
        out = os.path.join(data, folder)
        os.makedirs(out, exist_ok=True)
        for name, layers in pictures.items():
            write_png(os.path.join(out, name + ".png"), SIZE, SIZE, picture(layers()))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
