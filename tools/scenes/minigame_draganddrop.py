#!/usr/bin/env python3
"""The drag-and-drop minigame's template and its look-at scene.

  tools/scenes/minigame_draganddrop.py [--check] [DATA_DIR]

Writes data/templates/Minigame_DragAndDrop.json: the minigame "Minigame_DragAndDrop" over a
café counter (the input layer's click target covering the whole 1024 x 768 area), where the
player carries a cup, a croissant and a spoon from the left onto their saucer, plate and tray
on the right; all three pairs are used and the run is won when all lie in place. Writes
data/scenes/minigame_draganddrop.json: a camera over the template. The pictures come from
tools/make_minigame_draganddrop_art.py. --check writes nothing and exits 1 when a file
would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_DragAndDrop"
ART = "art/minigames/draganddrop/"
INPUT_LAYER = 9  # the minigame popup's pointer reaches this layer only
WIDTH, HEIGHT = 10.24, 7.68  # world units of the 1024 x 768 popup
# piece, its place, where the piece starts, where the place is
PAIRS = [("Cup", "Saucer", (-3.2, 1.8), (2.8, 1.8)),
         ("Croissant", "Plate", (-3.2, 0.0), (2.8, 0.0)),
         ("Spoon", "Tray", (-3.2, -1.8), (2.8, -1.8))]


def ref(path):
    return {"ref": path}


def sprite(picture, sorting, ppu=100):
    return {"type": "SpriteRenderer", "sprite": {"texture": ART + picture + ".png", "pixelsPerUnit": ppu},
            "sortingOrder": sorting}


def piece(name, at):
    return {"name": name, "layer": INPUT_LAYER, "transform": {"position": [at[0], at[1], 0]},
            "components": [sprite(name.lower(), 3), {"type": "BoxCollider2D", "size": [1.1, 1.1]},
                           {"type": "ClickCallback"}, {"type": "ROOT_DraggedAndDropped"}]}


def place(name, at):
    return {"name": name, "transform": {"position": [at[0], at[1], 0]}, "components": [sprite(name.lower(), 2)]}


def template():
    background = {"name": "Background", "layer": INPUT_LAYER,
                  "components": [sprite("background", 0, 50),
                                 {"type": "BoxCollider2D", "size": [WIDTH, HEIGHT]},
                                 {"type": "ClickCallback"}]}
    minigame = {"type": "ROOT_MinigameDragAndDrop", "background": ref("Background"), "finishDelay": 1.0,
                "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameDragAndDrop.png",
                                          "TutorialTextId": "minigame_hint_drag_and_drop"},
                "useObjectsCount": False, "slotFillingDistance": 0.45, "scaleUp": 0.1,
                "highlightElementsSlots": True,
                "positionResetGroup": 1,  # a piece dropped beside its place goes back
                "pairs": [{"draggedElement": ref(p), "slotObject": ref(s)} for p, s, _, _ in PAIRS]}
    children = [background] + [place(s, s_at) for _, s, _, s_at in PAIRS] + [piece(p, p_at) for p, _, p_at, _ in PAIRS]
    return {"name": NAME, "components": [minigame], "children": children}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": HEIGHT / 2, "backgroundColor": "#2A3442FF"}]}
    return {"objects": [camera, {"template": NAME, "name": NAME}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", NAME + ".json"), template()),
                        (os.path.join(data, "scenes", "minigame_draganddrop.json"), scene())):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
