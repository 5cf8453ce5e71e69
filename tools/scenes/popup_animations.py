#!/usr/bin/env python3
"""Gives every popup of the base scene that has no animator of its own the shared open and close
animation (animation/popup.controller.json: "InState" scales it in, "OutState" out, and the
clips' ends tell the popup its opening or closing is over), on unscaled time so a popup that
paused the game still closes.

    popup_animations.py [--check] [DATA_DIR]

Runs after the generators that write the popups: it only adds the animator beside a popup's
canvas and leaves every other byte of the scene as it is. Generators whose output is checked on
its own (the settings and collectibles popups) write the same ANIMATOR themselves.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import json_splice  # noqa: E402

POPUPS = "UICanvas/Popups"
ANIMATOR = {"type": "Animator", "controller": "popup", "updateMode": "unscaledTime"}
# The settings popup plays its own stages (half open, fully open): settings.py gives it its animator.
OWN_ANIMATION = {"SettingsPopup"}


def is_popup(obj):
    types = [c.get("type", "") for c in obj.get("components", [])]
    return "Canvas" in types and any(t.endswith("Popup") for t in types)


def add_animators(doc):
    done = set()
    while True:
        popups = doc.object_at(POPUPS)
        todo = None
        for child in popups.members["children"][1].elements:
            value = child.value
            name = value.get("name")
            if name in done or name in OWN_ANIMATION or not is_popup(value):
                continue
            done.add(name)
            if any(c.get("type") == "Animator" for c in value["components"]):
                continue
            todo = child
            break
        if todo is None:
            return
        # Beside the canvas, so the popup finds both when it is created.
        doc.upsert_element(todo.members["components"][1], ANIMATOR, "type", after="Canvas")


def main(argv):
    """--check writes nothing and fails when the scene differs from what this script makes."""
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    changed = [path] if json_splice.update(path, add_animators, check) else []
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
