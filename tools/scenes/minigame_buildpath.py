#!/usr/bin/env python3
"""The build-path minigame as an object template a level places in its scene:
data/templates/Minigame_BuildPath.json. A board of five by three pipe tiles on the minigame
input layer 9 between a water tank (left) and a drain (right): seven tiles lay the one way
through, each accepting only the orientations that join it to its neighbours, and eight fill
the board and accept any; every tile carries its number label. And its look-at scene
data/scenes/minigame_buildpath.json.

  tools/scenes/minigame_buildpath.py [--check] [DATA_DIR]

The file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import minigame_look_at  # noqa: E402

NAME = "Minigame_BuildPath"
MINIGAME_LAYER = 9
ART = "art/minigames/buildpath/"
CELL = 1.5
TILE = 1.4  # drawn size of a tile, world units (its sprite is 128 pixels at 100 a unit)
# Direction values as stored, and the clockwise order of the orientations.
DIRECTION = {"W": 0, "E": 1, "S": 2, "N": 3}
CLOCKWISE = ["N", "E", "S", "W"]
# Sprite name values; a kind's openings when it faces North.
KIND = {"empty": 0, "plain": 1, "deadend": 2, "threeway": 3, "turning": 4}
OPENINGS = {"plain": "NS", "turning": "NE", "threeway": "NEW", "deadend": "N", "empty": ""}
# The sprite list is indexed as the pieces read it: empty 0, plain 1, three-way 2, turning 3,
# dead end 4.
SPRITES = ["empty", "plain", "threeway", "turning", "deadend"]
# (column, row from the bottom): kind and the openings the way needs, or None for any.
CELLS = {(0, 1): ("plain", "WE"), (1, 1): ("turning", "WN"), (1, 2): ("turning", "SE"), (2, 2): ("plain", "WE"),
         (3, 2): ("turning", "WS"), (3, 1): ("turning", "NE"), (4, 1): ("plain", "WE"),
         (0, 0): ("deadend", None), (0, 2): ("turning", None), (1, 0): ("plain", None), (2, 0): ("threeway", None),
         (2, 1): ("deadend", None), (3, 0): ("plain", None), (4, 0): ("turning", None), (4, 2): ("deadend", None)}


def turned(openings, orientation):
    steps = CLOCKWISE.index(orientation)
    return {CLOCKWISE[(CLOCKWISE.index(o) + steps) % 4] for o in openings}


def accepted(kind, needed):
    if needed is None:
        return []
    ways = [o for o in CLOCKWISE if turned(OPENINGS[kind], o) == set(needed)]
    assert ways, (kind, needed)
    return [DIRECTION[o] for o in ways]


def position(col, row):
    return [round((col - 2) * CELL, 3), round((row - 1) * CELL, 3), 0]


def piece(name, kind, number, at):
    k = round(TILE * 100 / 128, 4)
    return {"name": name, "layer": MINIGAME_LAYER, "transform": {"position": at},
            "components": [{"type": "BoxCollider2D", "size": [TILE, TILE]}, {"type": "ClickCallback"},
                           {"type": "MinigameElementButton"}],
            "children": [{"name": "Picture", "transform": {"scale": [k, k, 1]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + kind + ".png", "sortingOrder": 3}]},
                         {"name": "Number", "components": [
                             {"type": "TextRenderer", "text": str(number), "fontSize": 28, "color": "#3A2C28FF", "sortingOrder": 4}]}]}


def template():
    pieces, elements = [], []
    for number, ((col, row), (kind, needed)) in enumerate(sorted(CELLS.items(), key=lambda c: (-c[0][1], c[0][0])), 1):
        name = "Pipe_%d_%d" % (col, row)
        pieces.append(piece(name, kind, number, position(col, row)))
        elements.append({"Tr": {"ref": "Board/" + name}, "spriteName": KIND[kind],
                         "CorrectDirections": accepted(kind, needed)})
    side = [{"name": "Tank", "transform": {"position": [-4.3, 0.25, 0]}, "components": [
                {"type": "SpriteRenderer", "sprite": ART + "tank.png", "sortingOrder": 2}]},
            {"name": "Drain", "transform": {"position": [4.3, 0, 0]}, "components": [
                {"type": "SpriteRenderer", "sprite": ART + "drain.png", "sortingOrder": 2}]}]
    return {"name": NAME,
            "components": [{"type": "MinigameBuildPath", "finishDelay": 1.5,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameBuildPath.png",
                                                      "TutorialTextId": "minigame_hint_build_path"},
                            "elements": elements,
                            "availableSprites": [ART + s + ".png" for s in SPRITES]}],
            "children": [{"name": "Backdrop", "components": [
                            {"type": "SpriteRenderer", "size": [10, 6.4], "color": "#FFF4D6FF", "sortingOrder": 0}]},
                         {"name": "Frame", "components": [
                            {"type": "SpriteRenderer", "size": [7.8, 4.8], "color": "#96806AFF", "sortingOrder": 1}]},
                         {"name": "Board", "children": pieces}] + side}


def main(argv):
    return minigame_look_at.write(argv, NAME, "minigame_buildpath", template())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
