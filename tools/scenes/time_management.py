#!/usr/bin/env python3
"""The time-management mechanic's managers in data/scenes/base.json: one root object
"Mechanic_TM" beside the template's "Mechanic_E"; in data/scenes/config.json the skin template
"Image_Critter" that gives the HUD and popup critter pictures of every difficulty; and in
data/scenes/1_cafe.json the mechanic's in-game menu, a root object "IngameMenu" beside the
café's own: two HUDs (the shapes of tools/scenes/hud.py's), each with its critter slot, and
the main worker's inventory strip that both share (the model knows one strip). The rest of the
café scene is tools/scenes/cafe.py's and stays as it is.

  tools/scenes/time_management.py [--check] [DATA_DIR]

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
from hud import FILL, clocks, image, rect, ref, round_button, star_bar, text  # noqa: E402
from tm_popups import LAST_CUSTOMER, last_customer_popup  # noqa: E402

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
    # The level button template of the map; the reward popup of a minigame played inside a
    # level (tools/scenes/tm_popups.py).
    {"type": "TM_UIManager", "_levelButton": {"ref": "Mechanic_TM/LevelButtonTemplates/TM_LevelButton"},
     "minigameGameplayRewardPopup": {"ref": "UICanvas/Popups/MinigameRewardPopup",
                                     "component": "TM_MinigameGameplayRewardPopup"}},
    # The mechanic's part of its levels' briefings; a mystery location's preview goes to the
    # briefing popup's picture.
    {"type": "TM_BriefingManager",
     "levelPreview": {"ref": "UICanvas/Popups/BriefingPopup/Panel/Preview", "component": "Image"}},
    {"type": "TM_ConfirmationPopupUIHandler"},
    # A hint helps a customer at or below the threshold of the first entry whose count the
    # number of customers exceeds: sooner in a crowded room.
    {"type": "TM_HintManager", "satisfactionThresholds": [{"customerCount": 2, "satisfactionValue": 3.0},
                                                          {"customerCount": 0, "satisfactionValue": 2.5}]},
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


# --- The café's in-game menu ---

TM_MENU = "IngameMenu"
INVENTORY_SLOTS = 4  # one more than the café worker's hands: the spare one holds the critter


def tm_hud(name, vertical):
    path = TM_MENU + "/" + name
    fields = {
        "type": "TM_HUD",
        "scoreLabel": ref(path + "/ScoreLabel", "Text"),
        "levelLabel": ref(path + "/LevelLabel", "Text"),
        "menuButton": ref(path + "/MenuButton", "Root.Button"),
        "diamondRawImage": ref(path + "/Diamond", "Image"),
        "progressSlider": ref(path + "/StarBar", "Slider"),
        "critterRawImage": ref(path + "/CritterSlot/Critter", "Image"),
        "inventory": ref(TM_MENU + "/Inventory", "InventoryView"),
    }
    for i in (1, 2, 3):
        fields[f"star{i}Image"] = ref(f"{path}/StarBar/Star{i}", "Image")
        fields[f"star{i}Animator"] = ref(f"{path}/StarBar/Star{i}", "Animator")
    critter_slot = lambda r: {"name": "CritterSlot", "rect": r, "components": [image("art/ui/rewards/slot_frame.png",
                                                                                     [18, 18, 18, 18])],
                              "children": [{"name": "Critter", "rect": rect([0, 0], [1, 1], [-12, -12]),
                                            "components": [image("art/ui/rewards/critter.png")]}]}
    if vertical:
        panel = rect([0, 0], [0, 1], [300, 0], pivot=[0, 0.5])
        parts = [
            round_button(path + "/MenuButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [72, 72], [52, -52])),
            {"name": "LevelLabel", "rect": rect([0, 1], [1, 1], [-110, 50], [40, -52]), "components": [text("", 30)]},
            {"name": "ScoreLabel", "rect": rect([0.5, 1], [0.5, 1], [260, 60], [0, -118]), "components": [text("0", 44)]},
            star_bar(path, rect([0.5, 1], [0.5, 1], [240, 30], [0, -180]), 240),
            {"name": "Diamond", "rect": rect([1, 1], [1, 1], [40, 40], [-24, -180]),
             "components": [image("art/ui/skins/crown.png")]},
            critter_slot(rect([0.5, 1], [0.5, 1], [84, 84], [0, -270])),
            clocks(rect([0.5, 0], [0.5, 0], [96, 96], [0, 90])),
        ]
        fields.update({"startPositionForAnimation": [-320, 0, 0], "targetPosition": [0, 0, 0]})
    else:
        panel = rect([0, 0], [1, 0], [0, 110], pivot=[0.5, 0])
        parts = [
            round_button(path + "/MenuButton", "art/hud/menu_button.png", rect([0, 0.5], [0, 0.5], [72, 72], [50, 0])),
            {"name": "ScoreLabel", "rect": rect([0, 0.5], [0, 0.5], [130, 60], [95, 0], pivot=[0, 0.5]),
             "components": [text("0", 40, alignment=3)]},
            {"name": "LevelLabel", "rect": rect([0, 1], [0, 1], [220, 40], [20, 28], pivot=[0, 0.5]),
             "components": [text("", 28, alignment=3)]},
            star_bar(path, rect([0.5, 1], [0.5, 1], [420, 30], [0, 8], pivot=[0.5, 0]), 420),
            {"name": "Diamond", "rect": rect([0.5, 1], [0.5, 1], [40, 40], [240, 23]),
             "components": [image("art/ui/skins/crown.png")]},
            critter_slot(rect([1, 0.5], [1, 0.5], [84, 84], [-160, 0])),
            clocks(rect([1, 0.5], [1, 0.5], [90, 90], [-56, 0])),
        ]
        fields.update({"startPositionForAnimation": [0, -140, 0], "targetPosition": [0, 0, 0]})
    # Only the menu button takes taps: the panel must not swallow taps meant for the café.
    return {"name": name, "rect": panel,
            "components": [image("art/hud/hud_panel.png", [16, 16, 16, 16], "#FFFFFFF2"), fields],
            "children": parts}


def tm_inventory():
    path = TM_MENU + "/Inventory"
    slots = []
    for i in range(1, INVENTORY_SLOTS + 1):
        slot = f"{path}/Items/Slot_0{i}"
        slots.append({"name": f"Slot_0{i}", "active": False, "rect": rect(size=[76, 76]), "components": [
            image("art/ui/rewards/slot_frame.png", [18, 18, 18, 18], extra={"raycastTarget": True}),
            {"type": "Root.Button"},
            {"type": "ItemView", "_button": ref(slot, "Root.Button"), "cancelMark": ref(slot + "/Cancel", "Image")}],
            "children": [{"name": "Cancel", "active": False, "rect": rect(size=[40, 40], pos=[24, 24]),
                          "components": [image("art/hud/skip_button.png")]}]})
    # In the middle of the bottom HUD's bar, free between the score and the critter slot: at the
    # top edge the frames hung cut off over the wall at 4:3 and over the menu board at 16:9.
    # Its own canvas: the menu switches it with the HUD's visibility.
    return {"name": "Inventory", "rect": rect([0.5, 0], [0.5, 0], [360, 90], [0, 55]), "components": [
        {"type": "Canvas"},
        {"type": "InventoryView", "critterParent": ref(path + "/Items/Critter", "RectTransform"),
         "itemsParentObject": ref(path + "/Items"), "itemViews": [ref(f"{path}/Items/Slot_0{i}", "ItemView")
                                                                 for i in range(1, INVENTORY_SLOTS + 1)]}],
        "children": [{"name": "Items", "rect": FILL, "components": [
            {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4}],
            "children": slots + [{"name": "Critter", "active": False, "rect": rect(size=[76, 76])}]}]}


# ImageSkinType HudCritterNormal: the gameplay core reskins it for the level's difficulty.
HUD_CRITTER_SKIN = 113


def critter_marker():
    """The found critter's icon: it shows above the café's middle, then flies to the current
    HUD's critter slot; hidden until a critter is found."""
    return {"name": "CritterMarker", "active": False, "rect": rect(size=[96, 96], pos=[0, 60]), "components": [
        {"type": "ObjectiveSet"}],
        "children": [{"name": "Icon", "rect": FILL, "components": [
            {"type": "SkinableImage", "sprite": {"texture": "art/ui/rewards/critter.png"}, "color": "#FFFFFFFF",
             "raycastTarget": False, "imageSkinType": HUD_CRITTER_SKIN}]}]}


def tm_ingame_menu():
    # The day's end opens the last-customer banner; no code opens the minigame-finish slot,
    # so the café leaves it empty.
    # Drawn by the gameplay camera (the menu takes it when it starts), above the café's sprites
    # and below the base scene's UI canvas, so every popup covers the HUD.
    return {"name": TM_MENU, "rect": {"sizeDelta": [1280, 720]}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "TM_IngameMenu", "dayEndPopup": ref(TM_MENU + "/" + LAST_CUSTOMER, "LastCustomerPopup"),
         "CritterSet": ref(TM_MENU + "/CritterMarker", "ObjectiveSet")}],
        "children": [tm_hud("HUD Horizontal", vertical=False), tm_hud("HUD Vertical", vertical=True), tm_inventory(),
                     critter_marker(), last_customer_popup()]}


def update_cafe(doc):
    doc.upsert_object(tm_ingame_menu(), after="1_cafe")


def main(argv):
    data, check = json_splice.arguments(argv)
    edits = [(os.path.join(data, "scenes", name), update)
             for name, update in (("base.json", update_base), ("config.json", update_config), ("1_cafe.json", update_cafe))]
    return json_splice.finish([path for path, update in edits if json_splice.update(path, update, check)], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
