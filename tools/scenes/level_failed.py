#!/usr/bin/env python3
"""The failed-level popup's objects in data/scenes/base.json.

  tools/scenes/level_failed.py [--check] [DATA_DIR]

Upserts by name through json_splice, leaving every other object and field alone: the popup
"LevelFailedPopup" under UICanvas/Popups (before the button blocker when new). The level
launcher finds it by its component. Its buttons keep the names input scripts click
(RetryButton, GiveUpButton). Running it twice changes nothing. --check writes nothing and
exits 1 when a file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from summary import FILL, rect, ref  # noqa: E402  (the summary popup shares the popups' layout)

POPUPS = "UICanvas/Popups"
POPUP = POPUPS + "/LevelFailedPopup"
PANEL = POPUP + "/Panel"
ART = "art/ui/summary/"
CONFIRMATION_SKIN, CANCEL_SKIN = 6, 7  # ButtonSkinType


def text(name, key, size, r, color):
    # The popup fills its texts in the current language when it opens; the keys are what an
    # editor shows.
    return {"name": name, "rect": r, "components": [
        {"type": "Root.Text", "text": key, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}]}


def button(name, x, picture, label_key, skin):
    path = PANEL + "/" + name
    return {"name": name, "rect": rect([400, 120], [x, -230]), "components": [
        {"type": "Root.Image", "sprite": {"texture": ART + picture, "border": [40, 40, 40, 40]}, "imageType": 1,
         "color": "#FFFFFFFF", "raycastTarget": True},
        {"type": "SkinableButton", "skinType": skin, "targetGraphic": ref(path, "Root.Image"),
         "background": ref(path, "Root.Image"), "text": ref(path + "/Label", "Root.Text"),
         "highlightedColor": [0.92, 0.92, 0.92, 1], "pressedColor": [0.75, 0.75, 0.75, 1]},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": [text("Label", label_key, 48, rect([370, 100]), "#FFFFFFFF")]}


def popup():
    panel_children = [
        {"name": "Header", "rect": rect([900, 180], [0, 300]), "components": [
            {"type": "Root.Image", "sprite": {"texture": ART + "ribbon.png"}, "color": "#C9A9A0FF", "raycastTarget": False}],
         "children": [text("Title", "ui_level_failed", 62, rect([720, 120], [0, 8]), "#FFFFFFFF")]},
        text("Message", "ui_try_again", 50, rect([1000, 200], [0, 30]), "#4A3A2EFF"),
        button("GiveUpButton", -240, "button_orange.png", "ui_give_up", CANCEL_SKIN),
        button("RetryButton", 240, "button_green.png", "ui_retry", CONFIRMATION_SKIN),
    ]
    comp = {
        "type": "LevelFailedPopup",
        # The level is over: nothing runs behind the question to pause.
        "pauseGame": False,
        "titleText": ref(PANEL + "/Header/Title", "Root.Text"),
        "messageText": ref(PANEL + "/Message", "Root.Text"),
        "retryText": ref(PANEL + "/RetryButton/Label", "Root.Text"),
        "giveUpText": ref(PANEL + "/GiveUpButton/Label", "Root.Text"),
        "retryButton": ref(PANEL + "/RetryButton", "SkinableButton"),
        "giveUpButton": ref(PANEL + "/GiveUpButton", "SkinableButton"),
        # Retry first: a player who presses at once plays again rather than losing the level.
        "StartSlot": ref(PANEL + "/RetryButton", "SelectableButton"),
    }
    return {"name": "LevelFailedPopup", "active": True, "rect": FILL, "components": [
        {"type": "Canvas", "sortingOrder": 0}, comp],
        "children": [{"name": "Panel", "rect": rect([1200, 720], [0, 0]), "components": [
            {"type": "Root.Image", "sprite": {"texture": ART + "frame.png", "border": [48, 48, 48, 48]}, "imageType": 1,
             "color": "#FFFFFFFF", "raycastTarget": True}], "children": panel_children}]}


def update_scene(doc):
    doc.upsert_child(doc.object_at(POPUPS), popup(), before="ButtonBlocker")


def main(argv):
    data, check = json_splice.arguments(argv)
    scene = os.path.join(data, "scenes", "base.json")
    changed = [scene] if json_splice.update(scene, update_scene, check) else []
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
