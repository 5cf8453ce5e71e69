#!/usr/bin/env python3
"""Writes the settings and profile popups' pictures under data/art/ui/settings (PNG, RGBA):
round badges with a white glyph for music, sound, language, difficulty, tutorials and help,
a profile badge, the card behind each profile place, and the how-to-play hints' cards (a
badge on the left of a paper strip that the hint's text is written over). Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, rounded_rect, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "ui", "settings")  # under the data folder
SIZE = 96


def seg(px, py, a, b):
    """Distance from a point to the segment a-b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - a[0] - t * dx, py - a[1] - t * dy)


def in_box(px, py, x0, y0, x1, y1):
    return x0 <= px <= x1 and y0 <= py <= y1


def in_ellipse(px, py, cx, cy, rx, ry):
    return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1


# Glyphs: u, v in 0..1 over the badge, True where the glyph is white.
def music(u, v):
    heads = in_ellipse(u, v, 0.36, 0.68, 0.1, 0.075) or in_ellipse(u, v, 0.66, 0.62, 0.1, 0.075)
    stems = in_box(u, v, 0.43, 0.3, 0.47, 0.68) or in_box(u, v, 0.73, 0.24, 0.77, 0.62)
    beam = seg(u, v, (0.45, 0.32), (0.75, 0.26)) < 0.04
    return heads or stems or beam


def sound(u, v):
    body = in_box(u, v, 0.24, 0.42, 0.36, 0.58)
    cone = 0.36 <= u <= 0.52 and abs(v - 0.5) <= 0.08 + (u - 0.36) * 1.1
    d = math.hypot(u - 0.5, v - 0.5)
    angle = abs(math.atan2(v - 0.5, u - 0.5))
    waves = angle < 0.8 and u > 0.55 and (abs(d - 0.14) < 0.028 or abs(d - 0.24) < 0.028)
    return body or cone or waves


def language(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    rim = abs(d - 0.28) < 0.03
    inside = d < 0.28
    meridian = inside and abs(((u - 0.5) / 0.13) ** 2 + ((v - 0.5) / 0.28) ** 2 - 1) < 0.18
    axis = inside and abs(u - 0.5) < 0.022
    lines = inside and (abs(v - 0.5) < 0.022 or abs(v - 0.37) < 0.018 or abs(v - 0.63) < 0.018)
    return rim or meridian or axis or lines


def difficulty(u, v):
    bars = [(0.26, 0.62), (0.44, 0.48), (0.62, 0.32)]
    return any(in_box(u, v, x, top, x + 0.13, 0.74) for x, top in bars)


def tutorials(u, v):
    # An open book: two pages rising from the spine, with lines on them.
    left = 0.2 <= u <= 0.49 and 0.34 + (0.49 - u) * 0.15 <= v <= 0.72 + (0.49 - u) * 0.1
    right = 0.51 <= u <= 0.8 and 0.34 + (u - 0.51) * 0.15 <= v <= 0.72 + (u - 0.51) * 0.1
    page = left or right
    ruled = page and any(abs(v - (line + abs(u - 0.5) * 0.15)) < 0.015 for line in (0.46, 0.55, 0.64))
    return page and not ruled


def help_mark(u, v):
    d = math.hypot(u - 0.5, v - 0.4)
    angle = math.atan2(v - 0.4, u - 0.5)
    hook = abs(d - 0.14) < 0.045 and not (0.2 < angle < 2.2)
    stem = seg(u, v, (0.55, 0.5), (0.5, 0.58)) < 0.045 or in_box(u, v, 0.455, 0.56, 0.545, 0.64)
    dot = math.hypot(u - 0.5, v - 0.76) < 0.06
    return hook or stem or dot


def profile(u, v):
    head = math.hypot(u - 0.5, v - 0.38) < 0.15
    shoulders = in_ellipse(u, v, 0.5, 0.82, 0.28, 0.26) and v < 0.78
    return head or shoulders


def cup(u, v):
    body = in_box(u, v, 0.28, 0.44, 0.62, 0.72) and not (v > 0.66 and (u < 0.3 + (v - 0.66) or u > 0.6 - (v - 0.66)))
    handle = abs(math.hypot(u - 0.64, v - 0.56) - 0.08) < 0.03 and u > 0.62
    steam = any(abs(u - (x + 0.03 * math.sin((v - 0.2) * 18))) < 0.022 and 0.2 <= v <= 0.38 for x in (0.37, 0.47, 0.57))
    saucer = in_ellipse(u, v, 0.46, 0.76, 0.26, 0.04)
    return body or handle or steam or saucer


def heart(u, v):
    x, y = (u - 0.5) / 0.3, (0.47 - v) / 0.3
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def muffin(u, v):
    top = in_ellipse(u, v, 0.5, 0.44, 0.25, 0.16) and v <= 0.5
    cup_part = 0.5 <= v <= 0.76 and abs(u - 0.5) <= 0.22 - (v - 0.5) * 0.25
    ridges = cup_part and any(abs(u - x) < 0.015 for x in (0.4, 0.5, 0.6))
    return top or (cup_part and not ridges)


def gear(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    angle = math.atan2(v - 0.5, u - 0.5)
    tooth = math.cos(angle * 8) > 0.3 and d < 0.3
    return (d < 0.24 or tooth) and d > 0.09


def check(u, v):
    return seg(u, v, (0.28, 0.52), (0.43, 0.68)) < 0.055 or seg(u, v, (0.43, 0.68), (0.74, 0.32)) < 0.055


def apple(u, v):
    body = in_ellipse(u, v, 0.41, 0.57, 0.17, 0.2) or in_ellipse(u, v, 0.59, 0.57, 0.17, 0.2)
    stem = seg(u, v, (0.5, 0.38), (0.53, 0.24)) < 0.025
    leaf = in_ellipse(u, v, 0.62, 0.28, 0.08, 0.035)
    return body or stem or leaf


def padlock(u, v):
    shackle = abs(math.hypot(u - 0.5, v - 0.44) - 0.12) < 0.035 and v <= 0.46
    body = in_box(u, v, 0.3, 0.46, 0.7, 0.76)
    keyhole = math.hypot(u - 0.5, v - 0.58) < 0.04 or in_box(u, v, 0.485, 0.58, 0.515, 0.68)
    return shackle or (body and not keyhole)


def badge(glyph, top, bottom):
    """A round badge shaded from top to bottom colour, a darker rim, a soft shine and the
    glyph in white with a faint shadow below it."""
    r = SIZE / 2

    def covered(fn, x, y, dy=0.0):
        hits = sum(fn((x + (i + 0.5) / 3) / SIZE, (y - dy + (j + 0.5) / 3) / SIZE) for i in range(3) for j in range(3))
        return hits / 9

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        alpha = clamp((r - 1 - d) * 255)
        if alpha == 0:
            return (0, 0, 0, 0)
        base = mix(top, bottom, (y + 0.5) / SIZE)
        if d > r - 6:
            base = mix(base, (0, 0, 0), 0.25)
        shine = max(0.0, 1 - math.hypot((x + 0.5 - r) / (r * 0.75), (y + 0.5 - r * 0.55) / (r * 0.45)))
        base = mix(base, (255, 255, 255), shine * 0.35)
        shadow = covered(glyph, x, y, 2.5)
        base = mix(base, (0, 0, 0), shadow * 0.3)
        white = covered(glyph, x, y)
        color = mix(base, (255, 255, 255), white)
        return (clamp(color[0]), clamp(color[1]), clamp(color[2]), alpha)
    return pixel


def place_card(width, height):
    """The card behind a profile place: warm paper with a rounded rim; the skins tint it."""
    radius, border = 22, 5
    frame = rounded_rect(max(width, height), radius, border, (250, 244, 230), (170, 130, 90))

    def pixel(x, y):
        # Stretch the square frame's corners over the wide card.
        sx = x if x < radius else (width - 1 - x if x >= width - radius else radius)
        sy = y if y < radius else (height - 1 - y if y >= height - radius else radius)
        r, g, b, a = frame(sx, sy)
        if a and (r, g, b) == (250, 244, 230):
            r, g, b = (clamp(c) for c in mix((252, 247, 236), (236, 224, 200), y / height))
        return (r, g, b, a)
    return pixel


# The hints' cards are the hint row's shape (620 x 150 in the popup), so the picture fills it.
HINT_WIDTH, HINT_HEIGHT = 620, 150
HINTS = {
    "howto_cafe_serve.png": (cup, (200, 150, 110), (130, 80, 50)),
    "howto_cafe_patience.png": (heart, (250, 130, 140), (200, 60, 80)),
    "howto_cafe_oven.png": (muffin, (250, 190, 110), (200, 120, 50)),
    "howto_workshop_parts.png": (gear, (150, 180, 210), (70, 100, 140)),
    "howto_workshop_complete.png": (check, (130, 210, 130), (50, 140, 70)),
    "howto_orchard_merge.png": (apple, (240, 120, 100), (180, 50, 40)),
    "howto_orchard_locks.png": (padlock, (190, 150, 230), (110, 70, 170)),
}


def hint_card(glyph, top, bottom):
    """A pale strip with a rounded rim, the hint's badge at its left."""
    radius, border = 24, 4
    frame = rounded_rect(HINT_HEIGHT, radius, border, (250, 244, 230), (200, 170, 130))
    mark = badge(glyph, top, bottom)
    left, margin = 12, (HINT_HEIGHT - SIZE) // 2

    def pixel(x, y):
        sx = x if x < radius else (HINT_WIDTH - 1 - x if x >= HINT_WIDTH - radius else radius)
        sy = y if y < radius else (HINT_HEIGHT - 1 - y if y >= HINT_HEIGHT - radius else radius)
        r, g, b, a = frame(sx, sy)
        if left <= x < left + SIZE and margin <= y < margin + SIZE:
            br, bg, bb, ba = mark(x - left, y - margin)
            t = ba / 255
            r, g, b = (clamp(c) for c in mix((r, g, b), (br, bg, bb), t))
        return (r, g, b, a)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    icons = {
        "icon_music.png": (music, (120, 170, 240), (50, 90, 180)),
        "icon_sound.png": (sound, (110, 200, 170), (30, 130, 110)),
        "icon_language.png": (language, (120, 200, 240), (40, 120, 190)),
        "icon_difficulty.png": (difficulty, (250, 170, 90), (200, 90, 40)),
        "icon_tutorials.png": (tutorials, (190, 150, 230), (110, 70, 170)),
        "icon_help.png": (help_mark, (250, 210, 90), (210, 140, 30)),
        "icon_profile.png": (profile, (240, 150, 150), (180, 70, 80)),
    }
    for name, (glyph, top, bottom) in icons.items():
        write_png(os.path.join(out, name), SIZE, SIZE, badge(glyph, top, bottom))
    write_png(os.path.join(out, "profile_place.png"), 160, 96, place_card(160, 96))
    for name, (glyph, top, bottom) in HINTS.items():
        write_png(os.path.join(out, name), HINT_WIDTH, HINT_HEIGHT, hint_card(glyph, top, bottom))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
