#!/usr/bin/env python3
"""Writes the level summary's art under data/art/ui/summary (PNG, RGBA): the popup's frame and
ribbon, the star slots and fills, the comet with its trail, the dropping diamond, the laurels
and rays of a won level, the score plaque, the two buttons and the two cheering characters.
Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402
from make_bubble_art import supersample  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
OUT = os.path.join("art", "ui", "summary")  # under the data folder

CLEAR = (0, 0, 0, 0)
INK = (74, 46, 30)


def lerp3(a, b, t):
    return tuple(clamp(a[i] + (b[i] - a[i]) * max(0.0, min(1.0, t))) for i in range(3))


def over(top, bottom):
    """top drawn over bottom, both RGBA."""
    ta = top[3] / 255
    ba = bottom[3] / 255
    a = ta + ba * (1 - ta)
    if a <= 0:
        return CLEAR
    rgb = tuple(clamp((top[i] * ta + bottom[i] * ba * (1 - ta)) / a) for i in range(3))
    return rgb + (clamp(a * 255),)


def rounded_box(width, height, radius):
    def inside(x, y):
        cx = min(max(x, radius), width - radius)
        cy = min(max(y, radius), height - radius)
        return math.hypot(x - cx, y - cy) <= radius
    return inside


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
    return pts


def polygon(pts):
    def inside(px, py):
        hit = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    return inside


def frame(size):
    """The popup's body: cream paper shaded top to bottom inside a two-tone gold border."""
    outer = supersample(rounded_box(size, size, 40))
    inner = supersample(lambda x, y: rounded_box(size - 24, size - 24, 30)(x - 12, y - 12))

    def pixel(x, y):
        a_out = outer(x, y)
        if a_out <= 0:
            return CLEAR
        a_in = inner(x, y)
        t = y / size
        gold = lerp3((255, 214, 110), (196, 128, 40), t)
        paper = lerp3((255, 249, 232), (240, 222, 186), t)
        # A thin dark line where the paper meets the gold.
        c = tuple(clamp(gold[i] * (1 - a_in) + paper[i] * a_in) for i in range(3))
        edge = 1 - abs(a_in - 0.5) * 2
        c = lerp3(c, INK, edge * 0.5)
        return c + (clamp(a_out * 255),)
    return pixel


def ribbon(width, height):
    """The red header ribbon with folded tails and a highlight along its top."""
    body = polygon([(40, 18), (width - 40, 18), (width - 40, height - 18), (40, height - 18)])
    left = polygon([(0, 30), (60, 30), (60, height - 6), (0, height - 6), (22, (height + 24) / 2)])
    right = polygon([(width, 30), (width - 60, 30), (width - 60, height - 6), (width, height - 6),
                     (width - 22, (height + 24) / 2)])
    cover_body, cover_tails = supersample(body), supersample(lambda x, y: left(x, y) or right(x, y))

    def pixel(x, y):
        b, t = cover_body(x, y), cover_tails(x, y)
        if b <= 0 and t <= 0:
            return CLEAR
        v = (y - 18) / max(1, height - 36)
        red = lerp3((236, 86, 70), (168, 36, 40), v)
        if v < 0.18:
            red = lerp3(red, (255, 190, 170), (0.18 - v) * 3)
        tail = lerp3((150, 30, 36), (110, 20, 28), (y - 30) / height)
        top = red + (clamp(b * 255),)
        return over(top, tail + (clamp(t * 255),))
    return pixel


def star_picture(size, light, dark, rim, alpha=255, glossy=True):
    """A plump five-point star shaded from its top-left, with a rim and a gloss spot."""
    cx = cy = size / 2
    shape = supersample(polygon(star_points(cx, cy + size * 0.03, size * 0.47, size * 0.22)))
    core = supersample(polygon(star_points(cx, cy + size * 0.03, size * 0.40, size * 0.18)))

    def pixel(x, y):
        a = shape(x, y)
        if a <= 0:
            return CLEAR
        inner = core(x, y)
        t = ((x - size * 0.25) + (y - size * 0.2)) / (size * 1.2)
        body = lerp3(light, dark, t)
        c = tuple(clamp(rim[i] * (1 - inner) + body[i] * inner) for i in range(3))
        if glossy:
            g = math.hypot(x - size * 0.38, y - size * 0.34) / (size * 0.14)
            if g < 1:
                c = lerp3(c, (255, 255, 255), (1 - g) * 0.65)
        return c + (clamp(a * alpha),)
    return pixel


def comet(width, height):
    """A bright head on the right with a tapering, fading tail of sparkles to the left."""
    hx, hy, hr = width - height / 2, height / 2, height * 0.36

    def pixel(x, y):
        d = math.hypot(x + 0.5 - hx, y + 0.5 - hy)
        head = max(0.0, 1 - d / hr)
        glow = max(0.0, 1 - d / (hr * 2.2)) ** 2
        u = (hx - x) / hx  # 0 at the head, 1 at the far end of the tail
        tail = 0.0
        if 0 <= u <= 1:
            half = hr * (1 - u) * 0.9
            off = abs(y + 0.5 - hy)
            if off < half:
                tail = (1 - off / half) * (1 - u) ** 1.4
        sparkle = 0.0
        for i in range(6):
            sx, sy = hx - (i + 1) * width / 8, hy + math.sin(i * 2.1) * height * 0.22
            ds = math.hypot(x + 0.5 - sx, y + 0.5 - sy)
            sparkle = max(sparkle, max(0.0, 1 - ds / (3.5 - i * 0.35)) * (1 - i / 7))
        a = min(1.0, head * 2 + glow * 0.7 + tail + sparkle)
        c = lerp3((255, 170, 60), (255, 255, 230), head * 2 + sparkle)
        return c + (clamp(a * 255),)
    return pixel


def diamond(size):
    """A cut gem: a flat table on top, facets shaded in three blues, a white glint."""
    top, girdle, bottom = size * 0.18, size * 0.40, size * 0.92
    left, right = size * 0.06, size * 0.94
    crown = polygon([(size * 0.28, top), (size * 0.72, top), (right, girdle), (left, girdle)])
    pavilion = polygon([(left, girdle), (right, girdle), (size / 2, bottom)])
    cover = supersample(lambda x, y: crown(x, y) or pavilion(x, y))

    def pixel(x, y):
        a = cover(x, y)
        if a <= 0:
            return CLEAR
        px, py = x + 0.5, y + 0.5
        if py < girdle:
            c = (140, 220, 255) if abs(px - size / 2) < size * 0.16 else (90, 180, 245)
        else:
            c = (50, 120, 220) if px < size / 2 else (30, 90, 190)
            if abs(px - size / 2) < (bottom - py) * 0.25:
                c = (70, 150, 235)
        g = math.hypot(px - size * 0.36, py - size * 0.3) / (size * 0.09)
        if g < 1:
            c = lerp3(c, (255, 255, 255), 1 - g)
        return c + (clamp(a * 255),)
    return pixel


def laurel(width, height, flip):
    """A branch of leaves curving up one side of the stars: the decoration of a won level."""
    leaves = []
    for i in range(7):
        t = i / 6
        ang = math.pi * (0.95 - 0.55 * t)
        cx = width * 0.5 + math.cos(ang) * width * 0.38
        cy = height * (0.92 - 0.8 * t)
        leaves.append((cx, cy, width * 0.16, height * 0.055, ang + math.pi / 2.6))

    def leaf_cover(px, py):
        best = 0.0
        for cx, cy, rx, ry, rot in leaves:
            dx, dy = px - cx, py - cy
            u = (dx * math.cos(rot) + dy * math.sin(rot)) / rx
            v = (-dx * math.sin(rot) + dy * math.cos(rot)) / ry
            best = max(best, 1 - (u * u + v * v))
        return best

    def pixel(x, y):
        px = (width - 1 - x) if flip else x
        lc = leaf_cover(px + 0.5, y + 0.5)
        stem = abs(math.hypot(px + 0.5 - width * 0.5, (y + 0.5 - height * 0.95) * 0.45) - width * 0.38) < 2.2 \
            and y > height * 0.08
        if lc <= 0 and not stem:
            return CLEAR
        a = 1.0 if stem else min(1.0, lc * 6)
        c = lerp3((250, 216, 96), (186, 124, 30), lc * 1.6) if lc > 0 else (170, 110, 30)
        return c + (clamp(a * 255),)
    return pixel


def rays(size):
    """Soft golden rays around a bright centre, fading out at the edge."""
    def pixel(x, y):
        dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
        d = math.hypot(dx, dy) / (size / 2)
        if d >= 1:
            return CLEAR
        ang = math.atan2(dy, dx)
        ray = 0.5 + 0.5 * math.cos(ang * 12)
        a = (1 - d) ** 1.5 * (0.25 + 0.55 * ray)
        return lerp3((255, 240, 170), (255, 196, 70), d) + (clamp(a * 255),)
    return pixel


def plaque(width, height):
    """The score's wooden plaque: rounded, grain lines, a lighter top edge."""
    cover = supersample(rounded_box(width, height, height * 0.35))

    def pixel(x, y):
        a = cover(x, y)
        if a <= 0:
            return CLEAR
        v = y / height
        wood = lerp3((176, 112, 62), (124, 74, 40), v)
        grain = 0.5 + 0.5 * math.sin(x * 0.09 + math.sin(y * 0.3) * 2.0)
        wood = lerp3(wood, (104, 60, 32), grain * 0.25)
        if v < 0.14:
            wood = lerp3(wood, (226, 170, 110), (0.14 - v) * 5)
        return wood + (clamp(a * 255),)
    return pixel


def button(size, light, dark):
    """A glossy pill button face, sliced by its border."""
    cover = supersample(rounded_box(size, size, size * 0.3))

    def pixel(x, y):
        a = cover(x, y)
        if a <= 0:
            return CLEAR
        v = y / size
        c = lerp3(light, dark, v)
        if 0.08 < v < 0.4:
            c = lerp3(c, (255, 255, 255), (0.4 - v) * 0.9)
        if v > 0.86:
            c = lerp3(c, (0, 0, 0), (v - 0.86) * 2.5)
        return c + (clamp(a * 255),)
    return pixel


def character(width, height, body, accent, hat):
    """A round cheering helper: body, face with eyes and smile, raised arms, a hat or a bow."""
    cx = width / 2
    head_c, head_r = (cx, height * 0.36), width * 0.27
    body_c, body_rx, body_ry = (cx, height * 0.76), width * 0.34, height * 0.22

    def at(x, y):
        px, py = x + 0.5, y + 0.5
        layers = []
        # Arms raised in a cheer.
        for side in (-1, 1):
            ax, ay = cx + side * width * 0.36, height * 0.5
            bx, by = cx + side * width * 0.46, height * 0.2
            dx, dy = bx - ax, by - ay
            t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(px - ax - t * dx, py - ay - t * dy) < width * 0.06:
                layers.append(lerp3(body, (0, 0, 0), 0.15))
            if math.hypot(px - bx, py - by) < width * 0.08:
                layers.append((255, 214, 180))
        e = ((px - body_c[0]) / body_rx) ** 2 + ((py - body_c[1]) / body_ry) ** 2
        if e < 1:
            layers.append(lerp3(body, (0, 0, 0), (py - body_c[1]) / body_ry * 0.25 + 0.1))
            if abs(px - cx) < width * 0.07 and py < body_c[1] + body_ry * 0.6:
                layers.append(accent)
        d = math.hypot(px - head_c[0], py - head_c[1])
        if d < head_r:
            skin = lerp3((255, 226, 196), (236, 182, 142), d / head_r)
            for side in (-1, 1):
                if math.hypot(px - (cx + side * head_r * 0.38), py - head_c[1] + head_r * 0.05) < head_r * 0.11:
                    skin = (50, 34, 30)
                if math.hypot(px - (cx + side * head_r * 0.55), py - head_c[1] - head_r * 0.3) < head_r * 0.13:
                    skin = lerp3(skin, (240, 120, 120), 0.5)
            smile = math.hypot(px - cx, py - head_c[1] - head_r * 0.1)
            if abs(smile - head_r * 0.42) < head_r * 0.06 and py > head_c[1] + head_r * 0.25:
                skin = (150, 50, 50)
            layers.append(skin)
        if hat == "chef":
            if head_c[1] - head_r * 1.55 < py < head_c[1] - head_r * 0.7 and abs(px - cx) < head_r * 0.8:
                layers.append((250, 250, 250))
            for ox in (-0.45, 0, 0.45):
                if math.hypot(px - cx - ox * head_r, py - head_c[1] + head_r * 1.55) < head_r * 0.42:
                    layers.append((255, 255, 255))
        else:
            for side in (-1, 1):
                bx = cx + side * head_r * 0.45
                if abs(px - bx) < head_r * 0.35 and abs(py - (head_c[1] - head_r * 0.95)) < \
                        head_r * 0.3 * (abs(px - bx) / (head_r * 0.35) + 0.3):
                    layers.append(accent)
        if not layers:
            return None
        return layers[-1]

    cover = supersample(lambda x, y: at(x - 0.5, y - 0.5) is not None, 3)

    def pixel(x, y):
        a = cover(x, y)
        if a <= 0:
            return CLEAR
        c = at(x, y) or at(min(width - 1, x + 1), y) or at(x, min(height - 1, y + 1)) or body
        return c + (clamp(a * 255),)
    return pixel


def main(data=DATA):
    out = os.path.join(data, OUT)
    os.makedirs(out, exist_ok=True)
    pictures = {
        "frame.png": (256, 256, frame(256)),
        "ribbon.png": (512, 128, ribbon(512, 128)),
        "star_slot.png": (128, 128, star_picture(128, (120, 96, 80), (80, 60, 50), (60, 44, 36), alpha=200, glossy=False)),
        "star_fill.png": (128, 128, star_picture(128, (255, 236, 120), (236, 150, 20), (170, 96, 10))),
        "comet.png": (256, 64, comet(256, 64)),
        "diamond.png": (96, 96, diamond(96)),
        "laurel_left.png": (128, 256, laurel(128, 256, False)),
        "laurel_right.png": (128, 256, laurel(128, 256, True)),
        "rays.png": (384, 384, rays(384)),
        "plaque.png": (384, 96, plaque(384, 96)),
        "button_green.png": (96, 96, button(96, (120, 214, 96), (40, 140, 52))),
        "button_orange.png": (96, 96, button(96, (255, 186, 90), (214, 110, 30))),
        "character_left.png": (192, 256, character(192, 256, (80, 150, 220), (250, 200, 60), "chef")),
        "character_right.png": (192, 256, character(192, 256, (226, 96, 120), (120, 200, 120), "bow")),
    }
    for name, (width, height, pixel) in pictures.items():
        write_png(os.path.join(out, name), width, height, pixel)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
