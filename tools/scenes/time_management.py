#!/usr/bin/env python3
"""The time-management mechanic's managers in data/scenes/base.json: one root object
"Mechanic_TM" beside the template's "Mechanic_E".

  tools/scenes/time_management.py [DATA_DIR]

The registry, configuration and bus components are this script's own: each is upserted by
type, so its fields here are the ones the scene gets. The level, timeline, order and worker
managers are added by type only when missing, so a field another generator sets on them
stays; children of Mechanic_TM (another generator's objects) are never touched. Running it twice changes
nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
ROOT = "Mechanic_TM"

# The configuration manager before what registers with it; the main manager, which starts
# the sheet loading, last of ours.
OWN = [
    {"type": "TM_ConfigManager"},
    # Every level may earn bonuses; a level listed here earns none.
    {"type": "TM_MainConfig", "_levelsWithoutCombos": []},
    {"type": "TM_UIConfig", "minigamePreviews": []},
    {"type": "TM_MechanicValues"},
    {"type": "TM_BalanceConfig"},
    {"type": "TM_BalanceManager"},
    {"type": "TM_EventManager"},
    # The reward popup of a minigame played inside a level (tools/scenes/tm_popups.py).
    {"type": "TM_UIManager", "minigameGameplayRewardPopup": {"ref": "UICanvas/Popups/MinigameRewardPopup",
                                                              "component": "TM_MinigameGameplayRewardPopup"}},
    {"type": "TM_HintManager"},
    {"type": "TM_TutorialManager"},
    {"type": "TM_MainManager"},
]
# Managers the registry finds whose fields other generators may set.
OTHERS = ["TM_LevelManager", "TM_Timeline", "TM_OrderManager", "TM_OperativeActionManager"]


def has_object(doc, name):
    return any(o.value.get("name") == name for o in doc.root.members["objects"][1].elements)


def has_component(obj, type_name):
    return "components" in obj.members and any(
        c.value.get("type") == type_name for c in obj.members["components"][1].elements)


def update_base(doc):
    if not has_object(doc, ROOT):
        doc.upsert_object({"name": ROOT, "components": OWN + [{"type": t} for t in OTHERS]}, after="Mechanic_E")
        return
    # Another generator may have made the object first, for its children only.
    if "components" not in doc.object_at(ROOT).members:
        doc.set_member(doc.object_at(ROOT), "components", [OWN[0]])
    for component in OWN:
        doc.upsert_component(doc.object_at(ROOT), component)
    for type_name in OTHERS:
        if not has_component(doc.object_at(ROOT), type_name):
            doc.upsert_component(doc.object_at(ROOT), {"type": type_name})


def main(data=DATA):
    path = os.path.join(data, "scenes", "base.json")
    doc = json_splice.load(path)
    update_base(doc)
    json_splice.save(path, doc)


if __name__ == "__main__":
    main(*sys.argv[1:2])
