#!/usr/bin/env python3
"""The button-sequence minigame as object templates: data/templates/Minigame_ButtonSequence.json
(the minigame with its spawn area and playfield, three entries of one numbered key each, pressed
in order), and the templates it makes its pieces from: Minigame_ButtonSequence_Key (a key on the
minigame input layer 9 with its box collider, click target, element button and number),
Minigame_ButtonSequence_Tick and Minigame_ButtonSequence_Cross; and its look-at scene
data/scenes/minigame_buttonsequence.json.

  tools/scenes/minigame_buttonsequence.py [--check] [DATA_DIR]

Each file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_ButtonSequence"
MINIGAME_LAYER = 9
ART = "art/minigames/buttonsequence/"
AREA = [7.0, 4.6]  # the spawn area, world units


def key():
    return {"name": NAME + "_Key", "layer": MINIGAME_LAYER,
            "components": [{"type": "SpriteRenderer", "sprite": ART + "key.png", "sortingOrder": 2},
                           {"type": "BoxCollider2D", "size": [0.96, 0.96]}, {"type": "ClickCallback"},
                           {"type": "MinigameElementButton"}],
            "children": [{"name": "Number", "rect": {"sizeDelta": [0.9, 0.9]},
                          "components": [{"type": "Text", "text": "", "fontSize": 40}]}]}


def mark(name, picture):
    return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": ART + picture, "sortingOrder": 4}]}


def template():
    spots = [{"name": "Marks%d" % i, "transform": {"position": [4.4, 1.2 - 1.2 * i, 0]}} for i in range(3)]
    return {"name": NAME,
            "components": [{"type": "BoxCollider2D", "size": AREA},
                           {"type": "MinigameButtonSequence", "finishDelay": 1.0,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameButtonSequence.png",
                                                      "TutorialTextId": "minigame_hint_button_sequence"},
                            "buttonsToSpawn": [{"buttonPrefab": NAME + "_Key", "buttonAmount": 1,
                                                "correctClickIconSpawn": {"ref": "Marks%d" % i}} for i in range(3)],
                            "minigameMode": 1, "minigameBackground": {"ref": "Field", "component": "Image"},
                            "minDistanceFromBorder": [0.5, 0.5],
                            "checkMarkPrefab": NAME + "_Tick", "failMarkPrefab": NAME + "_Cross",
                            "validButtonToPressColor": "#3A2C28FF", "nonValidButtonToPressColor": "#9A8A80FF"}],
            "children": [{"name": "Field", "rect": {"sizeDelta": AREA},
                          "components": [{"type": "Image"}]}] + spots}


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for name, value in ((NAME, template()), (NAME + "_Key", key()), (NAME + "_Tick", mark(NAME + "_Tick", "tick.png")),
                        (NAME + "_Cross", mark(NAME + "_Cross", "cross.png"))):
        path = os.path.join(data, "templates", name + ".json")
        if json_splice.write(path, value, check):
            changed.append(path)
    scene = os.path.join(data, "scenes", "minigame_buttonsequence.json")
    if json_splice.write(scene, look_at(NAME), check):
        changed.append(scene)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
