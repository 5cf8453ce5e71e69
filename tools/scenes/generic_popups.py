#!/usr/bin/env python3
"""The generic popups' and the button blocker's objects for the base scene.

  tools/scenes/generic_popups.py [--check] FRAGMENT.json [FIXTURE.json]

FRAGMENT: the objects, where they go and the UI manager's fields that point at them, for
whoever edits data/scenes/base.json. FIXTURE: the same objects in a scene of their own (a UI
manager, the popup layer with its dim, the tutorial bubbles' layer) for the tests
(tests/fixtures/scenes/generic_popups.json). Written through json_splice; --check writes
nothing and exits 1 when a file would change.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

ROOT = "UICanvas/Popups"  # the popup layer; every reference below starts with it


def rect(anchor_min=None, anchor_max=None, size=None, pos=None, pivot=None):
    r = {}
    if anchor_min is not None: r["anchorMin"] = anchor_min
    if anchor_max is not None: r["anchorMax"] = anchor_max
    if size is not None: r["sizeDelta"] = size
    if pos is not None: r["anchoredPosition"] = pos
    if pivot is not None: r["pivot"] = pivot
    return r


FILL = rect([0, 0], [1, 1], [0, 0])


def fit(label):
    """A label at its size while it fits its rectangle; a long translation shrinks (bestFit),
    down to half that size."""
    comp = label["components"][0]
    comp["bestFit"] = True
    comp["minFontSize"] = comp["fontSize"] // 2
    return label


def button_label_size(height):
    """The largest size of a label across a button `height` high: a short word ("Play") fills
    its button, and a long translation shrinks (bestFit) to fit, down to half this size."""
    return height // 2


def fit_to_button(label, height):
    """The label's text sized for a button `height` high, shrinking to fit down to half."""
    comp = label["components"][0]
    comp.update({"fontSize": button_label_size(height), "bestFit": True, "minFontSize": button_label_size(height) // 2})
    return label


def text(name, key, size, r, color="#2B2B2BFF", active=True):
    o = {"name": name, "rect": r, "components": [
        {"type": "Text", "text": key, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}]}
    if not active: o["active"] = False
    return o


def image(name, r, color, active=True, raycast=False, sprite=None):
    comp = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite: comp.update({"sprite": {"texture": sprite, "border": [12, 12, 12, 12]}, "imageType": 1})
    o = {"name": name, "rect": r, "components": [comp]}
    if not active: o["active"] = False
    return o


def button(path, r, color, children, active=True):
    """A game button at path (its last part names it) that controllers select and press."""
    o = {"name": path.rsplit("/", 1)[-1], "rect": r, "components": [
        {"type": "Image", "color": color, "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}, "imageType": 1},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": {"ref": path, "component": "RectTransform"}, "DontRequireVisibility": True}],
        "children": children}
    if not active: o["active"] = False
    return o


def ref(path, component=None):
    j = {"ref": path}
    if component: j["component"] = component
    return j


def popup_canvas(name, components, children):
    return {"name": name, "rect": FILL,
            "components": [{"type": "Canvas", "sortingOrder": 0}] + components, "children": children}


def confirmation():
    p = ROOT + "/ConfirmationPopup"
    panel = p + "/Panel"
    answer = lambda n, label_name, label_key, icon_name, x, color: button(
        panel + "/" + n, rect(size=[360, 110], pos=[x, -190]), color,
        [fit_to_button(text(label_name, label_key, 40, rect(size=[300, 80]), "#FFFFFFFF"), 110),
         image(icon_name, rect(size=[48, 48]), "#FFFFFFFF", active=False)])
    children = [
        image("Panel", rect(size=[1200, 680]), "#F3EAD7FF", raycast=True, sprite="art/ui/panel.png"),
    ]
    panel_children = [
        text("titleText", "", 56, rect(size=[1080, 90], pos=[0, 240])),
        text("descriptionText", "", 40, rect(size=[1040, 280], pos=[0, 40])),
        answer("confirmButton", "okText", "ui_yes", "optionalYesImage", 220, "#3C8D4FFF"),
        answer("declineButton", "cancelText", "ui_no", "optionalNoImage", -220, "#A8433AFF"),
        button(panel + "/returnButton", rect(size=[360, 110], pos=[0, -190]), "#4A6FA5FF",
               [fit_to_button(text("returnText", "ui_back", 40, rect(size=[300, 80]), "#FFFFFFFF"), 110)], active=False),
        {"name": "cloudSaveButtonsParent", "active": False, "rect": rect(size=[900, 120], pos=[0, -60]), "children": [
            button(panel + "/cloudSaveButtonsParent/facebookButton", rect(size=[400, 110], pos=[-220, 0]), "#3B5998FF",
                   [text("facebookText", "Facebook", 40, rect(size=[360, 80]), "#FFFFFFFF")]),
            button(panel + "/cloudSaveButtonsParent/appleButton", rect(size=[400, 110], pos=[220, 0]), "#111111FF",
                   [text("appleText", "Apple", 40, rect(size=[360, 80]), "#FFFFFFFF")]),
        ]},
    ]
    children[0]["children"] = panel_children
    comp = {
        "type": "ConfirmationPopup",
        # Both answers also close it; the return button is the message-only and sign-in forms' way out.
        "closeButton": [ref(panel + "/confirmButton", "Root.Button"), ref(panel + "/declineButton", "Root.Button")],
        "_retrunBtn": ref(panel + "/returnButton", "Root.Button"),
        "titleText": ref(panel + "/titleText", "Text"),
        "descriptionText": ref(panel + "/descriptionText", "Text"),
        "okText": ref(panel + "/confirmButton/okText", "Text"),
        "cancelText": ref(panel + "/declineButton/cancelText", "Text"),
        "confirmButton": ref(panel + "/confirmButton", "Root.Button"),
        "declineButton": ref(panel + "/declineButton", "Root.Button"),
        "optionalYesImage": ref(panel + "/confirmButton/optionalYesImage", "Image"),
        "optionalNoImage": ref(panel + "/declineButton/optionalNoImage", "Image"),
        "cloudSaveButtonsParent": ref(panel + "/cloudSaveButtonsParent"),
        "facebookButton": ref(panel + "/cloudSaveButtonsParent/facebookButton", "Root.Button"),
        "appleButton": ref(panel + "/cloudSaveButtonsParent/appleButton", "Root.Button"),
        # "No" first: a controller user who presses at once does not answer yes by accident.
        "StartSlot": ref(panel + "/declineButton", "SelectableButton"),
    }
    return popup_canvas("ConfirmationPopup", [comp], children)


def click_to_continue(name, tutorial=False):
    p = ROOT + "/" + name
    comp = {"type": "ContinuePopup", "showPopupDim": False, "pauseGame": False,
            "_text": ref(p + "/ContinueText", "Text"), "_switchContinueGO": ref(p + "/ContinueSwitch")}
    if tutorial:
        # A tutorial moves this popup to its bubble and takes the click with the button blocker:
        # only the line under the bubble, no tap area of its own.
        children = [
            text("ContinueText", "ui_tap_to_continue", 40, rect([0.5, 0.5], [0.5, 0.5], [900, 80], [0, -150]), "#FFFFFFFF", active=False),
            {"name": "ContinueSwitch", "rect": FILL},
        ]
        return popup_canvas(name, [comp], children)
    children = [
        image("TapArea", FILL, "#00000001", raycast=True),
        text("ContinueText", "ui_tap_to_continue", 44, rect([0.5, 0], [0.5, 0], [1400, 90], [0, 120]), "#FFFFFFFF", active=False),
        {"name": "ContinueSwitch", "rect": FILL},
    ]
    return popup_canvas(name, [comp, {"type": "Button"}], children)


def code():
    p = ROOT + "/CodePopup"
    panel = p + "/Panel"
    comp = {"type": "CodePopup",
            "closeButton": [ref(panel + "/cancelButton", "Root.Button")],
            "headerText": ref(panel + "/headerText", "Text"), "messageText": ref(panel + "/messageText", "Text"),
            "inputField": ref(panel + "/inputField", "InputField"),
            "confirmButton": ref(panel + "/confirmButton", "Root.Button"), "cancelButton": ref(panel + "/cancelButton", "Root.Button"),
            "StartSlot": ref(panel + "/confirmButton", "SelectableButton")}
    field = {"name": "inputField", "rect": rect(size=[700, 100], pos=[0, -20]), "components": [
        {"type": "Image", "color": "#FFFFFFFF", "raycastTarget": True},
        {"type": "InputField", "textComponent": ref(panel + "/inputField/inputText", "Text")}],
        "children": [text("inputText", "", 44, rect([0, 0], [1, 1], [-30, 0]))]}
    panel_children = [
        text("headerText", "", 52, rect(size=[900, 90], pos=[0, 210])),
        text("messageText", "", 38, rect(size=[900, 160], pos=[0, 100])),
        field,
        button(panel + "/confirmButton", rect(size=[320, 100], pos=[180, -190]), "#3C8D4FFF",
               [text("confirmText", "ui_ok", 40, rect(size=[280, 80]), "#FFFFFFFF")]),
        button(panel + "/cancelButton", rect(size=[320, 100], pos=[-180, -190]), "#A8433AFF",
               [text("cancelText", "ui_cancel", 40, rect(size=[280, 80]), "#FFFFFFFF")]),
    ]
    panelObject = image("Panel", rect(size=[1000, 620]), "#F3EAD7FF", raycast=True, sprite="art/ui/panel.png")
    panelObject["children"] = panel_children
    return popup_canvas("CodePopup", [comp], [panelObject])


def blocker():
    # Invisible and over everything of the popup layer; the tutorials show it.
    return {"name": "ButtonBlocker", "active": False, "rect": FILL, "components": [{"type": "ROOT_ButtonBlocker"}],
            "children": [{"name": "Blocker", "rect": FILL, "components": [
                {"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "Button", "transition": 0}]}]}


def fixture(fragment):
    manager = {"type": "ROOT_UIManager", "popupDim": ref(ROOT + "/PopupDim"),
               "UITutorialBubbleCanvas": ref("UICanvas/Overlay/UITutorialBubbleCanvas"),
               "buttonsAboveButtonBlockerParent": ref("UICanvas/Overlay/AboveBlocker")}
    manager.update(fragment["ROOT_UIManager"])
    popups = {"name": "Popups", "rect": FILL,
              "children": [{"name": "PopupDim", "active": False, "rect": FILL,
                            "components": [{"type": "Image", "color": "#00000099"}]}] + fragment["objects"]}
    overlay = {"name": "Overlay", "rect": FILL, "children": [
        {"name": "UITutorialBubbleCanvas", "rect": FILL}, {"name": "AboveBlocker", "rect": FILL}]}
    return {"objects": [
        {"name": "MainManager", "components": [{"type": "ROOT_EventManager"}, manager]},
        {"name": "UICanvas", "rect": {"sizeDelta": [2048, 1152]}, "components": [{"type": "Canvas"}],
         "children": [popups, overlay]},
    ]}


def main(argv):
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    fragment = {
        "what": "generic popups and the button blocker for data/scenes/base.json",
        "parent": ROOT,
        "note": ("Objects go, in this order, under the popup layer (paths in refs assume " + ROOT + "; change the prefix if "
                 "the layer is elsewhere). ButtonBlocker goes last so it covers the popups. The UI manager's fields below "
                 "point at them; buttonsAboveButtonBlockerParent is the UI manager's own marker object (its parent's "
                 "children stay clickable above the blocker)."),
        "objects": [confirmation(), click_to_continue("ClickToContinuePopup"), click_to_continue("ClickToContinueTutorialPopup", tutorial=True),
                    code(), blocker()],
        "ROOT_UIManager": {
            "confirmationPopup": ref(ROOT + "/ConfirmationPopup", "ConfirmationPopup"),
            "clickToContinuePopup": ref(ROOT + "/ClickToContinuePopup", "ContinuePopup"),
            "clickToContinueTutorialPopup": ref(ROOT + "/ClickToContinueTutorialPopup", "ContinuePopup"),
            "codePopup": ref(ROOT + "/CodePopup", "CodePopup"),
            "buttonBlocker": ref(ROOT + "/ButtonBlocker", "ROOT_ButtonBlocker"),
        },
    }
    outputs = [(paths[0], fragment)] + [(path, fixture(fragment)) for path in paths[1:2]]
    return json_splice.finish([path for path, value in outputs if json_splice.write(path, value, check)], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
