#!/usr/bin/env python3
"""The rotate-puzzle minigame as an object template a level places in its scene:
data/templates/Minigame_RotatePuzzle.json. Six tiles of one picture in three columns and two
rows on the minigame input layer 9, each turned at the start to a random step of 90 degrees
(at most two tiles a step), to be turned upright by taps or drags. And its look-at scene
data/scenes/minigame_rotatepuzzle.json.

  tools/scenes/minigame_rotatepuzzle.py [--check] [DATA_DIR]

The file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import minigame_look_at  # noqa: E402

NAME = "Minigame_RotatePuzzle"
MINIGAME_LAYER = 9
ART = "art/minigames/rotatepuzzle/"
COLUMNS, ROWS = 3, 2
SIDE = 2.0  # world units a tile (its sprite is 128 pixels at 100 a unit)
GAP = 0.08


def tile(col, row):
    x = round((col - (COLUMNS - 1) / 2) * (SIDE + GAP), 3)
    y = round(((ROWS - 1) / 2 - row) * (SIDE + GAP), 3)
    k = round(SIDE * 100 / 128, 4)
    return {"name": "Tile_%d_%d" % (col, row), "layer": MINIGAME_LAYER, "transform": {"position": [x, y, 0]},
            "components": [{"type": "BoxCollider2D", "size": [SIDE, SIDE]}, {"type": "ClickCallback"},
                           {"type": "MinigameElementButton"}],
            "children": [{"name": "Picture", "transform": {"scale": [k, k, 1]}, "components": [
                {"type": "SpriteRenderer", "sprite": ART + "tile_%d_%d.png" % (col, row), "sortingOrder": 3}]}]}


def template():
    tiles = [tile(c, r) for r in range(ROWS) for c in range(COLUMNS)]
    return {"name": NAME,
            "components": [{"type": "MinigameRotatePuzzle", "finishDelay": 1.5,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameRotatePuzzle.png",
                                                      "TutorialTextId": "minigame_hint_rotate_puzzle"},
                            "elementButtons": [{"ref": "Tiles/" + t["name"], "component": "MinigameElementButton"}
                                               for t in tiles],
                            "rotationIncrement": 90, "rotationTime": 0.25, "allowedRotationRepetitions": 2}],
            "children": [{"name": "Backdrop", "components": [
                            {"type": "SpriteRenderer", "size": [10, 6.4], "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Frame", "components": [
                            {"type": "SpriteRenderer", "size": [6.6, 4.5], "color": "#3A2C28FF", "sortingOrder": 1}]},
                         {"name": "Tiles", "children": tiles}]}


def main(argv):
    return minigame_look_at.write(argv, NAME, "minigame_rotatepuzzle", template())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
