#!/usr/bin/env python3
"""The sort-items minigame's template and its look-at scene.

  tools/scenes/minigame_sortitems.py [--check] [DATA_DIR]

Writes data/templates/Minigame_SortItems.json: the minigame "Minigame_SortItems", four jars
of growing size on the counter that the player taps from the smallest to the largest, each
flying to its spot on the shelf above. Writes data/scenes/minigame_sortitems.json: a camera
over the template. The pictures come from tools/make_minigame_sortitems_art.py. --check
writes nothing and exits 1 when a file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_SortItems"
ART = "art/minigames/sortitems/"
INPUT_LAYER = 9  # the minigame popup's pointer reaches this layer only
# Tapping order: smallest first. The jars stand mixed on the counter.
JARS = [("Jar1", -1.2), ("Jar2", 3.0), ("Jar3", -3.6), ("Jar4", 0.9)]
SHELF_X = [-3.3, -1.1, 1.1, 3.3]


def ref(path):
    return {"ref": path}


def sprite(picture, sorting, ppu=100):
    return {"type": "SpriteRenderer", "sprite": {"texture": ART + picture + ".png", "pixelsPerUnit": ppu},
            "sortingOrder": sorting}


def template():
    background = {"name": "Background", "components": [sprite("background", 0, 50)]}
    jars = [{"name": name, "layer": INPUT_LAYER, "transform": {"position": [x, -2.2, 0]},
             "components": [sprite(name.lower(), 3), {"type": "BoxCollider2D", "size": [1.2, 1.6]},
                            {"type": "ClickCallback"}, {"type": "MinigameElementButton"}]} for name, x in JARS]
    spots = [{"name": "Spot%d" % (i + 1), "transform": {"position": [x, 1.7, 0]}, "components": [sprite("spot", 1)]}
             for i, x in enumerate(SHELF_X)]
    minigame = {"type": "MinigameSORTITEMS", "finishDelay": 1.0,
                "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameSORTITEMS.png",
                                          "TutorialTextId": "minigame_hint_sort_items"},
                "elementButtons": [ref(name) for name, _ in JARS],
                "slots": [ref(spot["name"]) for spot in spots]}
    return {"name": NAME, "components": [minigame], "children": [background] + spots + jars}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": 3.84, "backgroundColor": "#2A3442FF"}]}
    return {"objects": [camera, {"template": NAME, "name": NAME}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", NAME + ".json"), template()),
                        (os.path.join(data, "scenes", "minigame_sortitems.json"), scene())):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
