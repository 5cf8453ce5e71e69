#!/usr/bin/env python3
"""The slider minigame as an object template a level places in its scene:
data/templates/Minigame_Slider.json, with the goal marker Minigame_Slider_Goal.json and the
crackable crate Minigame_Slider_Crate.json it makes. A grid of six columns by five rows (the
cells ordered column by column, column 0 at the right, row 0 at the top); walls, one crate; the
cup starts at the bottom left and reaches the star in three slides (up, right, up). Also its
look-at scene data/scenes/minigame_slider.json.

  tools/scenes/minigame_slider.py [--check] [DATA_DIR]

The files are this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_Slider"
RAY_LAYER = 10  # "StoryPopup", the layer the slides' rays test
ART = "art/minigames/slider/"
COLUMNS, ROWS = 6, 5
WALLS = [(5, 1), (3, 4), (0, 3)]  # (column, row)
CRATES = [(1, 2)]
SPAWN, GOAL = (5, 4), (2, 0)


def index(cell):
    return cell[0] * ROWS + cell[1]


def at(cell):
    # Column 0 at the right, row 0 at the top, one unit apart, centred on the minigame.
    return [(COLUMNS - 1) / 2 - cell[0], (ROWS - 1) / 2 - cell[1], 0]


def cell_object(column, row):
    wall = (column, row) in WALLS
    i = index((column, row))
    components = [{"type": "SpriteRenderer", "sprite": ART + ("wall.png" if wall else "floor.png"), "sortingOrder": 1}]
    if wall:
        components.append({"type": "BoxCollider2D", "size": [1, 1]})
    return {"name": "Cell_%d" % i, "layer": RAY_LAYER if wall else 0, "transform": {"position": at((column, row))},
            "components": components,
            "children": [{"name": "Number", "active": False, "transform": {"position": [0, 0, -1]},
                          "components": [{"type": "TextRenderer", "text": str(i), "fontSize": 24,
                                          "color": "#5A3A22FF", "sortingOrder": 2}]}]}


def template():
    cells = [(c, r) for c in range(COLUMNS) for r in range(ROWS)]
    elements = [{"parentObj": {"ref": "Grid/Cell_%d" % index(c)}, "hasCollider": c in WALLS,
                 "ElementPosition": at(c), "Tr": {"ref": "Grid/Cell_%d" % index(c)}}
                for c in cells]
    return {"name": NAME,
            "components": [{"type": "GridBuilder", "X": COLUMNS, "Y": ROWS, "scale": 1,
                            "distanceBetweenElementsX": 1, "distanceBetweenElementsY": 1, "elements": elements},
                           {"type": "MinigameSlider", "finishDelay": 1.0,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameSlider.png",
                                                      "TutorialTextId": "minigame_hint_slider"},
                            "slider": {"ref": "Token"}, "TargetPrefab": NAME + "_Goal",
                            "CrushableObsticlePrefab": NAME + "_Crate",
                            "PlayerSpawnPositionIndex": index(SPAWN), "TargetPositionIndex": index(GOAL),
                            "CrushableObsticlePositionIndexes": [index(c) for c in CRATES],
                            "invisibleWallsIndexes": [], "enableWalls": True, "speed": 5}],
            "children": [{"name": "Board", "transform": {"position": [0, 0, 1]}, "components": [
                             {"type": "SpriteRenderer", "size": [10.24, 7.68], "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Grid", "children": [cell_object(c, r) for c, r in cells]},
                         {"name": "Token", "transform": {"position": at(SPAWN)[:2] + [-1]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + "token.png", "sortingOrder": 4},
                                         {"type": "SliderScript"}]}]}


def marker(name, sprite, size, extra):
    return {"name": name, "layer": RAY_LAYER, "transform": {"position": [0, 0, -0.5]},
            "components": [{"type": "SpriteRenderer", "sprite": ART + sprite, "sortingOrder": 3},
                           {"type": "BoxCollider2D", "size": [size, size]}] + extra}


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    files = [(NAME, template()), (NAME + "_Goal", marker(NAME + "_Goal", "goal.png", 0.8, [])),
             (NAME + "_Crate", marker(NAME + "_Crate", "crate.png", 0.9, [{"type": "CrushableObject"}]))]
    for name, value in files:
        path = os.path.join(data, "templates", name + ".json")
        if json_splice.write(path, value, check):
            changed.append(path)
    scene = os.path.join(data, "scenes", "minigame_slider.json")
    if json_splice.write(scene, look_at(NAME), check):
        changed.append(scene)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
