#!/usr/bin/env python3
"""The gears minigame as an object template a level places in its scene:
data/templates/Minigame_Gears.json. A fixed starting gear (with its crank) and finishing gear on
their places, two free places between them, and three loose gears in the tray below (the two
that belong to the places and a spare that belongs nowhere); every gear and place on the
minigame input layer 9, each gear with its outer (teeth) and hub circles. And its look-at scene
data/scenes/minigame_gears.json.

  tools/scenes/minigame_gears.py [--check] [DATA_DIR]

The file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import minigame_look_at  # noqa: E402

NAME = "Minigame_Gears"
MINIGAME_LAYER = 9
ART = "art/minigames/gears/"
HUB = 0.3
# name, outer radius, home (x, y); the fixed gears' homes are their places.
GEARS = [("Start", 1.0, (-3.2, 0.6)), ("Finish", 1.0, (1.8, 0.6)),
         ("Large", 1.0, (-2.6, -2.3)), ("Small", 0.8, (-0.2, -2.3)), ("Spare", 0.6, (2.2, -2.3))]
# Two gears mesh when their centres are nearer than the sum of their outer radii and no outer
# circle reaches the other's hub: start, large, small and finish in a row.
PLACES = [("StartPlace", (-3.2, 0.6), "Start"), ("FinishPlace", (1.8, 0.6), "Finish"),
          ("Place1", (-1.4, 0.6), "Large"), ("Place2", (0.2, 0.6), "Small")]


def picture(sprite, pixels, diameter, sorting):
    """A child drawing the sprite at a diameter in world units (sprites are 100 pixels a unit),
    so that the gear's own scale stays the carry scale."""
    k = round(diameter * 100 / pixels, 4)
    return {"name": "Picture", "transform": {"scale": [k, k, 1]},
            "components": [{"type": "SpriteRenderer", "sprite": ART + sprite, "sortingOrder": sorting}]}


def gear(name, radius, at):
    children = [picture("gear.png", 128, radius * 2, 4)]
    if name == "Start":
        children.append({"name": "Crank", "components": [
            {"type": "SpriteRenderer", "sprite": ART + "crank.png", "sortingOrder": 5}]})
    return {"name": name, "layer": MINIGAME_LAYER, "transform": {"position": [at[0], at[1], 0]},
            "components": [{"type": "CircleCollider2D", "radius": radius}, {"type": "CircleCollider2D", "radius": HUB},
                           {"type": "ClickCallback"}, {"type": "Gear"}],
            "children": children}


def place(name, at):
    return {"name": name, "layer": MINIGAME_LAYER, "transform": {"position": [at[0], at[1], 0]},
            "components": [{"type": "CircleCollider2D", "radius": 0.4}],
            "children": [picture("place.png", 96, 1.5, 2)]}


def target(place_name, gear_name):
    return {"targetTransorm": {"ref": "Places/" + place_name},
            "targetGear": {"ref": "Gears/" + gear_name, "component": "Gear"}}


def template():
    targets = {p: target(p, g) for p, _, g in PLACES}
    return {"name": NAME,
            "components": [{"type": "MinigameGears", "finishDelay": 1.5,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameGears.png",
                                                      "TutorialTextId": "minigame_hint_gears"},
                            "startingGear": {"ref": "Gears/Start", "component": "Gear"},
                            "startingGearTargetPosition": targets["StartPlace"],
                            "finishingGear": {"ref": "Gears/Finish", "component": "Gear"},
                            "finishingGearTargetPosition": targets["FinishPlace"],
                            "gears": [{"ref": "Gears/" + n, "component": "Gear"} for n in ("Start", "Large", "Small", "Finish")],
                            "gearTargetPositions": [targets["Place1"], targets["Place2"]],
                            "gearsRotationAngle": 60, "scaleToIncrease": 1.1, "ChangeObjScaleInGame": True}],
            # Gears come before the places: a gear on its place takes the press both would take.
            "children": [{"name": "Board", "components": [
                            {"type": "SpriteRenderer", "size": [10, 6.4], "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Tray", "transform": {"position": [0, -2.45, 0]}, "components": [
                            {"type": "SpriteRenderer", "size": [9.4, 1.4], "color": "#E8D3A8FF", "sortingOrder": 1}]},
                         {"name": "Gears", "children": [gear(n, r, at) for n, r, at in GEARS]},
                         {"name": "Places", "children": [place(n, at) for n, at, _ in PLACES]}]}


def main(argv):
    return minigame_look_at.write(argv, NAME, "minigame_gears", template())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
