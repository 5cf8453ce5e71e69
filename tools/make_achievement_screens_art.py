#!/usr/bin/python3
"""Writes the pictures of the achievement screens (PNG, RGBA); rerun to remake them:

- data/art/ui/achievements: the list's parchment panel, a row's card, the round medallion
  behind a stage icon, the progress bar's track and fill, the gold and the empty stage star,
  the trophy of the headers, the unlock notice's banner, the red badge and the close button;
- data/art/map/icon_achievements.png: the trophy pictogram of the map menu's round button;
- data/art/story_achievements: the corkboard of the story achievements screen, each poster
  (the café, the workshop, the festival) as earned and as still covered, the poster's name
  plate and the screen's back button;
- data/Art/Achievements/AchievementsPremium/story_<poster>.png: each poster's round icon, which
  the unlock notice shows (the achievement icons' folder under the streaming-assets path).

Uses the drawing helpers of make_bundle_art and make_reward_art; run it with /usr/bin/python3.
"""
import argparse
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import mix, write_png  # noqa: E402
from make_bundle_art import Canvas, ellipse, lit, rounded_box, shadow  # noqa: E402
from make_reward_art import gold_star, star_points  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))


def segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / max(1e-6, dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polygon_distance(pts):
    """Signed distance to a closed polygon: negative inside."""
    def d(x, y):
        best = min(segment(x, y, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
        inside = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                inside = not inside
        return -best if inside else best
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return d, (min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 2)


# --- The achievements list and the notice ---

def parchment_panel(size=128):
    """A warm sliced panel with a darker rim and a faint inner line."""
    c = Canvas(size, size)
    r = 30
    d, box = rounded_box(size / 2, size / 2, size / 2 - 2, size / 2 - 2, r)
    c.shape(d, box, lit(None, (150, 96, 52), (110, 66, 34), 0, size))
    d, box = rounded_box(size / 2, size / 2, size / 2 - 9, size / 2 - 9, r - 7)
    c.shape(d, box, lit(None, (255, 247, 226), (241, 222, 188), 0, size))
    c.shape(lambda x, y: abs(d(x, y) + 5) - 1, box, lambda x, y: (214, 176, 120, 170))
    return c


def row_card(size=96):
    c = Canvas(size, size)
    d, box = rounded_box(size / 2, size / 2 + 2, size / 2 - 3, size / 2 - 4, 20)
    c.shape(d, box, lambda x, y: (120, 80, 40, 90), soft=3)
    d, box = rounded_box(size / 2, size / 2, size / 2 - 3, size / 2 - 5, 20)
    c.shape(d, box, lit(None, (255, 252, 240), (246, 232, 204), 0, size))
    c.shape(lambda x, y: abs(d(x, y)) - 1.5, box, lambda x, y: (205, 160, 100))
    return c


def medallion(size=144):
    """The round frame a stage icon sits in: a gold ring with a deep blue well."""
    c = Canvas(size, size)
    m = size / 2
    shadow(c, m, size - 10, m * 0.7, 7)
    d, box = ellipse(m, m, m - 6, m - 6)
    c.shape(d, box, lit(None, (255, 222, 120), (196, 128, 36), 6, size - 6))
    d, box = ellipse(m, m, m - 16, m - 16)
    c.shape(d, box, lit(None, (58, 92, 160), (26, 44, 96), 16, size - 16))
    d, box = ellipse(m - 12, m - 18, m * 0.42, m * 0.22)
    c.shape(d, box, lambda x, y: (255, 255, 255, 60), soft=6)
    return c


def bar(width, height, top, bottom, rim):
    c = Canvas(width, height)
    d, box = rounded_box(width / 2, height / 2, width / 2 - 1, height / 2 - 1, height / 2 - 1)
    c.shape(d, box, lit(None, top, bottom, 0, height))
    c.shape(lambda x, y: abs(d(x, y)) - 1, box, lambda x, y: rim)
    d, box = rounded_box(width / 2, height * 0.3, width / 2 - 6, height * 0.12, height * 0.12)
    c.shape(d, box, lambda x, y: (255, 255, 255, 70), soft=2)
    return c


def trophy(size, color_at=None, handles=True):
    """A cup on a stem and a plinth; drawn in gold unless a colour is given."""
    c = Canvas(size, size)
    s = size / 96
    gold = color_at or lit(None, (255, 226, 110), (206, 134, 30), 10 * s, 86 * s)

    def cup(x, y):
        top, bottom = 14 * s, 54 * s
        if y < top:
            return top - y
        t = (y - top) / (bottom - top)
        half = (30 - 14 * t * t) * s
        return max(abs(x - 48 * s) - half, y - bottom)
    c.shape(cup, (0, 0, size, 60 * s), gold)
    if handles:
        for side in (-1, 1):
            def handle(x, y, side=side):
                return abs(math.hypot(x - (48 + side * 28) * s, y - 28 * s) - 11 * s) - 3.5 * s
            c.shape(handle, ((48 + side * 28 - 16) * s, 14 * s, (48 + side * 28 + 16) * s, 44 * s), gold)
    d, box = rounded_box(48 * s, 64 * s, 6 * s, 10 * s, 2 * s)
    c.shape(d, box, gold)
    d, box = rounded_box(48 * s, 80 * s, 22 * s, 7 * s, 3 * s)
    c.shape(d, box, color_at or lit(None, (150, 96, 52), (100, 62, 30), 73 * s, 87 * s))
    if not color_at:
        pts = star_points(48 * s, 32 * s, 10 * s, 4.2 * s)
        d, box = polygon_distance(pts)
        c.shape(d, box, lambda x, y: (255, 248, 200))
        d, box = ellipse(38 * s, 24 * s, 5 * s, 9 * s)
        c.shape(d, box, lambda x, y: (255, 255, 255, 90), soft=3)
    return c


def notice_banner(width=192, height=96):
    """The unlock notice: a dark plum plate with a gold rim, sliced."""
    c = Canvas(width, height)
    d, box = rounded_box(width / 2, height / 2 + 3, width / 2 - 4, height / 2 - 6, 26)
    c.shape(d, box, lambda x, y: (0, 0, 0, 80), soft=4)
    d, box = rounded_box(width / 2, height / 2, width / 2 - 4, height / 2 - 6, 26)
    c.shape(d, box, lit(None, (255, 214, 110), (200, 130, 40), 0, height))
    d, box = rounded_box(width / 2, height / 2, width / 2 - 10, height / 2 - 12, 20)
    c.shape(d, box, lit(None, (92, 58, 120), (54, 32, 78), 0, height))
    return c


def badge(size=48):
    c = Canvas(size, size)
    m = size / 2
    d, box = ellipse(m, m, m - 2, m - 2)
    c.shape(d, box, lit(None, (255, 110, 90), (200, 40, 40), 2, size - 2))
    c.shape(lambda x, y: abs(d(x, y)) - 1.5, box, lambda x, y: (255, 255, 255))
    d, box = rounded_box(m, m - 4, 3, 9, 2)
    c.shape(d, box, lambda x, y: (255, 255, 255))
    d, box = ellipse(m, m + 11, 3, 3)
    c.shape(d, box, lambda x, y: (255, 255, 255))
    return c


def close_button(size=64):
    c = Canvas(size, size)
    m = size / 2
    shadow(c, m, size - 5, m * 0.7, 4)
    d, box = ellipse(m, m, m - 3, m - 3)
    c.shape(d, box, lit(None, (236, 104, 80), (170, 50, 40), 3, size - 3))
    c.shape(lambda x, y: abs(d(x, y)) - 2, box, lambda x, y: (255, 236, 200))
    for a, b in (((21, 21), (43, 43)), ((43, 21), (21, 43))):
        c.shape(lambda x, y, a=a, b=b: segment(x, y, *a, *b) - 4, (14, 14, 50, 50), lambda x, y: (255, 255, 255))
    return c


# --- The story achievements screen ---

def corkboard(width=512, height=288):
    rng = random.Random(18)
    specks = [(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.8, 2.2), rng.random()) for _ in range(900)]
    c = Canvas(width, height)
    c.shape(lambda x, y: -1, (0, 0, width, height), lambda x, y: mix((196, 150, 98), (170, 122, 74), y / height))
    for sx, sy, r, tone in specks:
        colour = (140, 96, 56, 150) if tone < 0.6 else (226, 186, 130, 140)
        d, box = ellipse(sx, sy, r, r * 0.8)
        c.shape(d, box, lambda x, y, colour=colour: colour)
    # The wooden frame around the board.
    c.shape(lambda x, y: -min(x, y, width - 1 - x, height - 1 - y) + 12, (0, 0, width, height),
            lambda x, y: mix((130, 84, 46), (92, 56, 28), min(x, y, width - x, height - y) / 12))
    return c


def pin(c, x, y, colour):
    shadow(c, x + 3, y + 5, 6, 3)
    d, box = ellipse(x, y, 7, 7)
    c.shape(d, box, lit(None, colour, mix(colour, (0, 0, 0), 0.4), y - 7, y + 7))
    d, box = ellipse(x - 2, y - 2, 2.5, 2)
    c.shape(d, box, lambda px, py: (255, 255, 255, 170))


def poster_base(width, height, paper_top, paper_bottom):
    c = Canvas(width, height)
    d, box = rounded_box(width / 2 + 4, height / 2 + 5, width / 2 - 10, height / 2 - 10, 6)
    c.shape(d, box, lambda x, y: (60, 36, 20, 90), soft=6)
    d, box = rounded_box(width / 2, height / 2, width / 2 - 10, height / 2 - 10, 6)
    c.shape(d, box, lit(None, paper_top, paper_bottom, 10, height - 10))
    return c, d, box


def poster_cafe(width=240, height=320):
    c, _, _ = poster_base(width, height, (255, 236, 204), (244, 206, 160))
    d, box = ellipse(120, 120, 80, 80)
    c.shape(d, box, lit(None, (255, 214, 120), (246, 160, 70), 40, 200))  # the morning sun
    d, box = rounded_box(120, 178, 46, 40, 14)
    c.shape(d, box, lit(None, (255, 255, 255), (220, 214, 206), 138, 218))  # the cup
    c.shape(lambda x, y: abs(math.hypot(x - 170, y - 176) - 16) - 5, (150, 150, 196, 204), lambda x, y: (232, 226, 218))
    d, box = ellipse(120, 142, 40, 8)
    c.shape(d, box, lambda x, y: (120, 72, 40))
    d, box = ellipse(120, 222, 66, 9)
    c.shape(d, box, lit(None, (240, 236, 230), (200, 192, 182), 213, 231))  # the saucer
    for k in (-1, 0, 1):  # the steam
        c.shape(lambda x, y, k=k: abs(x - 120 - k * 22 - 6 * math.sin((y - 60) / 12)) - 3.5,
                (90 + k * 22, 70, 150 + k * 22, 128), lambda x, y: (255, 255, 255, 190))
    d, box = rounded_box(120, 276, 86, 18, 6)
    c.shape(d, box, lit(None, (180, 70, 50), (140, 46, 34), 258, 294))  # the band for the title
    pin(c, 120, 22, (220, 60, 60))
    return c


def poster_workshop(width=240, height=320):
    c, _, _ = poster_base(width, height, (226, 238, 246), (186, 206, 224))

    def gear(cx, cy, r, teeth):
        def d(x, y):
            rr = math.hypot(x - cx, y - cy)
            a = math.atan2(y - cy, x - cx)
            outer = r + (r * 0.16 if math.cos(teeth * a) > 0.25 else 0)
            return max(rr - outer, r * 0.38 - rr)
        return d, (cx - r * 1.3, cy - r * 1.3, cx + r * 1.3, cy + r * 1.3)
    d, box = gear(96, 130, 52, 9)
    c.shape(d, box, lit(None, (255, 200, 90), (206, 130, 40), 70, 190))
    d, box = gear(164, 188, 32, 7)
    c.shape(d, box, lit(None, (140, 170, 200), (80, 104, 140), 150, 226))
    # The spanner across the gears.
    c.shape(lambda x, y: segment(x, y, 56, 226, 170, 96) - 8, (40, 80, 186, 242), lit(None, (210, 214, 222), (140, 146, 160), 96, 230))
    c.shape(lambda x, y: max(math.hypot(x - 176, y - 88) - 20, -(math.hypot(x - 186, y - 78) - 9)), (150, 62, 200, 112),
            lambda x, y: (190, 196, 206))
    d, box = rounded_box(120, 276, 86, 18, 6)
    c.shape(d, box, lit(None, (60, 110, 170), (40, 76, 128), 258, 294))
    pin(c, 120, 22, (60, 160, 90))
    return c


def poster_festival(width=240, height=320):
    c, _, _ = poster_base(width, height, (60, 48, 110), (28, 22, 64))
    rng = random.Random(7)
    for _ in range(40):  # the night sky
        x, y = rng.uniform(24, 216), rng.uniform(24, 250)
        d, box = ellipse(x, y, 1.4, 1.4)
        c.shape(d, box, lambda px, py: (255, 250, 220))
    for cx, cy, r, colour in ((86, 96, 46, (255, 120, 90)), (160, 132, 38, (120, 220, 255)), (116, 176, 30, (255, 220, 90))):
        for k in range(14):  # fireworks
            a = k * math.pi / 7
            c.shape(lambda x, y, a=a, cx=cx, cy=cy, r=r: segment(x, y, cx + r * 0.35 * math.cos(a), cy + r * 0.35 * math.sin(a),
                                                                 cx + r * math.cos(a), cy + r * math.sin(a)) - 2.2,
                    (cx - r - 4, cy - r - 4, cx + r + 4, cy + r + 4), lambda x, y, colour=colour: colour)
    for i in range(5):  # the bunting
        x = 36 + i * 42
        d, box = polygon_distance([(x, 226), (x + 36, 226), (x + 18, 252)])
        c.shape(d, box, lambda px, py, i=i: [(230, 80, 70), (250, 200, 70), (90, 190, 120), (80, 150, 230), (230, 110, 200)][i])
    c.shape(lambda x, y: abs(y - 224 - 0.002 * (x - 120) ** 2) - 1.5, (20, 218, 220, 236), lambda x, y: (240, 230, 210))
    d, box = rounded_box(120, 276, 86, 18, 6)
    c.shape(d, box, lit(None, (250, 190, 70), (210, 140, 40), 258, 294))
    pin(c, 120, 22, (250, 200, 60))
    return c


def covered(poster):
    """The same poster still under wraps: its colours pressed to a dusty grey, a padlock on it."""
    width, height = poster.width, poster.height
    c = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            r, g, b, a = poster.px[y][x]
            grey = 0.3 * r + 0.55 * g + 0.15 * b
            c.px[y][x] = [grey * 0.55 + 40, grey * 0.5 + 38, grey * 0.48 + 40, a]
    d, box = rounded_box(width / 2, height / 2 + 6, 30, 26, 6)
    c.shape(lambda x, y: abs(math.hypot(x - width / 2, y - (height / 2 - 22)) - 20) - 6 if y < height / 2 else 1,
            (width / 2 - 30, height / 2 - 50, width / 2 + 30, height / 2), lambda x, y: (200, 204, 212))
    c.shape(d, box, lit(None, (255, 214, 100), (196, 136, 40), height / 2 - 20, height / 2 + 32))
    d, box = ellipse(width / 2, height / 2 + 2, 6, 6)
    c.shape(d, box, lambda x, y: (90, 60, 30))
    d, box = rounded_box(width / 2, height / 2 + 14, 2.5, 8, 1)
    c.shape(d, box, lambda x, y: (90, 60, 30))
    return c


def name_plate(width=192, height=56):
    c = Canvas(width, height)
    d, box = rounded_box(width / 2, height / 2 + 2, width / 2 - 4, height / 2 - 6, 12)
    c.shape(d, box, lambda x, y: (0, 0, 0, 70), soft=3)
    d, box = rounded_box(width / 2, height / 2, width / 2 - 4, height / 2 - 6, 12)
    c.shape(d, box, lit(None, (255, 246, 224), (236, 214, 176), 6, height - 6))
    c.shape(lambda x, y: abs(d(x, y)) - 1.5, box, lambda x, y: (170, 120, 60))
    return c


def back_button(size=128):
    c = Canvas(size, size)
    m = size / 2
    shadow(c, m, size - 8, m * 0.7, 7)
    d, box = ellipse(m, m - 2, m - 6, m - 6)
    c.shape(d, box, lit(None, (120, 200, 110), (50, 140, 60), 6, size - 6))
    c.shape(lambda x, y: abs(d(x, y)) - 3, box, lambda x, y: (255, 246, 220))
    arrow = [(36, 62), (64, 36), (64, 52), (92, 52), (92, 72), (64, 72), (64, 88)]
    d, box = polygon_distance(arrow)
    c.shape(d, box, lambda x, y: (255, 255, 255))
    return c


def poster_icon(poster, size=160):
    """The poster's picture, cropped square above its title band and set in a round badge."""
    c = Canvas(size, size)
    m = size / 2
    crop, top = poster.width - 40, 40  # the picture's square, inside the paper's margin
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - m, y + 0.5 - m)
            if d > m - 1:
                continue
            sx = 20 + int((x + 0.5) / size * crop)
            sy = top + int((y + 0.5) / size * crop)
            r, g, b, a = poster.px[min(sy, poster.height - 1)][min(sx, poster.width - 1)]
            c.px[y][x] = [r, g, b, 255 * min(1.0, m - 1 - d)]
    d, box = ellipse(m, m, m - 3, m - 3)
    c.shape(lambda x, y: abs(d(x, y)) - 3, box, lambda x, y: (255, 214, 110))
    return c


def star(size, won):
    c = Canvas(size, size)
    pixel = gold_star(size, won)
    c.px = [list(list(pixel(x, y)) for x in range(size)) for y in range(size)]
    return c


def main(data=DATA):
    ui = os.path.join(data, "art", "ui", "achievements")
    story = os.path.join(data, "art", "story_achievements")
    icons = os.path.join(data, "Art", "Achievements", "AchievementsPremium")
    white = lambda x, y: (255, 255, 255)  # noqa: E731
    pictures = {
        os.path.join(ui, "list_panel.png"): parchment_panel(),
        os.path.join(ui, "row_card.png"): row_card(),
        os.path.join(ui, "icon_medallion.png"): medallion(),
        os.path.join(ui, "progress_track.png"): bar(96, 28, (120, 92, 70), (90, 66, 48), (70, 50, 36)),
        os.path.join(ui, "progress_fill.png"): bar(96, 28, (140, 220, 100), (60, 160, 60), (40, 110, 40)),
        os.path.join(ui, "star_on.png"): star(64, True),
        os.path.join(ui, "star_off.png"): star(64, False),
        os.path.join(ui, "trophy.png"): trophy(96),
        os.path.join(ui, "notice_banner.png"): notice_banner(),
        os.path.join(ui, "badge.png"): badge(),
        os.path.join(ui, "close_button.png"): close_button(),
        os.path.join(data, "art", "map", "icon_achievements.png"): trophy(96, white),
        os.path.join(story, "corkboard.png"): corkboard(),
        os.path.join(story, "name_plate.png"): name_plate(),
        os.path.join(story, "back_button.png"): back_button(),
    }
    for name, draw in (("cafe", poster_cafe), ("workshop", poster_workshop), ("festival", poster_festival)):
        poster = draw()
        pictures[os.path.join(story, "poster_%s.png" % name)] = poster
        pictures[os.path.join(story, "poster_%s_locked.png" % name)] = covered(poster)
        pictures[os.path.join(icons, "story_%s.png" % name)] = poster_icon(poster)
    for path, canvas in pictures.items():
        canvas.save(path)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
