#!/usr/bin/env python3
"""Writes the story's two film clips under data/resources/Movies/:
- opening.mp4, the game's opening: the village at dawn (the title screen's picture) under a
  slow pan, with Mia, Tom and Ben drawn from their skeletons in front of it, Mia waving, and
  the café's morning music under it;
- festival.mp4, the festival's first night that opens the harbour's last outro: the quay (the
  harbour's backdrop) as the evening falls and the lanterns over the bay light up one by one, Mia
  waving beside Tom, under the café's second tune.
Each is two seconds at 160x90 and 10 frames a second, MPEG-4 with AAC sound, so it stays a few
dozen kilobytes and every FFmpeg build decodes it. The frames are drawn here and encoded by
ffmpeg (Debian's ffmpeg package) with its bit-exact flags, so a rerun writes the same bytes.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
MOVIES = os.path.join("resources", "Movies")  # under the data folder
WIDTH, HEIGHT, RATE, SECONDS = 160, 90, 10, 2
FRAMES = RATE * SECONDS
# Each clip: its file, the picture it pans over, the music under it, and who stands where:
# skeleton, animation, centre x and feet y (frame pixels), height in pixels, facing (1 looks
# right), and the time the animation starts at.
CLIPS = {
    "opening": {"background": os.path.join("art", "menu", "title_background.png"),
                "music": os.path.join("audio", "music", "cafe_morning_1.wav"),
                "cast": [("tom", "idle", 44, 86, 38, 1, 0.0), ("mia", "wave", 80, 88, 40, 1, 0.0),
                         ("ben", "nod", 116, 86, 38, -1, 0.3)]},
    "festival": {"background": os.path.join("art", "harbour", "backdrop.png"),
                 "music": os.path.join("audio", "music", "cafe_morning_2.wav"),
                 "cast": [("mia", "wave", 66, 88, 40, 1, 0.0), ("tom", "idle", 100, 86, 38, -1, 0.2)]},
}
# The festival's lanterns over the bay: frame position and the time each lights up.
LANTERNS = [(18, 30, 0.3), (46, 24, 0.6), (78, 28, 0.9), (110, 23, 1.2), (140, 29, 1.5)]
SUB = 3  # samples per pixel and axis


def read_png(path):
    """An 8-bit RGB or RGBA PNG as rows of (r, g, b) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            if body[8] != 8 or body[9] not in (2, 6):
                raise SystemExit("make_intro_video: %s is not 8-bit RGB or RGBA" % path)
            channels = 3 if body[9] == 2 else 4
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return rows


def sample(picture, u, v):
    """The picture's colour at (u, v) in its pixels, bilinear."""
    h, w = len(picture), len(picture[0])
    u, v = min(max(u - 0.5, 0), w - 1.001), min(max(v - 0.5, 0), h - 1.001)
    x, y = int(u), int(v)
    fx, fy = u - x, v - y
    out = []
    for c in range(3):
        top = picture[y][x][c] * (1 - fx) + picture[y][x + 1][c] * fx
        bottom = picture[y + 1][x][c] * (1 - fx) + picture[y + 1][x + 1][c] * fx
        out.append(top * (1 - fy) + bottom * fy)
    return out


# The actors' skeletons (see src/engine/anim/SkeletonData.h): shapes on bones, posed by an
# animation's rotate and translate keys added to the set-up pose.
def keyed(keys, t, pair):
    if not keys:
        return (0, 0) if pair else 0
    if t <= keys[0][0]:
        return tuple(keys[0][1]) if pair else keys[0][1]
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0) if t1 > t0 else 1
            return (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k) if pair else a + (b - a) * k
    return tuple(keys[-1][1]) if pair else keys[-1][1]


def pose(skeleton, animation, t):
    """Each bone's world transform (x, y, angle in radians), y up, in skeleton units."""
    anim = skeleton["animations"].get(animation, {"duration": 1, "bones": {}})
    t = t % anim["duration"] if anim["duration"] > 0 else 0
    world = {}
    for bone in skeleton["bones"]:
        keys = anim["bones"].get(bone["name"], {})
        dx, dy = keyed(keys.get("translate"), t, True)
        rot = math.radians(bone.get("rotation", 0) + keyed(keys.get("rotate"), t, False))
        x, y = bone.get("x", 0) + dx, bone.get("y", 0) + dy
        if bone.get("parent") in world:
            px, py, pa = world[bone["parent"]]
            length = next(b.get("length", 0) for b in skeleton["bones"] if b["name"] == bone["parent"])
            ex, ey = px + math.cos(pa) * length, py + math.sin(pa) * length
            world[bone["name"]] = (ex + x * math.cos(pa) - y * math.sin(pa), ey + x * math.sin(pa) + y * math.cos(pa), pa + rot)
        else:
            world[bone["name"]] = (x, y, rot)
    return world


def outline(a):
    """The attachment's convex outline around its centre, unrotated (width along x)."""
    w, h = a.get("width", 0.1), a.get("height", 0.1)
    shape = a.get("shape", "rect")
    if shape == "polygon":
        return [tuple(p) for p in a["points"]], True
    if shape == "ellipse":
        return [(w / 2 * math.cos(2 * math.pi * i / 24), h / 2 * math.sin(2 * math.pi * i / 24)) for i in range(24)], False
    if shape == "capsule":
        r = min(w, h) / 2
        pts = []
        for end, start in ((w / 2 - r, -90), (-(w / 2 - r), 90)):
            pts += [(end + r * math.cos(math.radians(start + 15 * i)), r * math.sin(math.radians(start + 15 * i))) for i in range(13)]
        return pts, False
    return [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)], False


def grown(points, d):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        n = math.hypot(x - cx, y - cy) or 1
        out.append((x + (x - cx) / n * d, y + (y - cy) / n * d))
    return out


def shapes(skeleton, world, skin="default"):
    """The drawn shapes in slot order: (convex points in skeleton units, colour, shade, local y range)."""
    out = []
    attachments = skeleton["skins"].get(skin, {})
    for slot in skeleton["slots"]:
        a = attachments.get(slot["name"], {}).get(slot.get("attachment", ""))
        if not a or a.get("shape") == "image":
            continue
        bx, by, ba = world[slot["bone"]]
        points, polygon = outline(a)
        ox, oy, orot = a.get("x", 0), a.get("y", 0), math.radians(a.get("rotation", 0))

        def place(pts):
            placed = []
            for px, py in pts:
                if not polygon:
                    px, py = px * math.cos(orot) - py * math.sin(orot) + ox, px * math.sin(orot) + py * math.cos(orot) + oy
                placed.append((bx + px * math.cos(ba) - py * math.sin(ba), by + px * math.sin(ba) + py * math.cos(ba)))
            return placed
        ys = [p[1] if polygon else p[1] + oy for p in points]
        local = (min(ys), max(ys), ba, bx, by)
        if a.get("line", 0) > 0:
            line = a.get("lineColor", [0, 0, 0]) + [1]
            out.append((place(grown(points, a["line"]) if polygon else outline(dict(a, width=a.get("width", 0.1) + 2 * a["line"], height=a.get("height", 0.1) + 2 * a["line"]))[0]), line[:4], None, local))
        out.append((place(points), a.get("color", [1, 1, 1, 1]), a.get("shade"), local))
    return out


def inside(points, x, y):
    sign = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        c = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
        if c != 0:
            if sign == 0:
                sign = 1 if c > 0 else -1
            elif (c > 0) != (sign > 0):
                return False
    return True


def draw_actor(frame, skeleton, animation, t, cx, feet, height, facing):
    world = pose(skeleton, animation, t)
    scale = height / 2.0  # the actors are about two units tall
    for points, color, shade, (ylo, yhi, ba, bx, by) in shapes(skeleton, world):
        # Skeleton units to frame pixels: y up becomes y down; a left-facing actor is mirrored.
        px = [(cx + facing * x * scale, feet - y * scale) for x, y in points]
        xs, ys = [p[0] for p in px], [p[1] for p in px]
        for fy in range(max(0, int(min(ys))), min(HEIGHT, int(max(ys)) + 1)):
            for fx in range(max(0, int(min(xs))), min(WIDTH, int(max(xs)) + 1)):
                hits = 0
                for i in range(SUB):
                    for j in range(SUB):
                        if inside(px, fx + (i + 0.5) / SUB, fy + (j + 0.5) / SUB):
                            hits += 1
                if not hits:
                    continue
                c = color
                if shade:
                    # Shade at the shape's lower edge in its bone's frame, colour at the top.
                    sx, sy = (fx + 0.5 - cx) / (facing * scale), (feet - fy - 0.5) / scale
                    ly = -(sx - bx) * math.sin(ba) + (sy - by) * math.cos(ba)
                    k = min(max((ly - ylo) / ((yhi - ylo) or 1), 0), 1)
                    c = [shade[n] + (color[n] - shade[n]) * k for n in range(3)] + [color[3] if len(color) > 3 else 1]
                alpha = (c[3] if len(c) > 3 else 1) * hits / (SUB * SUB)
                dst = frame[fy][fx]
                frame[fy][fx] = [dst[n] * (1 - alpha) + c[n] * 255 * alpha for n in range(3)]


def load_skeleton(data, name):

    with open(os.path.join(data, "skeletons", name + ".skeleton.json"), encoding="utf-8") as f:
        return json.load(f)


def opening_frame(village, t):
    """The village under a slow pan to the right, closing in a little."""
    vh, vw = len(village), len(village[0])
    zoom = 0.8 - 0.06 * t / SECONDS
    win_w, win_h = vw * zoom, vh * zoom
    left = (vw - win_w) * (0.1 + 0.8 * t / SECONDS)
    top = (vh - win_h) * 0.55
    return [[sample(village, left + (x + 0.5) * win_w / WIDTH, top + (y + 0.5) * win_h / HEIGHT) for x in range(WIDTH)]
            for y in range(HEIGHT)]


def festival_frame(quay, t):
    """The quay, a frame-shaped window of it under a slow pan to the left, in the evening."""
    vh, vw = len(quay), len(quay[0])
    win_h = vh * 0.9
    win_w = win_h * WIDTH / HEIGHT
    left = (vw - win_w) * (0.7 - 0.4 * t / SECONDS)
    top = (vh - win_h) * 0.5
    frame = [[sample(quay, left + (x + 0.5) * win_w / WIDTH, top + (y + 0.5) * win_h / HEIGHT) for x in range(WIDTH)]
             for y in range(HEIGHT)]
    # The evening: the day's colours sink towards a warm dusk.
    dusk = min(1.0, 0.5 + t / SECONDS)
    tint = (1.0 - 0.35 * dusk, 1.0 - 0.5 * dusk, 1.0 - 0.45 * dusk)
    frame = [[[px[n] * tint[n] for n in range(3)] for px in row] for row in frame]
    for lx, ly, lit in LANTERNS:
        glow = min(1.0, max(0.0, (t - lit) / 0.3))
        if not glow:
            continue
        for fy in range(max(0, ly - 6), min(HEIGHT, ly + 7)):
            for fx in range(max(0, lx - 6), min(WIDTH, lx + 7)):
                d = math.hypot(fx + 0.5 - lx, fy + 0.5 - ly)
                a = glow * max(0.0, 1 - d / 6.0) ** 1.5
                dst = frame[fy][fx]
                frame[fy][fx] = [dst[n] * (1 - a) + (255, 214, 120)[n] * a for n in range(3)]
    return frame


def frames(data, name):
    clip = CLIPS[name]
    picture = read_png(os.path.join(data, clip["background"]))
    cast = [(load_skeleton(data, who),) + tuple(rest) for who, *rest in clip["cast"]]
    for n in range(FRAMES):
        t = n / RATE
        frame = opening_frame(picture, t) if name == "opening" else festival_frame(picture, t)
        for skeleton, animation, cx, feet, height, facing, start in cast:
            draw_actor(frame, skeleton, animation, max(0.0, t - start), cx, feet, height, facing)
        # The opening's morning light grows over the first half second (from a dim, never
        # black, start); the festival's evening is already in its frames.
        light = 0.6 + 0.4 * min(1.0, t / 0.5) if name == "opening" else 1.0
        yield bytes(min(255, max(0, int(round(v * light)))) for row in frame for px in row for v in px)


def write_clip(data, name):
    out = os.path.join(data, MOVIES, name + ".mp4")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-threads", "1",
               "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % (WIDTH, HEIGHT), "-r", str(RATE), "-i", "-",
               "-i", os.path.join(data, CLIPS[name]["music"]),
               "-map", "0:v", "-map", "1:a", "-t", str(SECONDS),
               "-af", "afade=t=in:d=0.4,afade=t=out:st=%g:d=0.5" % (SECONDS - 0.5),
               "-c:v", "mpeg4", "-q:v", "6", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "32k", "-ac", "1", "-ar", "22050",
               "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", out]
    try:
        encoder = subprocess.Popen(command, stdin=subprocess.PIPE)
    except FileNotFoundError:
        raise SystemExit("make_intro_video: ffmpeg is missing (Debian's ffmpeg package)")
    for frame in frames(data, name):
        encoder.stdin.write(frame)
    encoder.stdin.close()
    if encoder.wait() != 0:
        raise SystemExit("make_intro_video: ffmpeg failed")
    print("wrote", os.path.relpath(out))


def main(data=DATA):
    for name in CLIPS:
        write_clip(data, name)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
