#!/usr/bin/env python3
"""The merge mechanic's scene objects: in data/scenes/base.json one root object "Mechanic_MRG"
beside the other mechanics' managers, and data/scenes/2_orchard.json, the orchard's location
scene, whose root carries the level's gameplay core.

  tools/scenes/merge.py [--check] [DATA_DIR]

The managers listed here are upserted by type, so their fields here are the ones the scene
gets; a component or child another generator adds to Mechanic_MRG stays. The orchard scene is
this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

ROOT = "Mechanic_MRG"
LOCATION = "2_orchard"
PIECES = ["apple1", "apple2", "apple3", "apple4", "pear1", "pear2", "pear3", "basket", "tree", "crate", "orb1", "wand",
          "coin1", "feather"]

# The configuration manager before what registers with it; the main manager, which starts the
# sheet loading, last.
MANAGERS = [
    {"type": "MRG_ConfigManager"},
    # A stuck board offers the soft-fail popup.
    {"type": "MRG_MainConfig", "EnableSoftFail": True},
    {"type": "MRG_MechanicValues"},
    {"type": "MRG_BalanceConfig"},
    {"type": "MRG_BalanceManager"},
    {"type": "MRG_EventManager"},
    {"type": "MRG_SheetManager"},
    # The board lays its cells and pieces out under the rectangles of the Board child; the piece
    # and cell templates are the board's defaults.
    {"type": "MRG_BoardManager",
     "boardParent": {"ref": ROOT + "/Board/Pieces"}, "outsideBoardParent": {"ref": ROOT + "/Board/OutsideBoard"},
     "backgroundParent": {"ref": ROOT + "/Board/Background"},
     "flyingObjectsParent": {"ref": ROOT + "/Board/FlyingObjects"}},
    # A sprite's name is its file's stem: one face per piece id.
    {"type": "MRG_IOManager", "BorderSprite": {"texture": "art/merge/border.png"},
     "InvisibleSprite": {"texture": "art/merge/invisible.png"},
     "boardItemTextures": [{"texture": "art/merge/items/" + piece + ".png"} for piece in PIECES]},
    {"type": "MRG_MergeManager"},
    # The followers of a held piece, on the board and beside it.
    {"type": "MRG_MoveOnBoardManager"},
    {"type": "MRG_MoveOnScreenManager"},
    # The waves of flying objects of a level whose settings name one.
    {"type": "MRG_FlyingManager"},
    {"type": "MRG_LevelManager"},
    {"type": "MRG_MainManager"},
]


def board():
    # Pivot and anchors at the top left: row 0 is the top row and rows grow downwards.
    def area(name):
        return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}
    return {"name": "Board", "children": [area("Background"), area("Pieces"), area("OutsideBoard"),
                                          area("FlyingObjects")]}


def has_object(doc, name):
    return any(o.value.get("name") == name for o in doc.root.members["objects"][1].elements)


def update_base(doc):
    if not has_object(doc, ROOT):
        after = "Mechanic_TM" if has_object(doc, "Mechanic_TM") else "Mechanic_E"
        doc.upsert_object({"name": ROOT, "components": MANAGERS, "children": [board()]}, after=after)
        return
    if "components" not in doc.object_at(ROOT).members:
        doc.set_member(doc.object_at(ROOT), "components", [MANAGERS[0]])
    for component in MANAGERS:
        doc.upsert_component(doc.object_at(ROOT), component)
    doc.upsert_child(doc.object_at(ROOT), board())


def orchard():
    # The gameplay core's object starts switched off: the level manager switches it on when it
    # takes the level's main gameplay.
    return {"objects": [{
        "name": LOCATION,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SpriteRenderer", "size": [28, 18], "color": "#5E8C4AFF", "sortingOrder": -2},
        ],
        "children": [{"name": "Gameplay", "active": False, "components": [{"type": "MRG_GameplayCore"}]}],
    }]}


def main(argv):
    data, check = json_splice.arguments(argv)
    base = os.path.join(data, "scenes", "base.json")
    location = os.path.join(data, "scenes", LOCATION + ".json")
    changed = []
    if json_splice.update(base, update_base, check):
        changed.append(base)
    if json_splice.write(location, orchard(), check):
        changed.append(location)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
