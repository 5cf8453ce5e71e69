#!/usr/bin/env python3
"""Writes the front end's pictures under data/art/menu (PNG, RGBA): the title background (a
seaside town at sunset), the logo emblem, the menu buttons and their icons, the journal's row
panel and icons, and the scene preview's frame, curtains, lock, movie and eye icons, plus the
prologue and epilogue miniatures. Rerun to remake them."""
import argparse
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "menu")  # under the data folder
CLEAR = (0, 0, 0, 0)


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def over(dst, src):
    """src (RGBA) painted over dst."""
    a = src[3] / 255
    out_a = a + dst[3] / 255 * (1 - a)
    if out_a <= 0:
        return CLEAR
    rgb = [(src[i] * a + dst[i] * dst[3] / 255 * (1 - a)) / out_a for i in range(3)]
    return (clamp(rgb[0]), clamp(rgb[1]), clamp(rgb[2]), clamp(out_a * 255))


def rounded_box(u, v, w, h, r):
    """Signed distance (pixels) to a rounded box centred at 0 with half sizes w, h."""
    qx, qy = abs(u) - w + r, abs(v) - h + r
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def title_background(width, height):
    """Sunset sky, sea, hills and a row of small houses with lit windows."""
    houses = []
    x = 40
    seed = 7
    while x < width - 40:
        seed = (seed * 1103515245 + 12345) % 2**31
        w = 36 + seed % 30
        h = 40 + (seed // 7) % 50
        houses.append((x, w, h, [(200, 90, 70), (230, 190, 120), (120, 150, 190), (210, 140, 90)][seed % 4]))
        x += w + 6 + seed % 12
    ground = height * 0.74

    def pixel(x, y):
        t = y / height
        sky = mix((255, 170, 110), (90, 110, 190), smooth(0.0, 0.55, 0.6 - t))
        sun = math.hypot(x - width * 0.72, y - height * 0.42)
        glow = max(0.0, 1 - sun / (height * 0.45))
        c = mix(sky, (255, 230, 160), glow * 0.7)
        if sun < height * 0.09:
            c = mix((255, 240, 190), c, smooth(height * 0.08, height * 0.09, sun))
        if y > height * 0.55:  # sea with glints
            sea = mix((70, 110, 170), (40, 70, 130), (y - height * 0.55) / (height * 0.45))
            glint = 0.25 * max(0.0, math.sin(x * 0.15 + y * 0.9)) * max(0.0, 1 - abs(x - width * 0.72) / (width * 0.25))
            c = mix(sea, (255, 220, 170), glint)
        hill = height * 0.66 - 30 * math.sin(x / width * math.pi * 1.3 + 0.4) - 14 * math.sin(x / 37.0)
        if y > hill:
            c = mix((110, 160, 90), (70, 120, 70), min(1.0, (y - hill) / 80))
        for hx, hw, hh, colour in houses:
            top = ground - hh
            if hx <= x < hx + hw and top <= y < ground:
                wall = colour
                wx, wy = (x - hx) % 14, (y - top) % 16
                if 4 <= wx < 10 and 5 <= wy < 11 and y < ground - 8:
                    wall = (255, 220, 120)
                c = mix(wall, (40, 30, 40), 0.15)
            roof_h = hw * 0.45
            if hx - 4 <= x < hx + hw + 4 and top - roof_h <= y < top:
                if abs(x - (hx + hw / 2)) <= (y - (top - roof_h)) / roof_h * (hw / 2 + 4):
                    c = (150, 60, 55)
        if y >= ground:
            c = mix((190, 160, 120), (150, 120, 90), (y - ground) / (height - ground + 1))
        vignette = 1 - 0.25 * (((x / width) - 0.5) ** 2 + ((y / height) - 0.5) ** 2) * 2
        return (clamp(c[0] * vignette), clamp(c[1] * vignette), clamp(c[2] * vignette), 255)
    return pixel


def logo(width, height):
    """A ribbon banner with a steaming cup emblem above it."""
    def pixel(x, y):
        u, v = x - width / 2, y - height * 0.62
        d = rounded_box(u, v, width * 0.46, height * 0.2, 18)
        c = CLEAR
        if d < 0:
            shade = 0.15 * (v / (height * 0.2))
            c = (clamp(200 - 60 * shade), clamp(60 - 20 * shade), clamp(70 - 20 * shade), 255)
            if d > -6:
                c = (250, 210, 120, 255)
        # the emblem: a cup in a golden circle
        cu, cv = x - width / 2, y - height * 0.28
        r = math.hypot(cu, cv)
        if r < height * 0.24:
            c = over(c, (250, 210, 120, 255) if r > height * 0.2 else (255, 245, 225, 255))
            if abs(cu) < height * 0.1 and -height * 0.02 < cv < height * 0.1:
                c = (120, 70, 50, 255)
            if math.hypot(cu - height * 0.12, cv - height * 0.04) < height * 0.045 and abs(cu) > height * 0.09:
                c = (120, 70, 50, 255)
            for s in (-1, 0, 1):
                if abs(cu - s * height * 0.05 - 6 * math.sin(cv / 6.0)) < 3 and -height * 0.15 < cv < -height * 0.05:
                    c = (200, 200, 200, 255)
        return c
    return pixel


def button(width, height, top, bottom, edge):
    """A glossy rounded button: a vertical gradient, a shine band and a darker rim."""
    def pixel(x, y):
        d = rounded_box(x - width / 2 + 0.5, y - height / 2 + 0.5, width / 2 - 1, height / 2 - 1, height * 0.3)
        if d > 0:
            return CLEAR
        c = mix(top, bottom, y / height)
        if y < height * 0.45 and d < -4:
            c = mix(c, (255, 255, 255), 0.22 * (1 - y / (height * 0.45)))
        if d > -4:
            c = edge
        alpha = clamp(255 * min(1.0, -d + 0.5))
        return (c[0], c[1], c[2], alpha)
    return pixel


def icon(size, kind, colour=(255, 255, 255)):
    """White pictograms: gear, globe, person, book, lock, movie, eye, play, arrows."""
    def pixel(x, y):
        u, v = (x + 0.5 - size / 2) / (size / 2), (y + 0.5 - size / 2) / (size / 2)
        r, a = math.hypot(u, v), math.atan2(v, u)
        on = False
        if kind == "gear":
            tooth = 0.78 + 0.14 * (math.cos(a * 8) > 0.2)
            on = 0.32 < r < tooth
        elif kind == "globe":
            on = (0.78 < r < 0.9) or (r < 0.9 and (abs(u) < 0.06 or abs(v) < 0.06 or abs(r - 0.55) < 0.05 and abs(u) < 0.55))
            on = on or (r < 0.9 and abs(math.hypot(u * 2.2, v) - 0.88) < 0.08)
        elif kind == "person":
            on = math.hypot(u, v + 0.38) < 0.3 or (v > 0.05 and rounded_box(u, v - 0.5, 0.6, 0.42, 0.4) < 0)
        elif kind == "book":
            on = rounded_box(u, v, 0.8, 0.6, 0.1) < 0 and not (abs(u) < 0.05) and not (0.62 < abs(u) < 0.7 and v < 0.5)
        elif kind == "lock":
            on = rounded_box(u, v - 0.25, 0.62, 0.45, 0.12) < 0 or (v < 0 and 0.42 < math.hypot(u, v + 0.05) < 0.6)
            on = on and not (math.hypot(u, v - 0.2) < 0.12)
        elif kind == "movie":
            on = r < 0.9 and not (u > -0.3 and abs(v) < (0.45 - (u + 0.3) * 0.6) and u < 0.45)
        elif kind == "eye":
            lens = abs(v) < 0.55 * (1 - u * u) and abs(u) < 1
            on = lens and not (0.25 < r < 0.4)
        elif kind == "play":
            on = -0.45 < u < 0.65 and abs(v) < 0.7 * (0.65 - u) / 1.1
        elif kind in ("left", "right"):
            s = -u if kind == "left" else u
            on = abs(v) < 0.75 * (1 - (s + 0.3) / 1.1) and -0.4 < s < 0.8
        if not on:
            return CLEAR
        return (colour[0], colour[1], colour[2], 255)
    return pixel


def panel(width, height, fill, edge, radius):
    def pixel(x, y):
        d = rounded_box(x - width / 2 + 0.5, y - height / 2 + 0.5, width / 2 - 1, height / 2 - 1, radius)
        if d > 0:
            return CLEAR
        c = edge if d > -5 else mix(fill, (255, 255, 255), 0.12 * (1 - y / height))
        return (c[0], c[1], c[2], clamp(255 * min(1.0, -d + 0.5)))
    return pixel


def curtain(width, height):
    """Red stage curtains drawn closed, folds shaded."""
    def pixel(x, y):
        fold = 0.5 + 0.5 * math.cos(x / width * math.pi * 10)
        c = mix((120, 20, 30), (200, 40, 50), fold)
        if y < height * 0.12:
            c = mix((230, 180, 80), (180, 120, 40), y / (height * 0.12))
        return (c[0], c[1], c[2], 255)
    return pixel


def miniature(width, height, evening):
    """The prologue's and epilogue's pictures: the town by morning or by night."""
    base = title_background(width, height)

    def pixel(x, y):
        r, g, b, a = base(x, y)
        if evening:
            return (clamp(r * 0.45), clamp(g * 0.45), clamp(b * 0.7 + 30), a)
        return (clamp(r * 0.9 + 20), clamp(g * 0.95 + 15), clamp(b), a)
    return pixel


def read_png(path):
    """8-bit RGBA PNGs as the art scripts write them: (width, height, pixel(x, y))."""
    with open(path, "rb") as f:
        data = f.read()
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or kind != 6:
        raise SystemExit(path + ": not an 8-bit RGBA picture")
    at, idat = 8, b""
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        if tag == b"IDAT":
            idat += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride = zlib.decompress(idat), width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * 4:x * 4 + 4])


def cutscene_still(pixel, evening, width, height):
    """A level's picture as its intro (morning light) or outro (dusk) still, in a film frame."""
    def still(x, y):
        r, g, b, a = pixel(x, y)
        if evening:
            r, g, b = r * 0.55 + 20, g * 0.5 + 10, b * 0.6 + 45
        else:
            r, g, b = r * 0.85 + 38, g * 0.9 + 25, b * 0.9 + 10
        if x < 4 or y < 4 or x >= width - 4 or y >= height - 4:
            r, g, b, a = 40, 30, 28, 255
        return (r, g, b, a)
    return still


def whole(pixel):
    """Channels as bytes: the shading helpers mix in floats."""
    return lambda x, y: tuple(clamp(v) for v in pixel(x, y))


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        "title_background.png": (640, 360, title_background(640, 360)),
        "logo.png": (360, 240, logo(360, 240)),
        "button_play.png": (260, 80, button(260, 80, (120, 210, 90), (50, 150, 50), (30, 90, 30))),
        "button_blue.png": (260, 64, button(260, 64, (110, 170, 230), (50, 110, 190), (30, 60, 120))),
        "button_round.png": (96, 96, button(96, 96, (250, 200, 90), (220, 140, 40), (140, 80, 20))),
        "icon_settings.png": (64, 64, icon(64, "gear")),
        "icon_language.png": (64, 64, icon(64, "globe")),
        "icon_profile.png": (64, 64, icon(64, "person")),
        "icon_journal.png": (64, 64, icon(64, "book")),
        "icon_lock.png": (64, 64, icon(64, "lock", (250, 220, 140))),
        "icon_movie.png": (64, 64, icon(64, "movie")),
        "icon_eye.png": (64, 64, icon(64, "eye", (90, 200, 120))),
        "icon_play.png": (64, 64, icon(64, "play")),
        "icon_left.png": (64, 64, icon(64, "left")),
        "icon_right.png": (64, 64, icon(64, "right")),
        "popup_panel.png": (128, 128, panel(128, 128, (250, 240, 220), (150, 100, 60), 24)),
        "journal_row.png": (256, 64, panel(256, 64, (245, 230, 200), (170, 120, 70), 14)),
        "preview_frame.png": (128, 96, panel(128, 96, (60, 45, 40), (230, 190, 110), 10)),
        "curtain.png": (128, 96, curtain(128, 96)),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(out, name), w, h, whole(pixel))
    mini = os.path.join(data, "art", "miniatures")
    # Each level's picture gives its intro and outro stills ("<level>_Intro", "<level>_Outro").
    for name in sorted(os.listdir(mini)):
        stem, ext = os.path.splitext(name)
        if ext != ".png" or stem in ("Intro", "Outro") or stem.endswith(("_Intro", "_Outro")):
            continue
        w, h, pixel = read_png(os.path.join(mini, name))
        for suffix, evening in (("_Intro", False), ("_Outro", True)):
            write_png(os.path.join(mini, stem + suffix + ".png"), w, h, whole(cutscene_still(pixel, evening, w, h)))
    write_png(os.path.join(mini, "Intro.png"), 192, 108, whole(miniature(192, 108, False)))
    write_png(os.path.join(mini, "Outro.png"), 192, 108, whole(miniature(192, 108, True)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
