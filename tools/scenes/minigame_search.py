#!/usr/bin/env python3
"""The spot-the-difference, search and choose minigames as object templates, each with its
look-at scene:

- data/templates/Minigame_SearchDifferences.json: two kitchen pictures side by side with three
  differences (a cup, a clock, a plant), each found on either picture, a found ring on both
  and a miss cross; data/scenes/minigame_searchdifferences.json.
- data/templates/Minigame_Search.json: an attic with six candidates, two pairs of them
  overlapping, three shown a run; data/scenes/minigame_search.json.
- data/templates/Minigame_Choose.json: a garden of five flower spots, three growing a run,
  each flower's animator (data/animation/minigame_flower.controller.json) showing its integer
  "state" as a bud, a half-open and a full flower; data/scenes/minigame_choose.json.

Every piece the pointer takes sits on the minigame input layer 9 with its box collider and
click target; "background" takes the misses. The pictures come from
tools/make_minigame_search_art.py.

  tools/scenes/minigame_search.py [--check] [DATA_DIR]

Each file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

MINIGAME_LAYER = 9
ART = "art/minigames/search/"
WIDTH, HEIGHT = 10.24, 7.68  # world units of the 1024 x 768 popup
PANEL_X = 2.5  # the two kitchen pictures' centres, either side
ITEM = [0.8, 0.8]


def ref(path, component=None):
    return {"ref": path, "component": component} if component else {"ref": path}


def sprite(picture, order):
    return {"type": "SpriteRenderer", "sprite": ART + picture, "sortingOrder": order}


def pressable(components):
    return [{"type": "BoxCollider2D", "size": ITEM}, {"type": "ClickCallback"}] + components


def background():
    return {"name": "background", "layer": MINIGAME_LAYER,
            "components": [{"type": "BoxCollider2D", "size": [WIDTH, HEIGHT]}, {"type": "ClickCallback"},
                           {"type": "MinigameElementButton"}]}


def found_ring():
    return {"name": "Found", "active": False, "components": [sprite("found.png", 3)]}


def miss_marker():
    # Parked below the popup's view until the first miss moves it.
    return {"name": "Miss", "transform": {"position": [0, -6, 0]}, "components": [sprite("miss.png", 4)]}


def tutorial(name, text):
    return {"Sprite": "Art/MinigamePreviews/%s.png" % name, "TutorialTextId": text}


# name, left picture, right picture, position on a picture
DIFFERENCES = [("Cup", "cup_red.png", "cup_blue.png", (-1.2, 0.83)),
               ("Clock", "clock_three.png", "clock_nine.png", (-1.6, 2.1)),
               ("Plant", "plant.png", "plant_bloom.png", (1.4, -2.0))]
SAME = [("Book", "book.png", (1.2, 0.83))]


def differences():
    def panel(side):
        x = -PANEL_X if side == "Left" else PANEL_X
        children = []
        for name, left, right, at in DIFFERENCES:
            piece = {"name": name, "layer": MINIGAME_LAYER, "transform": {"position": [at[0], at[1], 0]},
                     "children": [found_ring()]}
            if side == "Left":
                piece["components"] = [sprite(left, 2)] + pressable(
                    [{"type": "HiddenDifference", "originalEquivalentButton": ref("Right/" + name, "MinigameElementButton"),
                      "checkImages": [ref("Left/%s/Found" % name), ref("Right/%s/Found" % name)]}])
            else:
                piece["components"] = [sprite(right, 2)] + pressable([{"type": "MinigameElementButton"}])
            children.append(piece)
        for name, picture, at in SAME:
            children.append({"name": name, "transform": {"position": [at[0], at[1], 0]}, "components": [sprite(picture, 2)]})
        return {"name": side, "transform": {"position": [x, 0, 0]}, "components": [sprite("kitchen.png", 1)],
                "children": children}
    name = "Minigame_SearchDifferences"
    return {"name": name,
            "components": [{"type": "MinigameSearchDifferences", "finishDelay": 1.0,
                            "_minigameTutorialData": tutorial("MinigameSearchDifferences", "minigame_hint_search_differences"),
                            "differencesToHide": [ref("Left/" + n, "HiddenDifference") for n, _, _, _ in DIFFERENCES],
                            "useCounter": True, "missMarker": ref("Miss")}],
            "children": [background(), panel("Left"), panel("Right"), miss_marker()]}


# Two pairs overlap, so a run may show fewer than three when a pair is drawn together.
CANDIDATES = [("Key", "key.png", (-3.4, 1.8)), ("Coin", "coin.png", (-3.0, 1.5)), ("Shell", "shell.png", (0.4, -1.9)),
              ("Feather", "feather.png", (3.3, 1.6)), ("Button", "button.png", (-1.2, -0.6)),
              ("Book", "book.png", (0.7, -1.6))]


def search():
    pieces = [{"name": n, "layer": MINIGAME_LAYER, "transform": {"position": [at[0], at[1], 0]},
               "components": [sprite(p, 2)] + pressable([{"type": "HiddenDifference", "checkImages": [ref(n + "/Found")]}]),
               "children": [found_ring()]} for n, p, at in CANDIDATES]
    name = "Minigame_Search"
    return {"name": name,
            "components": [{"type": "MinigameSearch", "finishDelay": 1.0,
                            "_minigameTutorialData": tutorial("MinigameSearch", "minigame_hint_search"),
                            "differencesToHide": [ref(n, "HiddenDifference") for n, _, _ in CANDIDATES],
                            "useCounter": True, "missMarker": ref("Miss"), "shownDifferencesCount": 3}],
            "children": [background(), {"name": "Attic", "components": [sprite("attic.png", 1)]}] + pieces + [miss_marker()]}


FLOWER_STATES = [("Bud", 1, 0.45), ("Half", 2, 0.7), ("Bloom", 3, 1.0)]


def flower_controller():
    """The growing flower's states by its "state" parameter; "reset" (a found one put back)
    and state 1 (a restart) take it back to the bud."""
    clips = {name: {"length": 0.2, "curves": [{"property": "scale", "keys": [[0, [size, size]], [0.2, [size, size]]]}]}
             for name, _, size in FLOWER_STATES}
    transitions = []
    for name, state, _ in FLOWER_STATES:
        for other, _, _ in FLOWER_STATES:
            if other != name:
                transitions.append({"from": other, "to": name,
                                    "conditions": [{"parameter": "state", "mode": "equals", "threshold": state}]})
    transitions.append({"from": "*", "to": "Bud", "conditions": [{"parameter": "reset", "mode": "if"}]})
    return {"parameters": [{"name": "state", "type": "int"}, {"name": "reset", "type": "trigger"}],
            "clips": clips,
            "layers": [{"name": "Base", "default": "Bud",
                        "states": [{"name": n, "clip": n} for n, _, _ in FLOWER_STATES], "transitions": transitions}]}


FLOWER_SPOTS = [(-3.6, -1.4), (-1.8, -0.6), (0, -1.6), (1.8, -0.6), (3.6, -1.4)]


def choose():
    pieces = [{"name": "Flower%d" % i, "layer": MINIGAME_LAYER, "transform": {"position": [at[0], at[1], 0]},
               "components": [sprite("flower.png", 2), {"type": "Animator", "controller": "minigame_flower"}] + pressable(
                   [{"type": "GrowingObject", "checkImages": [ref("Flower%d/Found" % i)]}]),
               "children": [found_ring()]} for i, at in enumerate(FLOWER_SPOTS)]
    name = "Minigame_Choose"
    return {"name": name,
            "components": [{"type": "MinigameChoose", "finishDelay": 1.0,
                            "_minigameTutorialData": tutorial("MinigameChoose", "minigame_hint_choose"),
                            "differencesToHide": [ref("Flower%d" % i, "HiddenDifference") for i in range(len(FLOWER_SPOTS))],
                            "useCounter": True, "missMarker": ref("Miss"), "shownDifferencesCount": 3,
                            "timeToGrow": 4.5, "ammountOfStatesToGrow": 3, "growingAnimationTrigger": "state"}],
            "children": [background(), {"name": "Garden", "components": [sprite("garden.png", 1)]}] + pieces + [miss_marker()]}


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": HEIGHT / 2, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


TEMPLATES = {"Minigame_SearchDifferences": differences, "Minigame_Search": search, "Minigame_Choose": choose}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for name, make in TEMPLATES.items():
        scene = "minigame_" + name[len("Minigame_"):].lower()
        for path, value in ((os.path.join(data, "templates", name + ".json"), make()),
                            (os.path.join(data, "scenes", scene + ".json"), look_at(name))):
            if json_splice.write(path, value, check):
                changed.append(path)
    controller = os.path.join(data, "animation", "minigame_flower.controller.json")
    if json_splice.write(controller, flower_controller(), check):
        changed.append(controller)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
