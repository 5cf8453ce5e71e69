#!/usr/bin/env python3
"""The tutorial engine's objects on the UI canvas of data/scenes/base.json: the spotlight, the
search light, the placeholder target of show-object tutorials and the speaker point that
tutorial bubbles speak from (the Tutorials sheet names it "TutorialPoint" in #bubbleSpeakerId).

  tools/scenes/tutorial.py [--check] [DATA_DIR]

Upserts by name through json_splice: each object is replaced where it stands (or put before
the reward templates the first time); every other byte of the file stays as it was, so running
it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import rect  # noqa: E402
import json_splice  # noqa: E402

CANVAS = "UICanvas"
FILL = rect([0, 0], [1, 1], [0, 0])


def objects():
    return [
        {"name": "TutorialSpotLight", "active": False, "rect": FILL,
         "components": [{"type": "Image", "color": "#00000055", "raycastTarget": False}]},
        {"name": "TutorialSearchLight", "active": False, "rect": rect([0.5, 0.5], [0.5, 0.5], [300, 300]),
         "components": [{"type": "Image", "color": "#FFE06655", "raycastTarget": False}]},
        {"name": "TutorialDummy", "rect": {"sizeDelta": [0, 0]}},
        # A bubble speaker: the sheet's bubbles are found by this object's name, and speak from
        # above the bottom centre of the screen, clear of the HUD's bottom row.
        {"name": "TutorialPoint", "rect": rect([0.5, 0], [0.5, 0], [10, 10], [0, 260]),
         "components": [{"type": "TutorialPoint"}]},
    ]


def update_base(doc):
    for obj in objects():
        doc.upsert_child(doc.object_at(CANVAS), obj, before="RewardTemplates")


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
