#!/usr/bin/env python3
"""The match-3 duel's scene objects: in data/scenes/base.json one root object "Mechanic_M3"
beside the other mechanics' managers, and data/scenes/3_arena.json, the arena's location
scene, whose root carries the duel's gameplay core.

  tools/scenes/match3.py [--check] [DATA_DIR]

The managers listed here are upserted by type, so their fields here are the ones the scene
gets; a component or child another generator adds to Mechanic_M3 stays. The arena scene is
this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from speaker_spot import speaker_spot  # noqa: E402

ROOT = "Mechanic_M3"
LOCATION = "3_arena"

TILE_TEMPLATES = ["M3_SkullTile", "M3_FireTile", "M3_IceTile", "M3_CoinTile", "M3_DiamondTile",
                  "M3_ChaosManaTile", "M3_SunManaTile", "M3_MoonManaTile", "M3_StarManaTile"]

# The configuration manager before what registers with it; the main manager, which starts the
# sheet loading, last.
MANAGERS = [
    {"type": "M3_ConfigManager"},
    {"type": "M3_MainConfig"},
    {"type": "M3_EventManager"},
    {"type": "M3_SpellsManager"},
    {"type": "M3_TurnCountDownManager"},
    {"type": "M3_PieceMovementManager"},
    # The duel's board: the tile templates in the types' order, the board laid out under the
    # Board child, the matching beside it, and the end of a duel.
    {"type": "M3_TilesManager", "nodePiecesPrefabs": TILE_TEMPLATES},
    {"type": "M3_BoardManager", "tilesManager": {"ref": ROOT, "component": "M3_TilesManager"},
     "boardParent": {"ref": ROOT + "/Board/Tiles"}, "backgroundParent": {"ref": ROOT + "/Board/Background"},
     "flyingObjectsParent": {"ref": ROOT + "/Board/FlyingObjects"}},
    {"type": "M3_MatchCascade"},
    {"type": "M3_levelFinishManager"},
    {"type": "M3_LevelManager", "OutroDelay": 0.5},
    {"type": "M3_MainManager"},
]


def board():
    # Pivot and anchors at the top left: row 0 is the top row and rows grow downwards; the
    # tiles' and backgrounds' areas turn about their middle.
    def area(name, pivot=(0, 1)):
        return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": list(pivot)}}
    return {"name": "Board", "children": [area("Background", (0.5, 0.5)), area("Tiles", (0.5, 0.5)),
                                          area("FlyingObjects")]}


def has_object(doc, name):
    return any(o.value.get("name") == name for o in doc.root.members["objects"][1].elements)


def update_base(doc):
    if not has_object(doc, ROOT):
        doc.upsert_object({"name": ROOT, "components": MANAGERS, "children": [board()]}, after="Mechanic_MRG")
        return
    if "components" not in doc.object_at(ROOT).members:
        doc.set_member(doc.object_at(ROOT), "components", [MANAGERS[0]])
    for component in MANAGERS:
        doc.upsert_component(doc.object_at(ROOT), component)
    doc.upsert_child(doc.object_at(ROOT), board())


def arena():
    # The gameplay core's object starts switched off: the level manager switches it on when it
    # takes the level's main gameplay.
    return {"objects": [{
        "name": LOCATION,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SpriteRenderer", "size": [28, 18], "color": "#6B4A3AFF", "sortingOrder": -2},
        ],
        "children": [
            {"name": "Gameplay", "active": False, "components": [{"type": "M3_GameplayCore"}]},
            # Where the intro's speaker stands; she leaves before the duel shows.
            *speaker_spot(LOCATION),
        ],
    }]}


def main(argv):
    data, check = json_splice.arguments(argv)
    base = os.path.join(data, "scenes", "base.json")
    location = os.path.join(data, "scenes", LOCATION + ".json")
    changed = []
    if json_splice.update(base, update_base, check):
        changed.append(base)
    if json_splice.write(location, arena(), check):
        changed.append(location)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
