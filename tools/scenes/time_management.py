#!/usr/bin/env python3
"""The time-management mechanic's managers in data/scenes/base.json: one root object
"Mechanic_TM" beside the template's "Mechanic_E"; and in data/scenes/config.json the skin
template "Image_Critter" that gives the HUD and popup critter pictures of every difficulty.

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
    {"type": "TM_UIManager"},
    # The mechanic's part of its levels' briefings; a mystery location's preview goes to the
    # briefing popup's picture.
    {"type": "TM_BriefingManager",
     "levelPreview": {"ref": "UICanvas/Popups/BriefingPopup/Panel/Preview", "component": "Image"}},
    {"type": "TM_ConfirmationPopupUIHandler"},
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


SKINS = "UIConfig/SkinTemplates"
# ImageSkinType HudCritterEasy 112, Normal 113, Hard 114; PopupCritterEasy 220, Normal 221,
# Hard 222: one picture for every difficulty, as the crown has.
CRITTER_SKIN = {
    "name": "Image_Critter", "rect": {"sizeDelta": [96, 96]}, "components": [
        {"type": "Root.Image", "sprite": {"texture": "art/ui/rewards/critter.png"}, "color": "#FFFFFFFF"},
        {"type": "ImageSkinTemplate", "_image": {"ref": SKINS + "/Image_Critter", "component": "Root.Image"},
         "imageSkinTypes": [112, 113, 114, 220, 221, 222], "changeSprite": True, "changeColor": True}]}


def update_config(doc):
    doc.upsert_child(doc.object_at(SKINS), CRITTER_SKIN, after="Image_Crown")


def main(data=DATA):
    for name, update in (("base.json", update_base), ("config.json", update_config)):
        path = os.path.join(data, "scenes", name)
        doc = json_splice.load(path)
        update(doc)
        json_splice.save(path, doc)


if __name__ == "__main__":
    main(*sys.argv[1:2])
