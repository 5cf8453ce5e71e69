#!/usr/bin/env python3
"""The template mechanic's debug parts in the base scene.

  tools/scenes/example_debug.py [--check] [DATA_DIR]

Upserts into the root object "Mechanic_E" of data/scenes/base.json its debug manager (found by
type through the mechanic's registry) and, inactive until the debug tools show it, its page of
the level debug panel: the label "Text" and the one button "logButton". Every other component
and child of "Mechanic_E" stays; running it twice changes nothing.
--check exits 1 when the scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

MECHANIC = "Mechanic_E"
PANEL = MECHANIC + "/E_DebugPanel"
INNER = PANEL + "/Background"


def ref(path, comp):
    return {"ref": path, "component": comp}


def panel():
    return {
        "name": "E_DebugPanel", "active": False,
        "rect": {"sizeDelta": [2048, 1152]},
        "components": [
            {"type": "Canvas", "sortingOrder": 31000, "renderMode": 1, "worldCamera": ref("Main Camera", "Camera"),
             "planeDistance": 1},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [2048, 1152], "matchWidthOrHeight": 0.5},
            {"type": "E_DebugPanel", "text": ref(INNER + "/Text", "Text"), "logButton": ref(INNER + "/logButton", "Button")},
        ],
        "children": [
            {"name": "Background",
             "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [420, 200],
                      "anchoredPosition": [-24, -24]},
             "components": [{"type": "Image", "sprite": {"texture": "art/menu/popup_panel.png", "border": [28, 28, 28, 28]},
                             "imageType": 1, "color": "#FFFFFFE6", "raycastTarget": True}],
             "children": [
                 {"name": "Text", "rect": {"sizeDelta": [360, 40], "anchoredPosition": [0, 50]},
                  "components": [{"type": "Text", "text": "", "fontSize": 30, "fontStyle": 1, "alignment": 4,
                                  "wrap": False, "color": "#5A3A1EFF", "raycastTarget": False}]},
                 {"template": "UiButton", "name": "logButton",
                  "rect": {"sizeDelta": [270, 58], "anchoredPosition": [0, -30]},
                  "overrides": [{"path": ".", "type": "Image", "color": "#8ECAE6FF"},
                                {"path": "Label", "type": "Text", "text": "Log"}]},
             ]},
        ],
    }


def update_base(doc):
    # Each edit parses the scene anew: the object is looked up again for the next.
    doc.upsert_component(doc.object_at(MECHANIC), {"type": "E_DebugManager"})
    doc.upsert_child(doc.object_at(MECHANIC), panel())


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
