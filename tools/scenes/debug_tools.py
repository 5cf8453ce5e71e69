#!/usr/bin/env python3
"""The developers' debug tools in data/scenes/base.json: a canvas over everything holding the
control panel (key D), its templates, the "LOG" popup, the debug text screen and the minimum
scene frame, and the debug component's fields that point at them. Every part starts hidden;
the tools show them only in debug mode.

  tools/scenes/debug_tools.py [--check] [DATA_DIR]

The other debug tools add their objects through functions of their own, called from tools().
Upserts by name through json_splice, so running it twice changes nothing.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import FILL, confirmation, rect, ref  # noqa: E402
import debug_viewer  # noqa: E402
import json_splice  # noqa: E402
import debug_level_panels  # noqa: E402
import debug_timeline_errors  # noqa: E402

ROOT = "DebugTools"
PANEL = ROOT + "/ControlPanel"
TEMPLATES = ROOT + "/Templates"
POPUP = ROOT + "/DebugPopup"
ROW_HEIGHT = 60
PANEL_WIDTH = 1000
LABEL = "#FFFFFFFF"

# The panel's rows, top to bottom: (kind, field) items; every item is named and labelled by
# its field so that scripts and developers reach it by that name.
ROWS = [
    [("button", "timescaleZeroButton"), ("button", "timescaleHalfButton"), ("button", "timescaleOneButton"),
     ("button", "timescaleDoubbleButton")],
    [("button", "mainMenuButton"), ("button", "mapMenuButton"), ("button", "journalButton")],
    [("button", "introButton"), ("button", "outroButton"), ("button", "creditsButton")],
    [("field", "targetLevelName"), ("button", "completeLevelsButton"), ("button", "debugPlayButton")],
    [("field", "autoplayLevelsTarget"), ("field", "autoplayGameSpeed"), ("field", "autoplayRepeatLevels"),
     ("button", "autoplayButton")],
    [("button", "openLogButton"), ("button", "toggleOnlineButton"), ("button", "testPushNotification")],
    [("field", "achievementIDInputField"), ("button", "resetAllAchievementsButton"),
     ("button", "resetSpecificAchievementButton"), ("button", "unlockAchievementButton")],
]


def label(name, value, size=26, color=LABEL):
    return {"name": name, "rect": FILL, "components": [
        {"type": "Text", "text": value, "fontSize": size, "alignment": 4, "wrap": False, "color": color,
         "bestFit": True, "minFontSize": 12, "raycastTarget": False}]}


def button(path, caption, color="#4A6FA5FF"):
    return {"name": path.rsplit("/", 1)[-1], "rect": rect(size=[200, ROW_HEIGHT]), "components": [
        {"type": "Image", "color": color, "raycastTarget": True},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": [label("button_text", caption)]}


def field(path, caption):
    return {"name": path.rsplit("/", 1)[-1], "rect": rect(size=[200, ROW_HEIGHT]), "components": [
        {"type": "Image", "color": "#F3EAD7FF", "raycastTarget": True},
        {"type": "InputField", "textComponent": ref(path + "/text", "Text"), "placeholder": ref(path + "/placeholder", "Text")}],
        "children": [label("text", "", 26, "#2B2B2BFF"), label("placeholder", caption, 22, "#2B2B2B80")]}


def row(index, items):
    path = PANEL + "/Row" + str(index)
    children = [button(path + "/" + name, name) if kind == "button" else field(path + "/" + name, name) for kind, name in items]
    return {"name": "Row" + str(index), "rect": rect(size=[PANEL_WIDTH - 40, ROW_HEIGHT]), "components": [
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": True, "childControlHeight": True,
         "childForceExpandWidth": True, "childForceExpandHeight": True}], "children": children}


def control_panel():
    fields = {"type": "ROOT_CommonDebugPanel", "debugUIButton": ref(TEMPLATES + "/DebugTab"),
              "outputPanel": ref(PANEL + "/OutputPanel"), "outputText": ref(PANEL + "/OutputPanel/outputText", "Text"),
              "timelineDebugPanel": ref(ROOT + "/LevelPanel", "ROOT_LevelDebugPanel")}
    for index, items in enumerate(ROWS):
        for kind, name in items:
            fields[name] = ref(PANEL + "/Row" + str(index) + "/" + name, "Root.Button" if kind == "button" else "InputField")
    output = {"name": "OutputPanel", "active": False, "rect": rect(size=[PANEL_WIDTH - 40, ROW_HEIGHT]), "components": [
        {"type": "Image", "color": "#000000B0", "raycastTarget": False}], "children": [label("outputText", "")]}
    return {"name": "ControlPanel", "active": False,
            "rect": rect([0, 0], [0, 1], [PANEL_WIDTH, -40], [PANEL_WIDTH / 2 + 20, 0]),
            "components": [{"type": "Image", "color": "#202830E0", "raycastTarget": True},
                           {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1, "childControlWidth": False,
                            "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                            "padding": [20, 20, 10, 10]}, fields],
            "children": [row(i, items) for i, items in enumerate(ROWS)] + [output]}


def templates():
    return {"name": "Templates", "active": False, "rect": rect(size=[0, 0]), "children": [
        button(TEMPLATES + "/DebugButton", "button"),
        button(TEMPLATES + "/DebugTab", "tab", "#FFFFFFFF") | {"children": [label("button_text", "tab", 26, "#202830FF")]}]}


def log_popup():
    # The game's confirmation dialog, a copy of its own for the "LOG" texts.
    text = json.dumps(confirmation()).replace('"UICanvas/Popups/ConfirmationPopup', '"' + POPUP)
    popup = json.loads(text)
    popup["name"] = "DebugPopup"
    popup["active"] = False
    return popup


def debug_screen():
    return debug_timeline_errors.with_reload_buttons(_debug_text_screen(), _Helpers)


def _debug_text_screen():
    return {"name": "DebugScreen", "active": False, "rect": rect([0, 1], [1, 1], [0, 300], [0, -150]), "components": [
        {"type": "Image", "color": "#5A0000C0", "raycastTarget": False}], "children": [
        {"name": "debugText", "rect": rect([0, 0], [1, 1], [-40, -20]), "components": [
            {"type": "Text", "text": "", "fontSize": 26, "alignment": 0, "color": "#FFFFFFFF", "raycastTarget": False}]}]}


def scene_frame():
    edge = lambda name, a, b, size: {"name": name, "rect": rect(a, b, size), "components": [
        {"type": "Image", "color": "#FF00FFFF", "raycastTarget": False}]}
    return {"name": "MinSceneFrame", "active": False, "rect": FILL, "children": [
        edge("Top", [0, 1], [1, 1], [0, 4]), edge("Bottom", [0, 0], [1, 0], [0, 4]),
        edge("Left", [0, 0], [0, 1], [4, 0]), edge("Right", [1, 0], [1, 1], [4, 0])]}


# The tools draw through a camera of their own, so the animation viewer can move them to a
# second display. It sees no layer (the canvas alone), clears nothing on the main screen and
# draws after the game's cameras; on another display it clears in its background colour.
TOOLS_CAMERA = "ToolsCamera"


def tools_camera():
    return {"name": TOOLS_CAMERA, "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "orthographicSize": 5.12, "depth": 100, "cullingMask": 0, "clear": False,
         "backgroundColor": "#1E2430FF"}]}


def tools():
    return {"name": ROOT, "rect": {"sizeDelta": [2048, 1152]}, "components": [
        {"type": "Canvas", "sortingOrder": 32000, "renderMode": 1, "worldCamera": ref(TOOLS_CAMERA, "Camera"),
         "planeDistance": 1},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [2048, 1152], "matchWidthOrHeight": 0.5}],
        "children": [scene_frame(), debug_screen(), control_panel(), debug_level_panels.level_panel(_Helpers), log_popup(),
                     templates(), debug_viewer.viewer()]}


class _Helpers:
    # What the other tools' object functions build with.
    root = ROOT
    rect = staticmethod(rect)
    ref = staticmethod(ref)
    label = staticmethod(label)
    button = staticmethod(button)
    field = staticmethod(field)


def update_base(doc):
    doc.upsert_object(tools_camera(), after="MinigamePopupCamera")
    doc.set_member(doc.component(doc.object_at("Cameras"), "ROOT_CameraManager"), "toolsCamera", ref(TOOLS_CAMERA, "Camera"))
    doc.upsert_object(tools())
    for key, value in [("debugControl", ref(PANEL, "ROOT_CommonDebugPanel")),
                       ("rootLevelControl", ref(ROOT + "/LevelPanel", "ROOT_LevelDebugPanel")), ("buttonTemplate", ref(TEMPLATES + "/DebugButton")),
                       ("debugPopup", ref(POPUP, "ConfirmationPopup")), ("minSceneFrame", ref(ROOT + "/MinSceneFrame")),
                       ("debugScreen", ref(ROOT + "/DebugScreen")), ("debugText", ref(ROOT + "/DebugScreen/debugText", "Text"))
                       ] + debug_viewer.FIELDS:
        # Found again each time: an edit moves what follows it.
        doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_DebugManager"), key, value)


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
