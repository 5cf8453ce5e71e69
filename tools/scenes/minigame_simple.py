#!/usr/bin/env python3
"""The simple action minigames as object templates a level places in its scene:
data/templates/Minigame_ClickButton.json, Minigame_PUMP.json, Minigame_QTE.json,
Minigame_STRUGGLE.json and Minigame_Slide.json, and beside each a look-at scene
data/scenes/minigame_<kind>.json (clickbutton, pump, qte, struggle, slide). Each root carries its kind; the pieces the
player presses sit on the minigame input layer 9 with a click target and a box or circle
collider, drawn as plain coloured rectangles.

  tools/scenes/minigame_simple.py [--check] [DATA_DIR]

Each file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

MINIGAME_LAYER = 9
INK = "#3A2C28FF"
CREAM = "#FFF4D6FF"
GREEN = "#6FBF5AFF"
ORANGE = "#F29A38FF"


def box(name, at, size, color, sorting=0, active=True):
    node = {"name": name, "transform": {"position": at},
            "components": [{"type": "SpriteRenderer", "size": size, "color": color, "sortingOrder": sorting}]}
    if not active:
        node["active"] = False
    return node


def button(name, at, size, color):
    """A piece the player presses: its release reaches the minigame's button operations."""
    node = box(name, at, size, color, 2)
    node["layer"] = MINIGAME_LAYER
    node["components"] += [{"type": "BoxCollider2D", "size": size}, {"type": "ClickCallback"},
                           {"type": "MinigameElementButton"}]
    return node


def hint(kind, key):
    """The popup's hint: the kind's preview picture and its text."""
    return {"Sprite": "Art/MinigamePreviews/%s.png" % kind, "TutorialTextId": "minigame_hint_" + key}


def minigame(name, kind, key, fields, children):
    component = dict({"type": kind, "finishDelay": 1.0, "_minigameTutorialData": hint(kind, key)}, **fields)
    return {"name": name, "components": [component], "children": children}


def click_button():
    return minigame("Minigame_ClickButton", "MinigameClickButton", "click_button", {},
                    [box("Panel", [0, 0, 0], [6, 4], CREAM),
                     button("Bell", [0, 0, 0], [2, 1.2], ORANGE)])


def pump():
    # The fill's scale in the template is the full size the presses grow it to.
    fill = box("Fill", [0, -0.5, 0], [1, 1], GREEN, 1)
    fill["transform"]["scale"] = [2.5, 2.5, 1]
    return minigame("Minigame_PUMP", "MinigamePUMP", "pump",
                    {"fill": {"ref": "Fill"}, "instructions": {"ref": "Instructions"}, "fillPercentPerPush": 12.5,
                     "dropPercentPerSecond": 10},
                    [box("Outline", [0, -0.5, 0], [2.7, 2.7], INK), fill,
                     {"name": "Instructions", "active": False, "transform": {"position": [0, 1.8, 0]}, "components": []},
                     button("Pump", [0, -2.4, 0], [2, 0.8], ORANGE)])


def slider_holder(with_counter):
    """Holder/Slider with its handle: the slider element finds its minigame two levels up."""
    handle = box("Handle", [-2.5, 0, 0], [0.8, 0.8], ORANGE, 2)
    handle["layer"] = MINIGAME_LAYER
    handle["components"] += [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "ClickCallback"}]
    children = [{"name": "Holder", "children": [
        box("Track", [0, 0, 0], [5, 0.3], INK),
        handle,
        {"name": "Slider", "rect": {"sizeDelta": [5, 0.3]},
         "components": [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0},
                        {"type": "MinigameElementSlider", "handle": {"ref": "Holder/Handle"}}]}]}]
    if with_counter:
        children.append({"name": "Counter", "rect": {"sizeDelta": [2, 0.6]}, "transform": {"position": [0, 1.2, 0]},
                         "components": [{"type": "Text", "text": "", "fontSize": 32}]})
    return children


def struggle():
    # Pointer travel in world units of the popup: six units fill the bar, one pull moves at
    # most two and a half.
    return minigame("Minigame_STRUGGLE", "MinigameSTRUGGLE", "struggle",
                    {"dropPerSecond": 0.05, "dropTimeInterval": 0.25, "targetDistance": 6, "dragRange": 2.5},
                    slider_holder(False))


def slide():
    return minigame("Minigame_Slide", "MinigameSlide", "slide",
                    {"requiredSlides": 3, "_counterDisplay": {"ref": "Counter", "component": "Text"}},
                    slider_holder(True))


def qte():
    """A quick-time event plays without the popup: its bar and answer buttons are UI."""
    buttons = []
    for i in range(3):
        buttons.append({"name": "Answer%d" % i, "rect": {"sizeDelta": [120, 60], "anchoredPosition": [-150 + 150 * i, -80]},
                        "components": [{"type": "Image"}, {"type": "SkinableButton", "skinType": 49}]})
    return {"name": "Minigame_QTE", "rect": {"sizeDelta": [600, 300]},
            "components": [{"type": "MinigameQTE", "_minigameTutorialData": hint("MinigameQTE", "qte"), "secondsToCompleteFall": 20, "minimalValue": 0.2,
                            "progressBar": {"ref": "Bar", "component": "SkinableSlider"},
                            "buttons": [{"ref": "Answer%d" % i, "component": "SkinableButton"} for i in range(3)],
                            "buttonHints": [], "sequences": ["102", "210"], "maximumAnimationSpeed": 2}],
            "children": [{"name": "Bar", "rect": {"sizeDelta": [500, 30], "anchoredPosition": [0, 60]},
                          "components": [{"type": "Image"}, {"type": "SkinableSlider", "value": 0.2}]}] + buttons}


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


TEMPLATES = {"Minigame_ClickButton": click_button, "Minigame_PUMP": pump, "Minigame_QTE": qte,
             "Minigame_STRUGGLE": struggle, "Minigame_Slide": slide}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for name, make in TEMPLATES.items():
        scene = "minigame_" + name[len("Minigame_"):].lower()
        for path, value in ((os.path.join(data, "templates", name + ".json"), make()),
                            (os.path.join(data, "scenes", scene + ".json"), look_at(name))):
            if json_splice.write(path, value, check):
                changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
