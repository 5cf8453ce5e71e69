#!/usr/bin/env python3
"""The colour-code minigame as an object template a level places in its scene:
data/templates/Minigame_CorrectColorOrder.json. Its palette of six colour buttons (on the
minigame input layer 9, each with its picked ring), the code Red, Blue, Green, Yellow, the first
guess row (four slots and the row's mark) and its feedback row; eight tries, four rows a column;
and its look-at scene data/scenes/minigame_colorcode.json.

  tools/scenes/minigame_colorcode.py [--check] [DATA_DIR]

The file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_CorrectColorOrder"
MINIGAME_LAYER = 9
ART = "art/minigames/colorcode/"
PALETTE = [("Red", "#D6483CFF"), ("Blue", "#466ED2FF"), ("Green", "#6FBF5AFF"), ("Yellow", "#F0C83CFF"),
           ("Black", "#3A2C28FF"), ("Cyan", "#4CC3D9FF")]
CODE = ["Red", "Blue", "Green", "Yellow"]
GRID = [1.2, 1.0]  # the palette's first cell; four to a line, one unit apart


def color_button(index, name, color):
    at = [index % 4, -(index // 4), -3]  # under the palette, which stands at the grid
    return {"name": name, "layer": MINIGAME_LAYER, "transform": {"position": at},
            "components": [{"type": "SpriteRenderer", "size": [0.8, 0.8], "color": color, "sortingOrder": 2},
                           {"type": "BoxCollider2D", "size": [0.8, 0.8]}, {"type": "ClickCallback"},
                           {"type": "ColorButton", "placeHolder": {"ref": "Palette/%s/Picked" % name}}],
            "children": [{"name": "Picked", "components": [
                {"type": "SpriteRenderer", "sprite": ART + "picked.png", "color": "#FFFFFF00", "sortingOrder": 3}]}]}


def slot(name, x, size, sorting):
    return {"name": name, "active": False, "transform": {"position": [x, 0, 0]},
            "components": [{"type": "SpriteRenderer", "size": [size, size], "sortingOrder": sorting}]}


def template():
    palette = [color_button(i, n, c) for i, (n, c) in enumerate(PALETTE)]
    row = {"name": "Row", "transform": {"position": [-4.2, 2.4, 0]},
           "children": [slot("Slot%d" % i, 0.7 * i, 0.55, 2) for i in range(4)] + [slot("Result", 2.9, 0.4, 2)]}
    marks = {"name": "Marks", "transform": {"position": [-1.0, 2.4, 0]},
             "children": [slot("Mark%d" % i, 0.3 * i, 0.25, 2) for i in range(4)]}
    colors = [{"isActive": True, "colorType": n, "testColor": c, "Tr": {"ref": "Palette/" + n}} for n, c in PALETTE]
    code = [dict(next(c for c in colors if c["colorType"] == n)) for n in CODE]
    return {"name": NAME,
            "components": [{"type": "MinigameCorrectColorOrder", "finishDelay": 1.0,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameCorrectColorOrder.png",
                                                      "TutorialTextId": "minigame_hint_color_code"},
                            "elementColors": colors, "correctColors": code,
                            "ammountOfCorrectColors": 4, "ammountOfTries": 8,
                            "colorButtons": [{"ref": "Palette/" + n, "component": "ColorButton"} for n, _ in PALETTE],
                            "colorGrid": {"ref": "Palette"},
                            "row": {"ref": "Rows/Row"}, "correctPointsRow": {"ref": "Rows/Marks"},
                            "maxRowCountPerColumn": 4, "distanceToRightColumn": 4.4, "distanceBetweenRows": 0.9,
                            "correctPointSprite": ART + "right.png", "questionPointSprite": ART + "question.png",
                            "incorrectPointSprite": ART + "wrong.png", "timeToFade": 0.7}],
            "children": [{"name": "Board", "components": [
                            {"type": "SpriteRenderer", "size": [10, 6.4], "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Palette", "transform": {"position": GRID + [0]}, "children": palette},
                         {"name": "Rows", "children": [row, marks]}]}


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
                        (os.path.join(data, "scenes", "minigame_colorcode.json"), look_at(NAME))):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
