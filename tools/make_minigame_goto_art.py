#!/usr/bin/env python3
"""Writes the go-to minigames' preview (PNG, RGBA): a café floor seen from above with a dotted
path from a worker to a marked place and its round send button, as
data/Art/MinigamePreviews/TM_MinigameGoTo.png and, the same picture, MinigameGoTo.png (the two
kinds are named apart). Rerun to remake them."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from make_art import clamp, mix, write_png  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))
PREVIEWS = [os.path.join("Art", "MinigamePreviews", name + ".png") for name in ("TM_MinigameGoTo", "MinigameGoTo")]


def preview(w, h):
    worker, place, button = (w * 0.2, h * 0.7), (w * 0.75, h * 0.3), (w * 0.75, h * 0.78)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        tile = ((x // 24) + (y // 24)) % 2
        col = mix((214, 190, 150), (196, 170, 128), tile)
        # the path: dots along the straight line from the worker to the place
        vx, vy = place[0] - worker[0], place[1] - worker[1]
        t = max(0.0, min(1.0, ((px - worker[0]) * vx + (py - worker[1]) * vy) / (vx * vx + vy * vy)))
        qx, qy = worker[0] + vx * t, worker[1] + vy * t
        if math.hypot(px - qx, py - qy) < 3 and int(t * 14) % 2 == 0:
            col = (120, 80, 50)
        if math.hypot(px - place[0], py - place[1]) < 18:
            ring = abs(math.hypot(px - place[0], py - place[1]) - 14) < 3
            col = (230, 90, 60) if ring else col
        if math.hypot(px - worker[0], py - worker[1]) < 14:
            col = mix((70, 120, 200), (40, 70, 140), math.hypot(px - worker[0], py - worker[1]) / 14)
        d = math.hypot(px - button[0], py - button[1])
        if d < 16:
            col = mix((110, 200, 100), (60, 140, 60), d / 16)
        return (clamp(col[0]), clamp(col[1]), clamp(col[2]), 255)
    return pixel


def main(data=DATA):
    for rel in PREVIEWS:
        path = os.path.join(data, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, 256, 192, preview(256, 192))
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
