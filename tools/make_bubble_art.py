#!/usr/bin/env python3
"""Writes the speech-bubble art under data/art/bubbles (PNG, RGBA): a rounded body with a dark
outline (sliced by its 24-pixel border), its fill mask (the inside only), a tail that joins the body, the longer
and jagged tails, the thought cloud, the mind rounds, the hearts and the check mark. Rerun to
remake it."""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import checkmark, clamp, rounded_rect, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.path.join("art", "bubbles")  # under the data folder

PAPER = (255, 253, 246)
INK = (58, 48, 66)
FILL = (255, 255, 255)


def supersample(inside, n=4):
    """Coverage of a shape given as a point test, n by n samples per pixel."""
    def cover(x, y):
        hits = sum(inside(x + (i + 0.5) / n, y + (j + 0.5) / n) for i in range(n) for j in range(n))
        return hits / (n * n)
    return cover


def triangle(p, q, r):
    def side(a, b, x, y):
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

    def inside(x, y):
        d1, d2, d3 = side(p, q, x, y), side(q, r, x, y), side(r, p, x, y)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def tail(width, height, tip_x, border, fill, edge, jagged=False):
    """A tail pointing down: wide at the top (where it meets the body), its point at the bottom.
    The outline runs along the two slanted sides; the top edge stays open so it joins the body."""
    outer_shape = triangle((0, -2), (width, -2), (tip_x, height))
    if jagged:
        zig = triangle((width * 0.15, -2), (width * 0.85, -2), (width * 0.2, height * 0.55))
        zag = triangle((width * 0.25, height * 0.4), (width * 0.75, height * 0.4), (tip_x, height))

        def outer_shape(x, y):  # noqa: F811
            return zig(x, y) or zag(x, y)
    outer = supersample(outer_shape)
    grow = border * 1.5

    def inner_shape(x, y):
        # Points at least `border` inside both slanted sides: sample the neighbourhood.
        return all(outer_shape(x + dx, y + dy) for dx, dy in ((-grow, 0), (grow, 0), (0, grow)))
    inner = supersample(inner_shape, 2)

    def pixel(x, y):
        a = outer(x, y)
        if a == 0:
            return (0, 0, 0, 0)
        t = inner(x, y) if y > border else 1.0
        if edge is None:  # a mask: the inside only, so a fill never covers the outline
            return (fill[0], fill[1], fill[2], clamp(a * t * 255))
        c = tuple(int(fill[i] * t + edge[i] * (1 - t)) for i in range(3))
        return (c[0], c[1], c[2], clamp(a * 255))
    return pixel


def inset(pixel, size, border):
    """The shape drawn border pixels smaller inside a transparent frame (a fill mask that
    leaves the outline showing)."""
    def shifted(x, y):
        if x < border or y < border or x >= size - border or y >= size - border:
            return (0, 0, 0, 0)
        return pixel(x - border, y - border)
    return shifted


def cloud(size):
    blobs = [(0.5, 0.42, 0.3), (0.3, 0.5, 0.22), (0.7, 0.5, 0.22), (0.4, 0.66, 0.2), (0.62, 0.66, 0.2),
             (0.5, 0.28, 0.2)]

    def inside(x, y, grow=0.0):
        return any(math.hypot(x / size - bx, y / size - by) < br + grow for bx, by, br in blobs)
    outer = supersample(lambda x, y: inside(x, y))
    inner = supersample(lambda x, y: inside(x, y, -0.035), 2)

    def pixel(x, y):
        a = outer(x, y)
        t = inner(x, y)
        c = tuple(int(PAPER[i] * t + INK[i] * (1 - t)) for i in range(3))
        return (c[0], c[1], c[2], clamp(a * 255))
    return pixel


def round_dot(size):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        a = clamp((r - d) * 255)
        c = PAPER if d < r - 2.5 else INK
        return (c[0], c[1], c[2], a)
    return pixel


def heart(size, color, outline_only=False):
    def inside(x, y, grow=0.0):
        # The classic implicit heart curve, y pointing down.
        u = (x / size - 0.5) * 2.6
        v = (0.45 - y / size) * 2.6
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= grow
    outer = supersample(lambda x, y: inside(x, y))
    inner = supersample(lambda x, y: inside(x, y, -0.08), 2)

    def pixel(x, y):
        a = outer(x, y)
        t = inner(x, y)
        fill = (255, 255, 255) if outline_only else color
        alpha = a if not outline_only else a * (1 - t) + t * 0.35
        c = tuple(int(fill[i] * t + INK[i] * (1 - t)) for i in range(3))
        return (c[0], c[1], c[2], clamp(alpha * 255))
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    body = rounded_rect(64, 22, 4, PAPER, INK)
    write_png(os.path.join(out, "bubble_body.png"), 64, 64, body)
    body_mask = inset(rounded_rect(56, 18, 0, FILL, FILL), 64, 4)
    write_png(os.path.join(out, "bubble_body_mask.png"), 64, 64, body_mask)
    simple = tail(36, 34, 12, 4, PAPER, INK)
    write_png(os.path.join(out, "bubble_tip.png"), 36, 34, simple)
    write_png(os.path.join(out, "bubble_tip_mask.png"), 36, 34, tail(36, 34, 12, 4, FILL, None))
    write_png(os.path.join(out, "bubble_tip_long.png"), 30, 52, tail(30, 52, 6, 4, PAPER, INK))
    write_png(os.path.join(out, "bubble_tip_jagged.png"), 44, 40, tail(44, 40, 30, 4, PAPER, INK, jagged=True))
    write_png(os.path.join(out, "thought_cloud.png"), 120, 100, cloud(120))
    write_png(os.path.join(out, "mind_round.png"), 24, 24, round_dot(24))
    write_png(os.path.join(out, "heart_full.png"), 26, 24, heart(26, (226, 62, 82)))
    write_png(os.path.join(out, "heart_empty.png"), 26, 24, heart(26, (226, 62, 82), outline_only=True))
    write_png(os.path.join(out, "heart_fill.png"), 26, 24, heart(26, (226, 62, 82)))
    write_png(os.path.join(out, "check.png"), 48, 48, checkmark(48))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
