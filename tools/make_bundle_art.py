#!/usr/bin/python3
"""Writes the generated pictures the content bundles carry (PNG, RGBA); rerun to remake them:

- data/art/workshop/: the workshop levels' props (toolbox, toy car, clock), for the level objects;
- data/art/miniatures/<level id>.png: one miniature per level of the story-levels sheet;
- data/art/languages/<lang>/logo_<lang>.png: the game's logo in each language that has a title.

Text is drawn from Debian's fonts through glyph_raster (python3-fonttools), so run it with
/usr/bin/python3.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402
import glyph_raster  # noqa: E402

DATA = os.path.join(HERE, "..", "data")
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


def story_levels():
    with open(os.path.join(DATA, "main", "StoryLevels.json"), encoding="utf-8") as f:
        rows = json.load(f)["values"]
    head = rows[0]
    return [(r[head.index("#level")], int(r[head.index("#number")])) for r in rows[1:] if r]


def main():
    latin = glyph_raster.Font(LATIN_BOLD)
    cjk = glyph_raster.Font(CJK)
    thai = glyph_raster.Font(THAI)
    hangul = glyph_raster.Font(*HANGUL)
    toolbox().save(os.path.join(DATA, "art", "workshop", "toolbox.png"))
    toy_car().save(os.path.join(DATA, "art", "workshop", "toy_car.png"))
    clock().save(os.path.join(DATA, "art", "workshop", "clock.png"))
    for level_id, number in story_levels():
        miniature(level_id, number, latin).save(os.path.join(DATA, "art", "miniatures", level_id + ".png"))
    only = sys.argv[1:]
    for lang, title in TITLES.items():
        if only and lang not in only:
            continue
        font = next((f for f in (latin, cjk, thai, hangul) if f.has(title)), cjk)
        if not font.has(title):
            print(f"no font draws the {lang} title; its logo is left out", file=sys.stderr)
            continue
        logo(title, font).save(os.path.join(DATA, "art", "languages", lang, f"logo_{lang}.png"))


if __name__ == "__main__":
    main()
