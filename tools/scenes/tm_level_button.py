#!/usr/bin/env python3
"""Writes the time-management level button, the template the navigation bar copies for each
café level: number, three stars and a row of two bonuses (critter, crown).

  tools/scenes/tm_level_button.py [--check] [DATA_DIR]

data/templates/TM_LevelButton.json. The navigation bar's generator hangs it under Mechanic_TM.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from generic_popups import ref  # noqa: E402
ART = "art/ui/navbar/"
VISUAL = "Visual"


def at(size, pos=None):
    r = {"sizeDelta": list(size)}
    if pos is not None:
        r["anchoredPosition"] = list(pos)
    return r


def picture(name, texture, size, pos, raycast=False, active=True):
    image = {"type": "Root.Image", "sprite": {"texture": ART + texture}}
    if not raycast:
        image["raycastTarget"] = False
    o = {"name": name, "rect": at(size, pos), "components": [image]}
    if not active:
        o["active"] = False
    return o


def award_icon(row, name, size, pos, slot_texture):
    path = f"{VISUAL}/{row}/{name}"
    return {"name": name, "rect": at([size, size], pos),
            "components": [{"type": "CanvasGroup"},
                           {"type": "AwardIcon", "_iconImage": ref(path + "/Icon", "Root.Image"),
                            "_canvasGroup": ref(path, "CanvasGroup")}],
            "children": [{"name": "Slot", "rect": at([size, size]),
                          "components": [{"type": "SkinableImage", "sprite": {"texture": ART + slot_texture},
                                          "raycastTarget": False}]},
                         {"name": "Icon", "active": False, "rect": at([size, size]),
                          "components": [{"type": "Root.Image", "raycastTarget": False}]}]}


# The 150 x 200 box stacks the plate, the stars under its rim and the bonus row under them,
# each clear of the next and all inside the box, so the button holds at every scale the bar
# gives it (tools/scenes/test_level_buttons.py).
BOX = (150, 200)
PLATE, PLATE_Y = 120, 32
STARS = [("Star1", 36, (-40, -2)), ("Star2", 40, (0, 0)), ("Star3", 36, (40, -2))]
STARS_AT = (0, -49)
BONUS = 30
BONUSES = [("Critter", (-20, 0), "critter_slot.png"), ("Crown", (20, 0), "diamond_slot.png")]
BONUSES_AT = (0, -85)


def level_button():
    stars = f"{VISUAL}/Stars"
    bonuses = f"{VISUAL}/bonuses"
    return {
        "name": "TM_LevelButton", "rect": at(BOX),
        "components": [
            {"type": "LayoutElement", "preferredWidth": BOX[0], "preferredHeight": BOX[1]},
            {"type": "SkinableButton", "skinType": 20, "transition": 0,
             "targetGraphic": ref(VISUAL + "/Background", "Root.Image"), "background": ref(VISUAL + "/Background", "Root.Image"),
             "frame": ref(VISUAL + "/Frame", "Root.Image"), "shadow": ref(VISUAL + "/Shadow", "Root.Image"),
             "selectionFrame": ref(VISUAL + "/SelectionFrame", "Root.Image"), "text": ref(VISUAL + "/Number", "Root.Text")},
            {"type": "Animator", "controller": "tm_level_button"},
            {"type": "TM_LevelButton", "_button": ref(".", "SkinableButton"), "_animator": ref(".", "Animator"),
             "levelNumberLabel": ref(VISUAL + "/Number", "Root.Text"), "_layoutElement": ref(".", "LayoutElement"),
             "_stars": [ref(f"{stars}/{name}", "AwardIcon") for name, _, _ in STARS],
             "_starsBackgrounds": [ref(f"{stars}/{name}/Slot", "SkinableImage") for name, _, _ in STARS],
             "_critterIcon": ref(bonuses + "/Critter", "AwardIcon"), "_objectiveIcon": ref(bonuses + "/Crown", "AwardIcon"),
             "_critterBackground": ref(bonuses + "/Critter/Slot", "SkinableImage"),
             "_objectiveBackground": ref(bonuses + "/Crown/Slot", "SkinableImage")},
            {"type": "SelectableButton", "FrameTargetRect": {"ref_index": [], "component": "RectTransform"},
             "DontRequireVisibility": True}],
        # The bar narrows the button's slot with its scale (a locked or a large pack's button
        # scales down), so a picture stretched over the button would shrink twice while its
        # fixed-size stars shrink once and reach past its sides: the picture keeps the box's size.
        "children": [{"name": "Visual", "rect": at(BOX), "children": [
            picture("Shadow", "level_shadow.png", [PLATE + 4, PLATE + 4], [0, PLATE_Y - 6]),
            picture("Background", "level_unlocked.png", [PLATE, PLATE], [0, PLATE_Y], raycast=True),
            picture("Frame", "level_frame.png", [PLATE, PLATE], [0, PLATE_Y]),
            picture("SelectionFrame", "level_selection.png", [PLATE + 16, PLATE + 16], [0, PLATE_Y], active=False),
            {"name": "Number", "rect": at([PLATE - 8, 80], [0, PLATE_Y + 4]),
             "components": [{"type": "Root.Text", "text": "1", "fontSize": 54, "alignment": 4, "color": "#FFFFFFFF",
                             "raycastTarget": False}]},
            {"name": "Stars", "rect": at([132, 40], STARS_AT),
             "children": [award_icon("Stars", name, size, pos, "star_slot.png") for name, size, pos in STARS]},
            {"name": "bonuses", "rect": at([80, BONUS], BONUSES_AT),
             "children": [award_icon("bonuses", name, BONUS, pos, slot) for name, pos, slot in BONUSES]},
        ]}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "templates", "TM_LevelButton.json")
    return json_splice.finish([path] if json_splice.write(path, level_button(), check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
