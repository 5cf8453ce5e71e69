#!/usr/bin/env python3
"""The language popup's way out in data/scenes/base.json.

  tools/scenes/language_popup.py [--check] [BASE.json]

Upserts, by name, the close button in the corner of the language popup's panel and lists it
as the popup's close button, so a mouse or touch player can leave the list as the back key
does. Every other object and field is left alone; running it twice changes nothing. --check
writes nothing and exits 1 when the file is not what this script makes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import rect, ref  # noqa: E402
import json_splice  # noqa: E402
from settings import CLOSE, skin_button  # noqa: E402

POPUP = "UICanvas/Popups/LanguagePopup"
PANEL = POPUP + "/Panel"
CLOSE_BUTTON = PANEL + "/CloseButton"


def close_button():
    # The panel is 900 x 1000: the cross sits in its top right corner, clear of the title.
    return skin_button(CLOSE_BUTTON, rect([1, 1], [1, 1], [84, 84], [-56, -56]), CLOSE, None)


def update_base(doc):
    doc.upsert_child(doc.object_at(PANEL), close_button(), after="Title")
    doc.set_member(doc.component(doc.object_at(POPUP), "LanguagePopup"), "closeButton",
                   [ref(CLOSE_BUTTON, "SkinableButton")])


def main(args):
    check = "--check" in args
    paths = [a for a in args if a != "--check"]
    base = paths[0] if paths else os.path.join(REPO, "data", "scenes", "base.json")
    changed = [base] if json_splice.update(base, update_base, check) else []
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
