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
from speaker_spot import speaker_spot  # noqa: E402
import tm_level_button  # noqa: E402

ROOT = "Mechanic_MRG"
LOCATION = "2_orchard"
PIECES = ["apple1", "apple2", "apple3", "apple4", "pear1", "pear2", "pear3", "basket", "tree", "crate", "orb1", "wand",
          "coin1", "feather"]

# The configuration manager before what registers with it; the main manager, which starts the
# sheet loading, last.
MANAGERS = [
    {"type": "MRG_ConfigManager"},
    # A stuck board offers the soft-fail popup.
    {"type": "MRG_MainConfig", "EnableSoftFail": True, "PiecesWorksheet": "BoardItems"},
    {"type": "MRG_MechanicValues"},
    # Every piece uses the board's default template; an entry here may give one its own.
    {"type": "MRG_UIConfig", "clickableNodePrefabs": [], "_clickableNode": "MRG_ClickableNode"},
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
    {"type": "MRG_EnergyManager"},
    {"type": "MRG_CurrencyManager"},
    # The followers of a held piece, on the board and beside it.
    {"type": "MRG_MoveOnBoardManager"},
    {"type": "MRG_MoveOnScreenManager"},
    # The level's objectives are components it adds to its own object.
    {"type": "MRG_ObjectivesManager"},
    {"type": "MRG_HintManager"},
    {"type": "MRG_SoftFailManager"},
    # The waves of flying objects of a level whose settings name one.
    {"type": "MRG_FlyingManager"},
    # The merge keys of the debug tools; the main manager's start-up registers them.
    {"type": "MRG_DebugManager"},
    {"type": "MRG_LevelManager"},
    # The navigation bar copies the level button template under this object.
    {"type": "MRG_UIManager", "_levelButton": {"ref": ROOT + "/LevelButtonTemplates/MRG_LevelButton"},
     "_diaryPopup": {"ref": "UICanvas/Popups/MRG_DiaryPopup", "component": "MRG_DiaryPopup"}},
    {"type": "MRG_BriefingManager"},
    # The pieces met, kept in the selected save slot.
    {"type": "MRG_DiaryManager"},
    {"type": "MRG_MainManager"},
]


def board():
    # Pivot and anchors at the top left: row 0 is the top row and rows grow downwards.
    def area(name, pivot=(0, 1)):
        return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": list(pivot)}}
    # The board is centred on the HUD's board frame: the cells' and pieces' areas turn about
    # their middle, while their children still count from the top left corner.
    return {"name": "Board", "children": [area("Background", (0.5, 0.5)), area("Pieces", (0.5, 0.5)),
                                          area("OutsideBoard"), area("FlyingObjects")]}


# --- The level's in-game menu and its two HUD layouts ---------------------------------------

MENU = "IngameMenu"
# Canvas units are a hundredth of a world unit at the base camera's size, so the board frame
# measures the board in world units.
REFERENCE = [1820, 1024]


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def image(texture, colour="#FFFFFFFF", border=None, raycast=False):
    c = {"type": "Image", "sprite": {"texture": texture}, "color": colour, "raycastTarget": raycast}
    if border:
        c["sprite"]["border"] = border
        c["imageType"] = 1
    return c


def text(value, size, alignment=4, colour="#FFF4D6FF", wrap=False):
    return {"type": "Text", "text": value, "fontSize": size, "fontStyle": 1, "alignment": alignment, "wrap": wrap,
            "color": colour, "outlineWidth": 2, "outlineColor": "#3A2414FF", "raycastTarget": False}


def button(path, texture, r, badge=False, group=False):
    o = {"name": path.rsplit("/", 1)[-1], "rect": r, "components": [
        image(texture, raycast=True),
        {"type": "Root.Button", "targetGraphic": ref(path, "Image")},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": []}
    if group:
        o["components"].append({"type": "CanvasGroup", "alpha": 0})
    if badge:
        o["components"].append({"type": "Notification", "label": ref(path + "/Badge")})
        o["children"].append({"name": "Badge", "active": False, "rect": rect([1, 1], [1, 1], [40, 40], (-8, -8)),
                              "components": [image("art/ui/achievements/badge.png")]})
    return o


def star_bar(path, r):
    marks = [{"name": f"Star{i + 1}", "rect": rect([at, 0.5], [at, 0.5], [40, 40]),
              "components": [image("art/hud/star_unlit.png"), {"type": "Animator", "controller": "hud_star"}]}
             for i, at in enumerate((0.5, 0.7, 0.9))]
    return {"name": "StarBar", "rect": r,
            "components": [image("art/hud/bar_frame.png", border=[14, 14, 14, 14]),
                           {"type": "Slider", "interactable": False, "value": 0,
                            "fillRect": ref(path + "/StarBar/FillArea/Fill", "RectTransform")}],
            "children": [{"name": "FillArea", "rect": rect([0, 0], [1, 1], [-10, -10]), "children": [
                {"name": "Fill", "rect": rect([0, 0], [0, 1], [0, 0], pivot=(0, 0.5)),
                 "components": [image("art/hud/bar_fill.png", border=[10, 10, 10, 10])]}]}] + marks}


def item_description(path, r):
    """The pressed piece's description; the arrow folds the box, the remove button shows only
    where the level allows removing pieces."""
    return {"name": "ItemDescription", "rect": r,
            "components": [image("art/hud/hud_panel.png", "#FFFFFFD0", [16, 16, 16, 16]),
                           {"type": "Animator", "controller": "mrg_item_description"},
                           {"type": "MRG_ItemDescription",
                            "DescriptionText": ref(path + "/ItemDescription/Text", "Text"),
                            "ArrowButton": ref(path + "/ItemDescription/ArrowButton", "Root.Button"),
                            "RemoveButton": ref(path + "/ItemDescription/RemoveButton", "Root.Button"),
                            "Animator": ref(path + "/ItemDescription", "Animator")}],
            "children": [
                {"name": "Text", "rect": rect([0, 0], [1, 1], [-110, -20], (-30, 0)),
                 "components": [text("Item description", 26, wrap=True)]},
                button(path + "/ItemDescription/ArrowButton", "art/merge/hud/arrow.png",
                       rect([1, 1], [1, 1], [44, 44], (-30, -28))),
                button(path + "/ItemDescription/RemoveButton", "art/merge/hud/remove.png",
                       rect([1, 0], [1, 0], [56, 56], (-36, 36)), group=True),
            ]}


def coin_counter(panel, r):
    """The wallet's coins beside the coin picture that collected coins fly to."""
    path = panel + "/CoinCounter"
    icon = dict(image("art/merge/items/coin1.png"), type="SkinableImage")
    count = dict(text("0", 40, alignment=3), type="SkinableText")
    return {"name": "CoinCounter", "rect": r,
            "components": [{"type": "MRG_CoinCounter", "coinsCounterText": ref(path + "/Text", "SkinableText"),
                            "coinsCounterIcon": ref(path + "/Icon", "SkinableImage")}],
            "children": [{"name": "Icon", "rect": rect([0, 0.5], [0, 0.5], [56, 56], (28, 0)), "components": [icon]},
                         {"name": "Text", "rect": rect([0, 0], [1, 1], [-70, 0], (35, 0)), "components": [count]}]}


def hud_objective(panel, name, r, main=False):
    """An objective's button: hidden until an objective takes it; a tap shows its text."""
    path = panel + "/" + name
    return {"name": name, "rect": r, "components": [
        image("art/ui/star.png" if main else "art/hud/star_unlit.png", raycast=True),
        {"type": "SkinableButton", "skinType": 0, "targetGraphic": ref(path, "Image")},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True},
        {"type": "MRG_HudObjective", "SkinableButton": ref(path, "SkinableButton"),
         "DescriptionPanel": ref(panel + "/ObjectiveDescription", "MRG_ObjectiveDescription")}]}


def objective_description(panel, r):
    """The objectives' text, opened beside the tapped objective."""
    path = panel + "/ObjectiveDescription"
    label = dict(text("", 26, wrap=True), type="SkinableText")
    return {"name": "ObjectiveDescription", "rect": r, "components": [
        image("art/hud/hud_panel.png", "#FFFFFFF2", [16, 16, 16, 16]),
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
        {"type": "MRG_ObjectiveDescription", "Text": ref(path + "/Text", "SkinableText"),
         "CanvasGroup": ref(path, "CanvasGroup")}],
        "children": [{"name": "Text", "rect": rect([0, 0], [1, 1], [-30, -20]), "components": [label]}]}


def hud(name, vertical):
    path = MENU + "/" + name
    panel = path + "/Panel"
    if vertical:
        # A column on the left; the board takes the rest of the screen.
        hud_rect = rect([0, 0], [1, 1], [0, 0], pivot=(0, 0.5))
        panel_rect = rect([0, 0], [0, 1], [340, -40], (20, 0), pivot=(0, 0.5))
        area = rect([0, 0], [1, 1], [-400, -60], (180, 0))
        parts = [
            button(panel + "/SettingsButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [72, 72], (52, -52))),
            {"name": "LevelId", "rect": rect([0, 1], [1, 1], [-120, 50], (44, -52)), "components": [text("", 30)]},
            {"name": "ScoreLabel", "rect": rect([0.5, 1], [0.5, 1], [280, 56], (0, -122)), "components": [text("0", 42)]},
            star_bar(panel, rect([0.5, 1], [0.5, 1], [280, 30], (0, -180))),
            coin_counter(panel, rect([0.5, 1], [0.5, 1], [280, 56], (0, -240))),
            hud_objective(panel, "MainHudObjective", rect([0.5, 1], [0.5, 1], [80, 80], (0, -320)), main=True),
            hud_objective(panel, "SideHudObjective1", rect([0.5, 1], [0.5, 1], [64, 64], (-90, -410))),
            hud_objective(panel, "SideHudObjective2", rect([0.5, 1], [0.5, 1], [64, 64], (0, -410))),
            hud_objective(panel, "SideHudObjective3", rect([0.5, 1], [0.5, 1], [64, 64], (90, -410))),
            objective_description(panel, rect([1, 1], [1, 1], [420, 200], (230, -360))),
            item_description(panel, rect([0.5, 0], [0.5, 0], [310, 170], (0, 230))),
            button(panel + "/HintButton", "art/merge/hud/hint.png", rect([0.5, 0], [0.5, 0], [88, 88], (-100, 80))),
            button(panel + "/ShopButton", "art/merge/hud/shop.png", rect([0.5, 0], [0.5, 0], [88, 88], (0, 80))),
            button(panel + "/DiaryButton", "art/merge/hud/diary.png", rect([0.5, 0], [0.5, 0], [88, 88], (100, 80)),
                   badge=True),
        ]
    else:
        # A bar along the bottom; the board takes the room above it.
        hud_rect = rect([0, 0], [1, 1], [0, 0], pivot=(0.5, 0))
        panel_rect = rect([0, 0], [1, 0], [-40, 250], (0, 20), pivot=(0.5, 0))
        area = rect([0, 0], [1, 1], [-40, -320], (0, 130))
        parts = [
            button(panel + "/SettingsButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [72, 72], (52, -52))),
            {"name": "LevelId", "rect": rect([0, 1], [0, 1], [200, 44], (200, -52)), "components": [text("", 30)]},
            {"name": "ScoreLabel", "rect": rect([0, 0], [0, 0], [200, 56], (130, 100)), "components": [text("0", 42)]},
            star_bar(panel, rect([0, 0], [0, 0], [240, 30], (150, 40))),
            coin_counter(panel, rect([0, 1], [0, 1], [200, 56], (400, -52))),
            hud_objective(panel, "MainHudObjective", rect([0.5, 1], [0.5, 1], [80, 80], (-130, -60)), main=True),
            hud_objective(panel, "SideHudObjective1", rect([0.5, 0], [0.5, 0], [64, 64], (-210, 50))),
            hud_objective(panel, "SideHudObjective2", rect([0.5, 0], [0.5, 0], [64, 64], (-130, 50))),
            hud_objective(panel, "SideHudObjective3", rect([0.5, 0], [0.5, 0], [64, 64], (-50, 50))),
            objective_description(panel, rect([0.5, 1], [0.5, 1], [420, 200], (0, 120))),
            item_description(panel, rect([1, 0.5], [1, 0.5], [300, 200], (-420, 0))),
            button(panel + "/HintButton", "art/merge/hud/hint.png", rect([1, 0.5], [1, 0.5], [88, 88], (-220, 50))),
            button(panel + "/ShopButton", "art/merge/hud/shop.png", rect([1, 0.5], [1, 0.5], [88, 88], (-220, -50))),
            button(panel + "/DiaryButton", "art/merge/hud/diary.png", rect([1, 0.5], [1, 0.5], [88, 88], (-100, 0)),
                   badge=True),
        ]
    fields = {
        "type": "MRG_HUD",
        "BoardBordersController": ref(path + "/BoardArea", "BoardBordersController"),
        "scoreLabel": ref(panel + "/ScoreLabel", "Text"),
        "progressSlider": ref(panel + "/StarBar", "Slider"),
        "levelId": ref(panel + "/LevelId", "Text"),
        "SettingsButton": ref(panel + "/SettingsButton", "Root.Button"),
        "hintButton": ref(panel + "/HintButton", "Root.Button"),
        "shopButton": ref(panel + "/ShopButton", "Root.Button"),
        "_itemDescription": ref(panel + "/ItemDescription", "MRG_ItemDescription"),
        "MRG_DiaryButton": ref(panel + "/DiaryButton", "MRG_DiaryButton"),
        "CoinCounter": ref(panel + "/CoinCounter", "MRG_CoinCounter"),
        "MainHudObjective": ref(panel + "/MainHudObjective", "MRG_HudObjective"),
        "_objectiveDescription": ref(panel + "/ObjectiveDescription", "MRG_ObjectiveDescription"),
    }
    for i in (1, 2, 3):
        fields[f"SideHudObjective{i}"] = ref(f"{panel}/SideHudObjective{i}", "MRG_HudObjective")
    for i in (1, 2, 3):
        fields[f"star{i}Image"] = ref(f"{panel}/StarBar/Star{i}", "Image")
        fields[f"star{i}Animator"] = ref(f"{panel}/StarBar/Star{i}", "Animator")
    for part in parts:
        if part["name"] == "DiaryButton":
            part["components"].append({"type": "MRG_DiaryButton", "DiaryButton": ref(panel + "/DiaryButton", "Root.Button"),
                                       "DiaryButtonNotification": ref(panel + "/DiaryButton", "Notification")})
    return {"name": name, "rect": hud_rect, "components": [fields], "children": [
        # The board is laid out in this frame; it draws nothing itself.
        {"name": "BoardArea", "rect": area, "components": [{"type": "BoardBordersController"}]},
        {"name": "Panel", "rect": panel_rect,
         "components": [image("art/hud/hud_panel.png", "#FFFFFFF2", [16, 16, 16, 16], raycast=True)],
         "children": parts},
    ]}


def ingame_menu():
    return {"name": MENU, "rect": {"sizeDelta": REFERENCE}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": REFERENCE, "matchWidthOrHeight": 1},
        {"type": "MRG_IngameMenu"}],
        "children": [hud("HUD Horizontal", False), hud("HUD Vertical", True)]}


# --- The level button on the navigation bar ------------------------------------------------

def award_icon(path, name, pos, slot_texture, icon_texture, size):
    return {"name": name, "rect": rect([0.5, 0.5], [0.5, 0.5], [size, size], pos),
            "components": [{"type": "CanvasGroup"}, {"type": "AwardIcon", "_iconImage": ref(path + "/" + name + "/Icon", "Root.Image"),
                                                     "_canvasGroup": ref(path + "/" + name, "CanvasGroup")}],
            "children": [{"name": "Slot", "rect": rect([0, 0], [1, 1], [0, 0]),
                          "components": [{"type": "SkinableImage", "sprite": {"texture": slot_texture}, "color": "#FFFFFFB0"}]},
                         {"name": "Icon", "active": False, "rect": rect([0, 0], [1, 1], [0, 0]),
                          "components": [{"type": "Root.Image", "sprite": {"texture": icon_texture}}]}]}


def level_button():
    """The template the navigation bar copies for each merge level: number, three stars and a
    bonus icon per side objective, lit by the score animation's events."""
    visual = "Visual"
    # The café's button's measures: the plate up top, the stars under its rim and the bonus
    # row under them, all inside the box at any scale the bar gives it.
    layout = tm_level_button
    plate, plate_y, bonus = layout.PLATE, layout.PLATE_Y, layout.BONUS
    star = "art/hud/star_lit.png"
    slot = "art/hud/star_unlit.png"

    def part(name, texture, size, pos, active=True):
        o = {"name": name, "rect": rect([0.5, 0.5], [0.5, 0.5], size, pos),
             "components": [{"type": "Root.Image", "sprite": {"texture": "art/ui/navbar/" + texture}}]}
        if not active:
            o["active"] = False
        return o
    return {
        "name": "MRG_LevelButton", "rect": {"sizeDelta": [150, 200]},
        "components": [
            {"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 200},
            {"type": "SkinableButton", "skinType": 20, "transition": 0,
             "targetGraphic": ref(visual + "/Background", "Root.Image"), "background": ref(visual + "/Background", "Root.Image"),
             "frame": ref(visual + "/Frame", "Root.Image"), "shadow": ref(visual + "/Shadow", "Root.Image"),
             "selectionFrame": ref(visual + "/SelectionFrame", "Root.Image"), "text": ref(visual + "/Number", "Root.Text")},
            {"type": "Animator", "controller": "mrg_level_button"},
            {"type": "MRG_LevelButton", "_button": ref(".", "SkinableButton"), "_animator": ref(".", "Animator"),
             "levelNumberLabel": ref(visual + "/Number", "Root.Text"), "_layoutElement": ref(".", "LayoutElement"),
             "_stars": [ref(f"{visual}/Stars/Star{i}", "AwardIcon") for i in (1, 2, 3)],
             "_starsBackgrounds": [ref(f"{visual}/Stars/Star{i}/Slot", "SkinableImage") for i in (1, 2, 3)],
             "bonuses": [ref(f"{visual}/bonuses/Side{i}", "AwardIcon") for i in (1, 2, 3)]},
            {"type": "SelectableButton", "FrameTargetRect": ref(".", "RectTransform"), "DontRequireVisibility": True}],
        # Of the button's box, not stretched over its slot, which the bar narrows with its scale
        # (the café's button, tools/scenes/tm_level_button.py).
        "children": [{"name": "Visual", "rect": rect([0.5, 0.5], [0.5, 0.5], [150, 200]), "children": [
            part("Shadow", "level_shadow.png", [plate + 4, plate + 4], (0, plate_y - 6)),
            part("Background", "level_unlocked.png", [plate, plate], (0, plate_y)),
            part("Frame", "level_frame.png", [plate, plate], (0, plate_y)),
            part("SelectionFrame", "level_selection.png", [plate + 16, plate + 16], (0, plate_y), active=False),
            {"name": "Number", "rect": rect([0.5, 0.5], [0.5, 0.5], [plate - 8, 80], (0, plate_y + 4)),
             "components": [{"type": "Root.Text", "text": "1", "fontSize": 54, "alignment": 4, "color": "#FFFFFFFF", "fontStyle": 1}]},
            {"name": "Stars", "rect": rect([0.5, 0.5], [0.5, 0.5], [132, 40], layout.STARS_AT),
             "children": [award_icon(visual + "/Stars", f"Star{i}", pos, slot, star, size)
                          for i, (_, size, pos) in enumerate(layout.STARS, 1)]},
            {"name": "bonuses", "rect": rect([0.5, 0.5], [0.5, 0.5], [120, bonus], layout.BONUSES_AT),
             "children": [award_icon(visual + "/bonuses", f"Side{i}", ((i - 2) * (bonus + 8), 0), slot, "art/ui/skins/crown.png", bonus)
                          for i in (1, 2, 3)]},
        ]}]}


def level_button_controller():
    def lit(path, on):
        return {"length": 0.1, "curves": [{"path": path, "property": "active", "keys": [[0, on]]}]}
    clips = {
        "Unlock": {"length": 0.7, "curves": [{"path": "Visual", "property": "scale",
                                              "keys": [[0, [1, 1]], [0.55, [1, 1]], [0.62, [1.18, 1.18]], [0.7, [1, 1]]]}],
                   "events": [{"time": 0.7, "function": "OnUnlockAnimationEnd"}]},
        "Current": {"length": 1.2, "loop": True, "curves": [{"path": "Visual", "property": "scale",
                                                             "keys": [[0, [1, 1]], [0.6, [1.06, 1.06]], [1.2, [1, 1]]]}]},
        # The score clip asks the button to light what the saved record holds.
        "Score": {"length": 1.6, "curves": [{"path": "Visual", "property": "scale",
                                             "keys": [[0, [1, 1]], [0.15, [1.1, 1.1]], [1.4, [1.1, 1.1]], [1.6, [1, 1]]]}],
                  "events": [{"time": 0.3, "function": "AnimateStar"}, {"time": 0.7, "function": "AnimateSide1"},
                             {"time": 0.9, "function": "AnimateSide2"}, {"time": 1.1, "function": "AnimateSide3"},
                             {"time": 1.6, "function": "OnScoreAnimationEnd"}]},
        "StarsLit": {"length": 0.3, "curves": [{"path": "Visual/Stars", "property": "scale",
                                                "keys": [[0, [1, 1]], [0.15, [1.2, 1.2]], [0.3, [1, 1]]]}]},
        "StarsIdle": {"length": 0.1, "curves": [{"path": "Visual/Stars", "property": "scale", "keys": [[0, [1, 1]]]}]},
    }
    layers = [{"name": "Base", "default": "Idle",
               "states": [{"name": "Idle"}, {"name": "Unlock", "clip": "Unlock"}, {"name": "Open"},
                          {"name": "Current", "clip": "Current"}, {"name": "Score", "clip": "Score"}],
               "transitions": [
                   {"from": "*", "to": "Unlock", "conditions": [{"parameter": "unlock", "mode": "if"}]},
                   {"from": "*", "to": "Score", "conditions": [{"parameter": "score", "mode": "if"}]},
                   {"from": "Idle", "to": "Open", "conditions": [{"parameter": "unlocked", "mode": "if"}]},
                   {"from": "Unlock", "to": "Open", "hasExitTime": True, "exitTime": 1},
                   {"from": "Score", "to": "Open", "hasExitTime": True, "exitTime": 1},
                   {"from": "Open", "to": "Current", "conditions": [{"parameter": "current", "mode": "if"}]},
                   {"from": "Current", "to": "Open", "conditions": [{"parameter": "current", "mode": "ifNot"}]}]},
              {"name": "stars", "default": "Idle",
               "states": [{"name": "Idle", "clip": "StarsIdle"}, {"name": "Lit", "clip": "StarsLit"}],
               "transitions": [{"from": "*", "to": "Lit", "conditions": [{"parameter": "star_unlocked", "mode": "if"}]}]}]
    parameters = [{"name": n, "type": t} for n, t in (("unlock", "trigger"), ("unlocked", "trigger"), ("score", "trigger"),
                                                      ("current", "bool"), ("star_unlocked", "trigger"))]
    for i in (1, 2, 3):
        icon = f"Visual/bonuses/Side{i}/Icon"
        clips[f"Side{i}Off"] = lit(icon, False)
        clips[f"Side{i}Lit"] = lit(icon, True)
        parameters.append({"name": f"side{i}_unlocked", "type": "trigger"})
        layers.append({"name": f"side{i}", "default": "Off",
                       "states": [{"name": "Off", "clip": f"Side{i}Off"}, {"name": "Lit", "clip": f"Side{i}Lit"}],
                       "transitions": [{"from": "Off", "to": "Lit",
                                        "conditions": [{"parameter": f"side{i}_unlocked", "mode": "if"}]}]})
    return {"parameters": parameters, "clips": clips, "layers": layers}


# --- The diary popup and the templates of its tabs, pages and item panels --------------------

POPUPS = "UICanvas/Popups"
DIARY = POPUPS + "/MRG_DiaryPopup"
DIARY_ART = "art/merge/diary/"
PAPER = "art/ui/panel.png"
BADGE = "art/ui/achievements/badge.png"
# A diary page shows four panels: the apples' family fits it whole.
PANEL_SIZE = [280, 560]
PANEL_SPACING = 60
INK_TEXT = "#3B2A1EFF"


def plain_text(value, size, r, colour=INK_TEXT, wrap=False, alignment=4):
    return {"name": "Text", "rect": r, "components": [
        {"type": "Text", "text": value, "fontSize": size, "fontStyle": 1, "alignment": alignment, "wrap": wrap,
         "color": colour, "raycastTarget": False}]}


def badge(r):
    """A lit badge that pulses while it shows; the Notification beside it switches it."""
    return {"name": "Badge", "active": False, "rect": r, "components": [
        image(BADGE), {"type": "Animator", "controller": "mrg_diary_badge", "updateMode": "unscaledTime"}]}


def badge_controller():
    return {"parameters": [{"name": "notify", "type": "trigger"}, {"name": "stop", "type": "trigger"}],
            "clips": {"Idle": {"length": 0.1, "curves": [{"property": "scale", "keys": [[0, [1, 1]]]}]},
                      "Pulse": {"length": 1.0, "loop": True, "curves": [
                          {"property": "scale", "keys": [[0, [1, 1]], [0.5, [1.2, 1.2]], [1.0, [1, 1]]]}]}},
            "layers": [{"name": "Base", "default": "Idle",
                        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Pulse", "clip": "Pulse"}],
                        "transitions": [
                            {"from": "*", "to": "Pulse", "conditions": [{"parameter": "notify", "mode": "if"}]},
                            {"from": "*", "to": "Idle", "conditions": [{"parameter": "stop", "mode": "if"}]}]}]}


def look(name, components, children=None):
    o = {"name": name, "rect": rect([0, 0], [1, 1], [0, 0]),
         "components": components + [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]}
    if children:
        o["children"] = children
    return o


def item_panel():
    """A piece's card: looked-at paper, the new piece's gold, and the never-met cover on top of
    the picture and texts; the arrow stands in the gap towards the next card."""
    return {"name": "MRG_DiaryItemPanel", "rect": {"sizeDelta": PANEL_SIZE}, "components": [
        {"type": "Image", "color": "#FFFFFF00", "raycastTarget": True},
        {"type": "LayoutElement", "preferredWidth": PANEL_SIZE[0], "preferredHeight": PANEL_SIZE[1]},
        {"type": "Root.Button", "transition": 0, "interactable": False},
        {"type": "SelectableButton", "FrameTargetRect": ref(".", "RectTransform"), "DontRequireVisibility": True},
        {"type": "MRG_DiaryItemPanel", "ItemName": ref("Name/Text", "Text"), "ItemDescription": ref("Description/Text", "Text"),
         "LockedImage": ref("Locked", "CanvasGroup"), "UnlockedImage": ref("Unlocked", "CanvasGroup"),
         "VisibleImage": ref("Visible", "CanvasGroup"), "ItemImage": ref("Picture", "Image"),
         "ArrowImage": ref("Arrow", "CanvasGroup"), "Button": ref(".", "Root.Button")}],
        "children": [
            look("Visible", [image(PAPER, "#F6EBD2FF", [12, 12, 12, 12])]),
            look("Unlocked", [image(PAPER, "#FFE08AFF", [12, 12, 12, 12])], [
                {"name": "Glow", "rect": rect([0, 0], [1, 1], [-16, -16]),
                 "components": [image(PAPER, "#FFF6D0FF", [12, 12, 12, 12])]},
                {"name": "New", "rect": rect([1, 1], [1, 1], [64, 64], (-20, -20)), "components": [image(BADGE)]}]),
            {"name": "Picture", "rect": rect([0.5, 1], [0.5, 1], [200, 200], (0, -130)),
             "components": [image("art/merge/invisible.png")]},
            {"name": "Name", "rect": rect([0.5, 1], [0.5, 1], [260, 60], (0, -265)),
             "children": [plain_text("", 34, rect([0, 0], [1, 1], [0, 0]))]},
            {"name": "Description", "rect": rect([0.5, 1], [0.5, 1], [250, 220], (0, -410)),
             "children": [plain_text("", 24, rect([0, 0], [1, 1], [0, 0]), "#5A4634FF", wrap=True)]},
            look("Locked", [image(PAPER, "#4A3C36FF", [12, 12, 12, 12])], [
                {"name": "Lock", "rect": rect([0.5, 0.5], [0.5, 0.5], [150, 150], (0, 60)),
                 "components": [image("art/merge/lock.png")]},
                dict(plain_text("?", 90, rect([0.5, 0.5], [0.5, 0.5], [200, 120], (0, -110)), "#C9B79CFF"), name="Mark")]),
            {"name": "Arrow", "rect": rect([1, 0.5], [1, 0.5], [54, 54], (PANEL_SPACING / 2, 60)),
             "components": [image(DIARY_ART + "arrow.png"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]},
        ]}


def tab_page(path="."):
    """A hierarchy's page: its panels in a row that scrolls sideways, copied from the panel
    template it carries."""
    inside = "" if path == "." else path + "/"
    content = inside + "Content"
    return {"name": "Page" if path != "." else "MRG_DiaryTabContent",
            "rect": rect([0, 0], [1, 1], [0, 0]), "components": [
                {"type": "RectMask"},
                {"type": "ScrollRect", "content": ref(content, "RectTransform"), "horizontal": True, "vertical": False,
                 "movementType": 2},
                {"type": "MRG_TabContent", "ScrollRect": ref(path, "ScrollRect"),
                 "ContentHorizontalLayoutGroup": ref(content, "HorizontalLayoutGroup"),
                 "RectTransform": ref(path, "RectTransform"),
                 "diaryItemPanelPrefab": ref(inside + "Templates/MRG_DiaryItemPanel")}],
            "children": [{"name": "Content", "rect": rect([0, 0], [0, 1], [0, 0], pivot=(0, 0.5)), "components": [
                {"type": "HorizontalLayoutGroup", "spacing": PANEL_SPACING, "childAlignment": 3, "padding": [10, 10, 0, 0],
                 "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                 "childForceExpandHeight": False},
                {"type": "ContentSizeFitter", "horizontalFit": 2}]},
                {"name": "Templates", "active": False, "rect": rect([0, 0], [0, 0], [0, 0]),
                 "children": [{"template": "MRG_DiaryItemPanel", "name": "MRG_DiaryItemPanel"}]}]}


def tab():
    """A hierarchy's tab: tinted with its colour, framed while selected, its page inside until
    the popup moves it under the tab container."""
    page = tab_page("Page")
    page["active"] = False
    return {"name": "MRG_DiaryTab", "rect": {"sizeDelta": [200, 70]}, "components": [
        image(DIARY_ART + "tab.png", border=[30, 30, 30, 30], raycast=True),
        {"type": "Toggle", "isOn": False, "targetGraphic": ref(".", "Image"), "graphic": ref("Selected", "Image")},
        {"type": "SelectableButton", "FrameTargetRect": ref(".", "RectTransform"), "DontRequireVisibility": True},
        {"type": "Notification", "label": ref("Badge"), "animator": ref("Badge", "Animator")},
        {"type": "MRG_TabToggle", "TabContent": ref("Page", "MRG_TabContent"), "Toggle": ref(".", "Toggle"),
         "TabLabel": ref("Label/Text", "Text"), "RectTransform": ref(".", "RectTransform"),
         "Notification": ref(".", "Notification"), "RectTransformNotification": ref("Badge", "RectTransform")}],
        "children": [
            {"name": "Selected", "rect": rect([0, 0], [1, 1], [0, 0]),
             "components": [image(DIARY_ART + "tab_selected.png", border=[30, 30, 30, 30])]},
            {"name": "Label", "rect": rect([0, 0], [1, 1], [-20, 0]),
             "children": [{"name": "Text", "rect": rect([0, 0], [1, 1], [0, 0]), "components": [text("", 30)]}]},
            badge(rect([1, 1], [1, 1], [36, 36], (-14, -12))),
            page]}


def strip_arrow(name, anchor, x):
    path = DIARY + "/Panel/" + name
    o = button(path, DIARY_ART + ("left.png" if name == "LeftButton" else "right.png"), rect(anchor, anchor, [90, 90], (x, -170)))
    o["components"].append({"type": "Notification", "label": ref(path + "/Badge"), "animator": ref(path + "/Badge", "Animator")})
    o["children"].append(badge(rect([1, 1], [1, 1], [36, 36], (-10, -10))))
    return o


def diary_popup():
    panel = DIARY + "/Panel"
    strip = panel + "/TabStrip"
    close = panel + "/CloseButton"
    fields = {"type": "MRG_DiaryPopup", "header": ref(panel + "/Header", "Text"),
              "closeButton": [ref(close, "Root.Button")],
              "TabContentPrefab": ref(DIARY + "/Templates/MRG_DiaryTabContent"),
              "TabPrefab": ref(DIARY + "/Templates/MRG_DiaryTab"),
              "TabHorizontalLayoutGroup": ref(strip + "/Content", "HorizontalLayoutGroup"),
              "TabToggleGroup": ref(panel + "/TabContainer", "ToggleGroup"),
              "ScrollRect": ref(strip, "ScrollRect"),
              "leftButton": ref(panel + "/LeftButton", "Root.Button"), "rightButton": ref(panel + "/RightButton", "Root.Button"),
              "leftButtonNotification": ref(panel + "/LeftButton", "Notification"),
              "rightButtonNotification": ref(panel + "/RightButton", "Notification"),
              "buttonScrollValue": 0.5, "TabAlphaValue": "74"}
    header = {"name": "Header", "rect": rect([0.5, 1], [0.5, 1], [1000, 90], (0, -65)), "components": [
        {"type": "Text", "text": "", "fontSize": 60, "fontStyle": 1, "alignment": 4, "color": INK_TEXT,
         "raycastTarget": False}]}
    close_button = button(close, "art/menu/button_round.png", rect([1, 1], [1, 1], [100, 100], (-45, -45)))
    close_button["children"].append({"name": "X", "rect": rect([0, 0], [1, 1], [0, 0]), "components": [text("X", 52)]})
    tab_strip = {"name": "TabStrip", "rect": rect([0, 1], [1, 1], [-360, 90], (0, -170)), "components": [
        {"type": "RectMask"},
        {"type": "ScrollRect", "content": ref(strip + "/Content", "RectTransform"), "horizontal": True, "vertical": False,
         "movementType": 2}],
        "children": [{"name": "Content", "rect": rect([0, 0], [0, 1], [0, 0], pivot=(0, 0.5)), "components": [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 3, "padding": [10, 10, 0, 0],
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "horizontalFit": 2}]}]}
    # The pages' ground, tinted with the current tab's colour; the toggle group of the tabs.
    container = {"name": "TabContainer", "rect": rect([0, 0], [1, 1], [-60, -260], (0, -100)), "components": [
        image(PAPER, "#FFFFFFFF", [12, 12, 12, 12]), {"type": "ToggleGroup", "allowSwitchOff": False}]}
    body_panel = {"name": "Panel", "rect": rect([0.5, 0.5], [0.5, 0.5], [1640, 960]), "components": [
        image("art/menu/popup_panel.png", border=[28, 28, 28, 28], raycast=True)],
        "children": [header, container, tab_strip, strip_arrow("LeftButton", [0, 1], 90),
                     strip_arrow("RightButton", [1, 1], -90), close_button]}
    # The templates are copied from here: the popup's tabs are made at start-up, from the base
    # scene, which no content bundle holds.
    templates = {"name": "Templates", "active": False, "rect": rect([0, 0], [0, 0], [0, 0]), "children": [
        {"template": "MRG_DiaryTab", "name": "MRG_DiaryTab"},
        {"template": "MRG_DiaryTabContent", "name": "MRG_DiaryTabContent"}]}
    return {"name": "MRG_DiaryPopup", "rect": rect([0, 0], [1, 1], [0, 0]),
            "components": [{"type": "Canvas", "sortingOrder": 0}, fields], "children": [body_panel, templates]}


def debug_panel():
    # The merge page of the level debug panel has no buttons of its own; it stays hidden until
    # the debug tools show it.
    return {"name": "MRG_DebugPanel", "active": False, "components": [{"type": "MRG_DebugPanel"}]}


def has_object(doc, name):
    return any(o.value.get("name") == name for o in doc.root.members["objects"][1].elements)


def update_base(doc):
    if not has_object(doc, ROOT):
        after = "Mechanic_TM" if has_object(doc, "Mechanic_TM") else "Mechanic_E"
        doc.upsert_object({"name": ROOT, "components": MANAGERS, "children": [board(), debug_panel()]}, after=after)
        return
    if "components" not in doc.object_at(ROOT).members:
        doc.set_member(doc.object_at(ROOT), "components", [MANAGERS[0]])
    for component in MANAGERS:
        doc.upsert_component(doc.object_at(ROOT), component)
    doc.upsert_child(doc.object_at(ROOT), board())
    doc.upsert_child(doc.object_at(ROOT), debug_panel())
    doc.upsert_child(doc.object_at(ROOT), {"name": "LevelButtonTemplates", "children": [
        {"template": "MRG_LevelButton", "name": "MRG_LevelButton", "active": False}]})
    # The button blocker stays last so that it covers every popup.
    doc.upsert_child(doc.object_at(POPUPS), diary_popup(), before="ButtonBlocker")


def orchard():
    # The gameplay core's object starts switched off: the level manager switches it on when it
    # takes the level's main gameplay.
    return {"objects": [{
        "name": LOCATION,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SpriteRenderer", "size": [28, 18], "color": "#5E8C4AFF", "sortingOrder": -2},
        ],
        "children": [
            {"name": "Gameplay", "active": False, "components": [{"type": "MRG_GameplayCore"}]},
            # Where the intro's speaker stands; she leaves before the board shows.
            *speaker_spot(LOCATION),
        ],
    }, ingame_menu()]}


def main(argv):
    data, check = json_splice.arguments(argv)
    base = os.path.join(data, "scenes", "base.json")
    location = os.path.join(data, "scenes", LOCATION + ".json")
    changed = []
    if json_splice.update(base, update_base, check):
        changed.append(base)
    if json_splice.write(location, orchard(), check):
        changed.append(location)
    for path, value in ((os.path.join(data, "templates", "MRG_LevelButton.json"), level_button()),
                        (os.path.join(data, "animation", "mrg_level_button.controller.json"), level_button_controller()),
                        (os.path.join(data, "templates", "MRG_DiaryTab.json"), tab()),
                        (os.path.join(data, "templates", "MRG_DiaryTabContent.json"), tab_page()),
                        (os.path.join(data, "templates", "MRG_DiaryItemPanel.json"), item_panel()),
                        (os.path.join(data, "animation", "mrg_diary_badge.controller.json"), badge_controller())):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
