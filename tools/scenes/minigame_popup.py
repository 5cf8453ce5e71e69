#!/usr/bin/env python3
"""The frame every minigame of a level plays in, and what finds the minigames, in
data/scenes/base.json:
- the popup "MinigamePopup1024x768" under UICanvas/Popups (before the button blocker): a
  1024 x 768 frame with its star row, the star timer's bar, the close button and the hint
  button; its middle is open, as the popup camera draws the minigame there: the popup's first
  child "Picture" is that opening, which the camera's viewport follows on any screen and
  through which a pointer reaches the minigame;
- the root object "MinigamePopupCamera": a camera over the canvas's middle 1024 x 768, drawn
  after the main camera, switched on only while the popup is open;
- the minigame registry "MinigameManager", which collects a level's minigames by name;
- the UI manager's and the camera manager's fields that point at the popup and its camera.

  tools/scenes/minigame_popup.py [DATA_DIR] [--check]

Upserted through json_splice, every other byte staying as it was. Running it twice changes
nothing; --check writes nothing and fails when the file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import rect, ref  # noqa: E402
import json_splice  # noqa: E402

POPUPS = "UICanvas/Popups"
NAME = "MinigamePopup1024x768"
POPUP = POPUPS + "/" + NAME
CAMERA = "MinigamePopupCamera"
CANVAS = (2048, 1152)  # the UI canvas's reference size
SIZE = (1024, 768)
BORDER = 28
# The minigames' look-at scenes frame them with this half height: 768 pixels over 7.68 units.
CAMERA_SIZE = 3.84
ART = "art/ui/"
WHITE = "#FFFFFFFF"
FRAME = "#F3EAD7FF"


def image(name, r, texture=None, color=WHITE, sliced=None, raycast=False, extra=()):
    comp = {"type": "Image", "color": color, "raycastTarget": raycast}
    if texture:
        comp["sprite"] = {"texture": texture}
        if sliced:
            comp["sprite"]["border"] = [sliced] * 4
            comp["imageType"] = 1
    return {"name": name, "rect": r, "components": [comp, *extra]}


def picture():
    # No graphic: the popup camera draws here. It comes first, as the pointer and the camera
    # read the popup's first child.
    return {"name": "Picture", "rect": rect(size=list(SIZE), pos=[0, 0]), "components": []}


def frame():
    # Four bars round the open middle.
    w, h = SIZE
    half_w, half_h = w / 2, h / 2
    bars = [("Top", [w + 2 * BORDER, BORDER], [0, half_h + BORDER / 2]),
            ("Bottom", [w + 2 * BORDER, BORDER], [0, -half_h - BORDER / 2]),
            ("Left", [BORDER, h], [-half_w - BORDER / 2, 0]),
            ("Right", [BORDER, h], [half_w + BORDER / 2, 0])]
    return [image("Frame" + side, rect(size=size, pos=pos), color=FRAME) for side, size, pos in bars]


def star(n):
    x = -90 + 90 * (n - 1)
    return image("Star%d" % n, rect(size=[72, 72], pos=[x, SIZE[1] / 2 + 90]), ART + "achievements/star_on.png")


def button(name, texture, r, children=()):
    o = image(name, r, texture, raycast=True, extra=[{"type": "Root.Button"}])
    if children:
        o["children"] = list(children)
    return o


def popup():
    w, h = SIZE
    bar_path = POPUP + "/Progress"
    bar = image("Progress", rect(size=[w - 200, 30], pos=[0, -h / 2 - 90]), ART + "achievements/progress_track.png",
                sliced=13, extra=[{"type": "Slider", "interactable": False, "value": 1,
                                   "fillRect": ref(bar_path + "/Fill", "RectTransform")}])
    bar["children"] = [image("Fill", rect([0, 0], [1, 1], [0, 0]), ART + "achievements/progress_fill.png", sliced=13)]
    close = button("CloseButton", ART + "achievements/close_button.png", rect(size=[90, 90], pos=[w / 2 + 90, h / 2 + 40]))
    hint = button("HintButton", ART + "button.png", rect(size=[90, 90], pos=[-w / 2 - 90, h / 2 + 40]), [
        {"name": "Label", "rect": rect([0, 0], [1, 1], [0, 0]), "components": [
            {"type": "Text", "text": "?", "fontSize": 56, "alignment": 4, "color": "#3A2C28FF", "raycastTarget": False}]}])
    comp = {"type": "MinigamePopup",
            "frameObjects": [ref(POPUP + "/Frame" + side, "Image") for side in ("Top", "Bottom", "Left", "Right")],
            "starsObjects": [ref(POPUP + "/Star%d" % n) for n in (1, 2, 3)] + [ref(bar_path)],
            "star1Image": ref(POPUP + "/Star1", "Image"), "star2Image": ref(POPUP + "/Star2", "Image"),
            "star3Image": ref(POPUP + "/Star3", "Image"),
            "progressSlider": ref(bar_path, "Slider"),
            "HintButton": ref(POPUP + "/HintButton", "Root.Button"),
            "closeButton": [ref(POPUP + "/CloseButton", "Root.Button")],
            # The level is paused by whoever launches the run; the minigame itself is ticked.
            "pauseGame": False, "showPopupDim": False}
    return {"name": NAME, "active": False, "rect": rect([0, 0], [1, 1], [0, 0]), "components": [
        {"type": "Canvas", "sortingOrder": 0}, comp],
        "children": [picture(), *frame(), star(1), star(2), star(3), bar, close, hint]}


def camera():
    cw, ch = CANVAS
    w, h = SIZE
    viewport = [(1 - w / cw) / 2, (1 - h / ch) / 2, w / cw, h / ch]
    return {"name": CAMERA, "active": False, "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "orthographicSize": CAMERA_SIZE, "depth": 5, "viewport": viewport,
         "backgroundColor": "#2A3442FF"}]}


def update_base(doc):
    doc.upsert_child(doc.object_at(POPUPS), popup(), before="ButtonBlocker")
    doc.upsert_object(camera(), after="Main Camera")
    doc.upsert_object({"name": "MinigameManager", "components": [{"type": "ROOT_MinigameManager"}]}, after="MainManager")
    ui = doc.component(doc.object_at("MainManager"), "ROOT_UIManager")
    doc.set_member(ui, "minigamePopup1024x768", ref(POPUP, "MinigamePopup"))
    cameras = doc.component(doc.object_at("Cameras"), "ROOT_CameraManager")
    doc.set_member(cameras, "minigamePopupCamera1024x768", ref(CAMERA, "Camera"))


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
