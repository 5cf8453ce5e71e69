#!/usr/bin/env python3
"""The aim minigame as an object template a level places in its scene:
data/templates/Minigame_Aim.json, with its four bullet templates Minigame_Aim_<Item>.json (a
coffee bean, a milk drop, a sugar cube, a lemon slice; only the first three are ever loaded).
The gun stands in the middle of a turning circle with three holders; the goals on the left are
a latte (bean, milk, milk) and a sweet coffee (bean, sugar, milk); eighteen shots. Also its
look-at scene data/scenes/minigame_aim.json.

  tools/scenes/minigame_aim.py [--check] [DATA_DIR]

The files are this script's whole. Running it twice changes nothing.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_Aim"
MINIGAME_LAYER = 9
ART = "art/minigames/aim/"
ITEMS = ["Bean", "Milk", "Sugar", "Lemon"]
GOALS = [("Latte", ["Bean", "Milk", "Milk"]), ("Sweet", ["Bean", "Sugar", "Milk"])]
AREA = [10.24, 7.68]  # what the popup camera sees
CIRCLE = [1.4, 0.1]
CIRCLE_RADIUS = 2.56
SHOTS = 18


def picture(item, per_unit):
    return {"texture": ART + item.lower() + ".png", "pixelsPerUnit": per_unit}


def bullet(item):
    return {"name": NAME + "_" + item,
            "components": [{"type": "SpriteRenderer", "sprite": picture(item, 160), "sortingOrder": 6},
                           {"type": "CircleCollider2D", "radius": 0.2}, {"type": "ObjCell"}]}


def shown_item(per_unit, sorting, item=None):
    """A cell's picture: hidden until the game shows an item in it, unless the layout already
    knows which (a recipe's own cells)."""
    return {"name": "Item", "active": item is not None,
            "components": [{"type": "SpriteRenderer", "sortingOrder": sorting,
                            "sprite": picture(item or "Bean", per_unit)}]}


def holder(index):
    angle = math.radians(90 + 120 * index)
    at = [round(CIRCLE_RADIUS * math.cos(angle), 4), round(CIRCLE_RADIUS * math.sin(angle), 4), -1]
    name = "Holder%d" % index
    cells = [[-0.3, -0.2], [0.3, -0.2], [0, 0.28]]
    return {"name": name, "transform": {"position": at},
            "components": [{"type": "SpriteRenderer", "sprite": ART + "holder.png", "sortingOrder": 2},
                           {"type": "CircleCollider2D", "radius": 0.64, "isTrigger": True},
                           {"type": "ObjectHolder",
                            "holdersChildren": [{"ref": "Circle/%s/Cell%d" % (name, i)} for i in range(3)]}],
            "children": [{"name": "Press", "layer": MINIGAME_LAYER,
                          "components": [{"type": "BoxCollider2D", "size": [1.28, 1.28]}, {"type": "ClickCallback"},
                                         {"type": "MinigameElementButton"}]}] +
                        [{"name": "Cell%d" % i, "transform": {"position": cells[i] + [-0.1]},
                          "children": [shown_item(220, 4)]} for i in range(3)]}


def goal(index, name, recipe):
    path = "Goals/" + name
    return {"name": name, "transform": {"position": [0, 1.5 - 3.0 * index, 0]},
            "components": [{"type": "SpriteRenderer", "size": [2.8, 2.2], "color": "#F6E3C0FF", "sortingOrder": 1},
                           {"type": "ObjectToCreate", "IngredientsCount": 1,
                            "IngredientsCountText": {"ref": path + "/Count", "component": "TextRenderer"},
                            "itemToCreate": [{"ref": "%s/Recipe/%s%d" % (path, item, i), "component": "ObjCell"}
                                             for i, item in enumerate(recipe)],
                            "itemHolders": [{"ref": "%s/Show%d" % (path, i), "component": "ObjCell"}
                                            for i in range(len(recipe))]}],
            "children": [{"name": "Recipe", "active": False,
                          "children": [{"name": "%s%d" % (item, i),
                                        "components": [{"type": "SpriteRenderer", "sprite": picture(item, 100)},
                                                       {"type": "ObjCell"}]} for i, item in enumerate(recipe)]}] +
                        [{"name": "Show%d" % i, "transform": {"position": [-0.8 + 0.8 * i, 0.55, -0.1]},
                          "components": [{"type": "ObjCell"}], "children": [shown_item(140, 3, item)]}
                         for i, item in enumerate(recipe)] +
                        [{"name": "Count", "transform": {"position": [0.95, -0.7, -0.1]},
                          "components": [{"type": "TextRenderer", "text": "1", "fontSize": 40, "color": "#5A3A22FF", "sortingOrder": 3}]}]}


def template():
    goals = [goal(i, n, r) for i, (n, r) in enumerate(GOALS)]
    return {"name": NAME, "layer": MINIGAME_LAYER,
            "components": [{"type": "BoxCollider2D", "size": AREA}, {"type": "ClickCallback"},
                           {"type": "MinigameAim", "finishDelay": 1.0,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameAim.png",
                                                      "TutorialTextId": "minigame_hint_aim"},
                            "objectsToShoot": [NAME + "_" + item for item in ITEMS],
                            "whatToCreateObjects": [{"ref": "Goals/" + n, "component": "ObjectToCreate"}
                                                    for n, _ in GOALS],
                            "slotsHolders": [{"ref": "Circle/Holder%d" % i, "component": "ObjectHolder"}
                                             for i in range(3)],
                            "gunScript": {"ref": "Gun", "component": "GunScript"}, "speedOfBullets": 9,
                            "limitedShots": True, "availableShotsCount": SHOTS,
                            "shotsLeftObject": {"ref": "ShotsLeft"},
                            "title": "minigame_aim_out_of_shots_title",
                            "description": "minigame_aim_out_of_shots_description",
                            "rotateBaseCircle": True, "baseCircle": {"ref": "Circle"}, "rotateObjectHolders": False,
                            "baseCirclePrefab": {"ref": "Circle"}, "angleToIncreas": 4, "showRecipe": True}],
            "children": [{"name": "Board", "components": [
                             {"type": "SpriteRenderer", "size": AREA, "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Circle", "transform": {"position": CIRCLE + [0]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + "circle.png", "sortingOrder": 1},
                                         {"type": "ObjectClockWiseRotator", "ToRotate": 24}],
                          "children": [holder(i) for i in range(3)]},
                         {"name": "Gun", "transform": {"position": CIRCLE + [-2]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + "gun.png", "sortingOrder": 5},
                                         {"type": "GunScript"}],
                          "children": [{"name": "Cell", "transform": {"position": [0, 0.1, -0.1]},
                                        "components": [{"type": "ObjCell"}], "children": [shown_item(180, 6)]}]},
                         {"name": "Goals", "transform": {"position": [-3.4, 0, 0]}, "children": goals},
                         {"name": "ShotsLeft", "transform": {"position": [CIRCLE[0], -3.3, -1]},
                          "children": [{"name": "Text", "components": [
                              {"type": "TextRenderer", "text": str(SHOTS), "fontSize": 40, "color": "#5A3A22FF", "sortingOrder": 3}]}]}]}


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    files = [(NAME, template())] + [(NAME + "_" + item, bullet(item)) for item in ITEMS]
    for name, value in files:
        path = os.path.join(data, "templates", name + ".json")
        if json_splice.write(path, value, check):
            changed.append(path)
    scene = os.path.join(data, "scenes", "minigame_aim.json")
    if json_splice.write(scene, look_at(NAME), check):
        changed.append(scene)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
