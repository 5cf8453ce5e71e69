#!/usr/bin/env python3
"""Puts the navigation bar into the scenes, replacing its own objects by name and leaving every
other object alone (running it twice changes nothing).

  tools/scenes/navbar.py [DATA_DIR]

data/scenes/base.json: the bar under UICanvas/Popups (right after the popup dim, so every other
popup draws above it), the UI manager's navbarPopup, and the template mechanic's level-button
template under Mechanic_E with E_UIManager._levelButton pointing at it, and the time-management
mechanic's under Mechanic_TM.
data/scenes/config.json: the level buttons' skin templates under UIConfig/SkinTemplates.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from generic_popups import FILL, rect, ref  # noqa: E402
POPUPS = "UICanvas/Popups"
BAR = POPUPS + "/NavbarPopup"
ART = "art/ui/navbar/"


def navbar():
    panel = BAR + "/Bar/ButtonsPanel"
    pages = panel + "/Pages"
    arrow = panel + "/NavbarNextPageButton"
    bar_children = [
        {"name": "Background", "rect": FILL, "components": [
            {"type": "Image", "sprite": {"texture": ART + "navbar_panel.png", "border": [44, 44, 44, 44]}, "imageType": 1,
             "color": "#FFFFFFFF", "raycastTarget": True}]},
        # The bar's location panel writes the shown page's title here.
        {"name": "LocationTitle", "rect": rect([0.5, 1], [0.5, 1], [900, 70], [0, -6], [0.5, 1]), "components": [
            {"type": "Text", "text": "", "fontSize": 40, "alignment": 4, "color": "#FFF4DCFF", "raycastTarget": False,
             "bestFit": True, "minFontSize": 20},
            {"type": "ROOT_LocationInfoPanel", "_locationNamePremiumLabel": ref(BAR + "/Bar/LocationTitle", "Text")}]},
        {"name": "ButtonsPanel", "rect": FILL, "components": [{"type": "CanvasGroup"}], "children": [
            # The pager: drags on its transparent face turn pages; its mask clips the pages beside.
            {"name": "Pages", "rect": rect([0.5, 0.5], [0.5, 0.5], [1560, 210], [-20, -18]), "components": [
                {"type": "Image", "color": "#00000000", "raycastTarget": True},
                {"type": "RectMask"},
                {"type": "CanvasGroup"},
                {"type": "HorizontalScrollSnap", "content": ref(pages + "/Content", "RectTransform"), "transitionSpeed": 7.5}],
             "children": [{"name": "Content", "rect": rect([0, 0], [0, 1], [0, 0], [0, 0], [0, 0.5])}]},
            {"name": "NavbarNextPageButton", "rect": rect([1, 0.5], [1, 0.5], [96, 96], [-70, -18]), "components": [
                {"type": "Image", "sprite": {"texture": ART + "arrow_next.png"}, "color": "#FFFFFFFF"},
                {"type": "Root.Button", "targetGraphic": ref(arrow, "Image")},
                {"type": "SelectableButton", "FrameTargetRect": ref(arrow, "RectTransform"), "DontRequireVisibility": True},
                {"type": "CanvasGroup"}]},
        ]},
        # Copied for each page; kept switched off.
        {"name": "Page", "active": False, "rect": FILL, "components": [
            {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 4, "childControlWidth": True,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}]},
        {"name": "LevelButtonsLayout", "rect": FILL, "components": [{"type": "HorizontalLayoutGroup"}]},
    ]
    comp = {
        "type": "ROOT_NavbarPopup",
        # The map stays playable under the bar.
        "showPopupDim": False, "pauseGame": False, "blockGameplayControl": False, "playGenericPopupSound": False,
        "scrollSnap": ref(pages, "HorizontalScrollSnap"),
        "pagePrefab": ref(BAR + "/Bar/Page", "HorizontalLayoutGroup"),
        "levelButtonsLayout": ref(BAR + "/Bar/LevelButtonsLayout", "HorizontalLayoutGroup"),
        "_buttonsPanel": ref(panel),
        "_locationinfoPanel": ref(BAR + "/Bar/LocationTitle", "ROOT_LocationInfoPanel"),
        "_activeLvlButtonIncreaseScaleValue": 1.3,
        "_lockedLvlButtonDecreaseScaleValue": 1.3,
    }
    # The open clip calls OnPopupShow: the bar plays the unlocks that wait there.
    animator = {"type": "Animator", "controller": "navbar_popup"}
    return {"name": "NavbarPopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, animator, comp],
            # A 4:3 screen's canvas is 1774 units wide: the bar and its arrow stay inside it.
            "children": [{"name": "Bar", "rect": rect([0.5, 0], [0.5, 0], [1700, 300], [0, 170]), "children": bar_children}]}


def skin(name, skin_type, background, label_color):
    path = "UIConfig/SkinTemplates/" + name

    def image(part, texture, size, color="#FFFFFFFF"):
        return {"name": part, "rect": rect(size=size), "components": [
            {"type": "Root.Image", "sprite": {"texture": texture}, "color": color}]}
    return {
        "name": name, "rect": rect(size=[128, 128]),
        "components": [
            {"type": "Root.Button", "background": ref(path + "/Background", "Root.Image"), "frame": ref(path + "/Frame", "Root.Image"),
             "shadow": ref(path + "/Shadow", "Root.Image"), "selectionFrame": ref(path + "/SelectionFrame", "Root.Image"),
             "text": ref(path + "/Label", "Root.Text"),
             "normalColor": [1, 1, 1, 1], "highlightedColor": [0.95, 0.95, 0.9, 1], "pressedColor": [0.8, 0.8, 0.75, 1],
             "disabledColor": [0.7, 0.7, 0.7, 0.8]},
            {"type": "ButtonSkinTemplate", "_button": ref(path, "Root.Button"), "buttonSkinTypes": [skin_type], "changeColor": True}],
        "children": [
            image("Background", ART + background, [128, 128]),
            image("Frame", ART + "level_frame.png", [128, 128]),
            image("Shadow", ART + "level_shadow.png", [132, 132]),
            image("SelectionFrame", ART + "level_selection.png", [144, 144]),
            {"name": "Label", "rect": rect(size=[120, 80]), "components": [
                {"type": "Root.Text", "text": "1", "fontSize": 54, "color": label_color, "fontStyle": 1}]},
        ]}


# ButtonSkinType values: levelButtonCurrent 19, levelButtonUnlocked 20, levelButtonSelected 21,
# levelButtonLocked 22, DebugLevel 68.
SKINS = [
    ("Button_LevelCurrent", 19, "level_current.png", "#FFFFFFFF"),
    ("Button_LevelUnlocked", 20, "level_unlocked.png", "#FFFFFFFF"),
    ("Button_LevelSelected", 21, "level_completed.png", "#FFFFFFFF"),
    ("Button_LevelLocked", 22, "level_locked.png", "#E6E6E6FF"),
    ("Button_DebugLevel", 68, "level_debug.png", "#FFFFFFFF"),
]


def update_base(doc):
    doc.upsert_child(doc.object_at(POPUPS), navbar(), after="PopupDim")
    doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), "navbarPopup", ref(BAR, "ROOT_NavbarPopup"))
    doc.upsert_child(doc.object_at("Mechanic_E"), {"name": "LevelButtonTemplates", "children": [
        {"template": "E_LevelButton", "name": "E_LevelButton", "active": False}]})
    doc.set_member(doc.component(doc.object_at("Mechanic_E"), "E_UIManager"), "_levelButton",
                   ref("Mechanic_E/LevelButtonTemplates/E_LevelButton"))
    # The time-management mechanic's template; its UI manager (tools/scenes/time_management.py)
    # points at it.
    doc.upsert_child(doc.object_at("Mechanic_TM"), {"name": "LevelButtonTemplates", "children": [
        {"template": "TM_LevelButton", "name": "TM_LevelButton", "active": False}]})


def update_config(doc):
    previous = "Button_Play"
    for name, skin_type, background, label in SKINS:
        doc.upsert_child(doc.object_at("UIConfig/SkinTemplates"), skin(name, skin_type, background, label), after=previous)
        previous = name


def main(argv):
    data, check = json_splice.arguments(argv)
    edits = [(os.path.join(data, "scenes", "base.json"), update_base),
             (os.path.join(data, "scenes", "config.json"), update_config)]
    return json_splice.finish([path for path, update in edits if json_splice.update(path, update, check)], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
