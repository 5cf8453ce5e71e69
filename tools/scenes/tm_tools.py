#!/usr/bin/env python3
"""The time-management mechanic's sound, pulse and debug parts in the base scene.

  tools/scenes/tm_tools.py [--check] [DATA_DIR]

Upserts, by name, one child "Tools" of the mechanic's root object "Mechanic_TM" in
data/scenes/base.json (making that object, with no components of its own, after "Mechanic_E"
when it is missing) and leaves every other object and every component of "Mechanic_TM" alone;
running it twice changes nothing. "Tools" holds the mechanic's audio, effects and debug
managers (each found by type through the mechanic's registry) and, inactive until the debug
tools show it, the script page of the debug panel: the row, its state and the kind of script,
and the eight buttons that step through the running script.
--check exits 1 when the scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

MECHANIC = "Mechanic_TM"
ROOT = MECHANIC + "/Tools"
PANEL = ROOT + "/TM_DebugPanel"
PANEL_W, PANEL_H = 620, 430


def ref(path, comp):
    return {"ref": path, "component": comp}


def text(name, value, pos, size=26, color="#FFF4D6FF", width=560):
    return {"name": name, "rect": {"sizeDelta": [width, 40], "anchoredPosition": pos},
            "components": [{"type": "Text", "text": value, "fontSize": size, "fontStyle": 1, "alignment": 4,
                            "wrap": False, "color": color, "raycastTarget": False}]}


# Field, caption, colour; two columns of four, in the order the panel wires them.
BUTTONS = [
    ("reloadLineButton", "Reload row", "#8ECAE6FF"),
    ("reloadLineDec3Button", "Reload -3", "#8ECAE6FF"),
    ("undoToBeginButton", "To start", "#F2C14EFF"),
    ("undo3LinesButton", "Back 3", "#F2C14EFF"),
    ("undoLineButton", "Back 1", "#F2C14EFF"),
    ("skipLineButton", "Skip 1", "#7FD37AFF"),
    ("skip3LinesButton", "Skip 3", "#7FD37AFF"),
    ("skipToEndButton", "Skip to end", "#E76F51FF"),
]


def button(field, caption, color, index):
    column, row = index % 2, index // 2
    return {"template": "UiButton", "name": field,
            "rect": {"sizeDelta": [270, 58], "anchoredPosition": [-142 + 284 * column, 20 - 66 * row]},
            "overrides": [{"path": ".", "type": "Image", "color": color},
                          {"path": "Label", "type": "Text", "text": caption}]}


def panel():
    fields = {"type": "TM_DebugPanel",
              "lineText": ref(PANEL + "/Row", "Text"),
              "commentText": ref(PANEL + "/State", "Text"),
              "timelineLabel": ref(PANEL + "/Script", "Text")}
    for field, _, _ in BUTTONS:
        fields[field] = ref(PANEL + "/" + field, "Button")
    return {
        "name": "TM_DebugPanel", "active": False,
        "rect": {"sizeDelta": [2048, 1152]},
        "components": [
            {"type": "Canvas", "sortingOrder": 31000, "renderMode": 1, "worldCamera": ref("Main Camera", "Camera"),
             "planeDistance": 1},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [2048, 1152], "matchWidthOrHeight": 0.5},
            fields,
        ],
        "children": [
            {"name": "Background",
             "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [PANEL_W, PANEL_H],
                      "anchoredPosition": [-24, -24]},
                "components": [{"type": "Image", "sprite": {"texture": "art/menu/popup_panel.png", "border": [28, 28, 28, 28]},
                                "imageType": 1, "color": "#FFFFFFE6", "raycastTarget": True}],
             "children": [
                 text("Script", "TimeManagement", [0, 170], 30, "#5A3A1EFF"),
                 text("Row", "", [-120, 124], 26, "#3A2414FF", 280),
                 text("State", "", [140, 124], 26, "#B23A48FF", 240),
             ] + [button(f, c, col, i) for i, (f, c, col) in enumerate(BUTTONS)]},
        ],
    }


def tools():
    # The panel's texts and buttons sit inside its background; the references follow them.
    p = panel()
    inner = PANEL + "/Background"
    fields = p["components"][2]
    for key, value in fields.items():
        if isinstance(value, dict) and value.get("ref", "").startswith(PANEL + "/"):
            value["ref"] = inner + value["ref"][len(PANEL):]
    return {
        "name": "Tools",
        "components": [{"type": "TM_AudioManager"}, {"type": "TM_VFXManager"}, {"type": "TM_DebugManager"}],
        "children": [p],
    }


def update_base(doc):
    mechanic = next((o for o in doc.root.members["objects"][1].elements if o.value.get("name") == MECHANIC), None)
    if mechanic is None:
        doc.upsert_object({"name": MECHANIC, "children": [tools()]}, after="Mechanic_E")
    else:
        doc.upsert_child(mechanic, tools())


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
