#!/usr/bin/env python3
"""The level list popup in data/scenes/base.json: a scrolling list of every story level, one
row each with buttons that play its intro, its gameplay or its outro through the briefing, and
the UI manager's journalPopup field that holds it (the map menu's debug levels button opens it).

  tools/scenes/level_list.py [--check] [DATA_DIR]

Upserts by name through json_splice: the popup is replaced where it stands (or put before the
briefing the first time, so that the briefing its rows open is drawn above it); every other
byte of the file stays as it was, so running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from frontend import ART, button, image, obj, popup, text  # noqa: E402
from generic_popups import FILL, rect, ref  # noqa: E402
import json_splice  # noqa: E402

POPUPS = "UICanvas/Popups"
PATH = POPUPS + "/LevelPopup"
PANEL = PATH + "/Panel"
ROW_SIZE = [1320, 120]


def row_button(path, key, icon, x, sprite):
    return button(path, rect(size=[280, 90], pos=[x, 0]), sprite, [
        image("Icon", rect([0, 0.5], [0, 0.5], [56, 56], [44, 0]), ART + icon),
        text("Label", key, 34, rect([0, 0], [1, 1], [-96, 0], [36, 0]), "#FFFFFFFF")])


def level_row():
    path = PANEL + "/Templates/LevelRow"
    b = path + "/Buttons"
    comp = {"type": "TM_LevelMenuRow", "introButton": ref(b + "/IntroButton", "Root.Button"),
            "playButton": ref(b + "/PlayButton", "Root.Button"), "outroButton": ref(b + "/OutroButton", "Root.Button"),
            "levelLabel": ref(path + "/Label", "Text"), "debugLevelLabel": ref(path + "/DebugLabel", "Text"),
            "_buttonsParent": ref(b, "RectTransform")}
    return obj("LevelRow", rect(size=ROW_SIZE), [
        {"type": "Image", "sprite": {"texture": ART + "journal_row.png", "border": [16, 16, 16, 16]}, "imageType": 1,
         "color": "#FFFFFFFF", "raycastTarget": False},
        {"type": "LayoutElement", "preferredWidth": ROW_SIZE[0], "preferredHeight": ROW_SIZE[1]}, comp], [
        text("Label", "", 44, rect([0, 0.5], [0, 0.5], [330, 64], [195, 12]), translate=False, align=3),
        # The level id, for whoever tests the story; shown only in debug builds.
        text("DebugLabel", "", 26, rect([0, 0.5], [0, 0.5], [330, 36], [195, -34]), "#8A6E55FF", translate=False, align=3),
        obj("Buttons", rect([1, 0.5], [1, 0.5], [900, 110], [-470, 0]),
            [{"type": "SelectableButton", "FrameTargetRect": ref(b, "RectTransform"), "DontRequireVisibility": True}], [
                row_button(b + "/IntroButton", "ui_storyJournal_intro", "icon_movie.png", -295, ART + "button_blue.png"),
                row_button(b + "/PlayButton", "ui_play", "icon_play.png", 0, ART + "button_play.png"),
                row_button(b + "/OutroButton", "ui_storyJournal_outro", "icon_movie.png", 295, ART + "button_blue.png")])])


def level_popup():
    view = PANEL + "/ScrollView"
    comp = {"type": "LevelPopup", "layoutGroup": ref(view + "/Content", "VerticalLayoutGroup"),
            "rowTemplate": ref(PANEL + "/Templates/LevelRow"), "header": ref(PANEL + "/Header", "Text"),
            "closeButton": [ref(PANEL + "/CloseButton", "Root.Button")]}
    children = [
        text("Header", "ui_level_list_title", 60, rect([0.5, 1], [0.5, 1], [1000, 90], [0, -70])),
        obj("ScrollView", rect([0, 0], [1, 1], [-80, -200], [0, -50]), [
            {"type": "RectMask"}, {"type": "ScrollRect", "content": ref(view + "/Content", "RectTransform"), "horizontal": False,
                                   "vertical": True, "movementType": 2}], [
            obj("Content", rect([0, 1], [1, 1], [0, 0], [0, 0], [0.5, 1]), [
                {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": [0, 0, 10, 10]},
                {"type": "ContentSizeFitter", "verticalFit": 2}])]),
        obj("Templates", rect(size=[0, 0]), children=[level_row()], active=False),
        button(PANEL + "/CloseButton", rect([1, 1], [1, 1], [110, 110], [-40, -40]), ART + "button_round.png",
               [text("X", "X", 56, FILL, "#FFFFFFFF", translate=False)]),
    ]
    return popup("LevelPopup", [comp], [1460, 940], children)


def update_base(doc):
    doc.upsert_child(doc.object_at(POPUPS), level_popup(), before="BriefingPopup")
    doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), "journalPopup", ref(PATH, "LevelPopup"))


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
