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
import json_splice  # noqa: E402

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


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", NAME + ".json"), template()),
                        (os.path.join(data, "scenes", "minigame_rotatepuzzle.json"), look_at(NAME))):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
