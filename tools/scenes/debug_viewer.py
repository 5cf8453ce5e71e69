"""The developers' animation viewer, one part of the debug tools' canvas in the base scene
(tools/scenes/debug_tools.py places it and points the debug component's "animationViewer" at
it). The viewer hides itself when it wakes; the debug tools show it (key V, the level panel's
button). Its top bar picks an actor
(the drop-down is filled from the actor templates in data/resources/Actors) and a skeleton, adds
a strip, filters by animation name, clears, moves to another display and closes. The strip and
the preview are inactive templates beside the strips, copied by the viewer.
"""

ROOT = "DebugTools"
VIEWER = ROOT + "/AnimationViewer"
BAR = VIEWER + "/TopBar"
TEMPLATES = VIEWER + "/Templates"
STRIP = TEMPLATES + "/StripTemplate"
SLOT = TEMPLATES + "/SlotTemplate"
# The skeleton drop-down's index is the skeleton type the viewer shows.
SKELETONS = ["S (front)", "E (side)", "N (back)", "Sit", "Boat"]
# The UI layer the cameras leave out: the previews' skeletons show only through their graphic.
UI_ONLY_LAYER = 31
PANEL = {"texture": "art/menu/popup_panel.png", "border": [28, 28, 28, 28]}
FIELD = {"texture": "art/ui/button.png", "border": [16, 16, 16, 16]}


def ref(path, comp):
    return {"ref": path, "component": comp}


def label(name, value, size=26, color="#FFF4D6FF", rect=None, alignment=4):
    return {"name": name, "rect": rect or {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Text", "text": value, "fontSize": size, "fontStyle": 1, "alignment": alignment,
                            "wrap": False, "color": color, "raycastTarget": False}]}


def plain_button(path, name, caption, color, width, height=64, kind="Button", size=28):
    """A button written out whole (the game's button where it must report being held)."""
    return {"name": name, "rect": {"sizeDelta": [width, height]},
            "components": [{"type": "Image", "sprite": FIELD, "imageType": 1, "color": color},
                           {"type": kind, "targetGraphic": ref(path + "/" + name, "Image"),
                            "highlightedColor": [0.9, 0.9, 0.9, 1], "pressedColor": [0.7, 0.7, 0.7, 1]},
                           {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": height}],
            "children": [label("Label", caption, size, "#202020FF")]}


def dropdown(path, name, options, width):
    me = path + "/" + name
    return {"name": name, "rect": {"sizeDelta": [width, 64]},
            "components": [{"type": "Image", "sprite": FIELD, "imageType": 1, "color": "#FFFFFFFF"},
                           {"type": "Dropdown", "options": options, "value": 0,
                            "captionText": ref(me + "/Label", "Text"), "template": ref(me + "/Template", "RectTransform")},
                           {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": 64}],
            "children": [
                label("Label", options[0] if options else "", 26, "#202020FF",
                      {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0]}, 3),
                {"name": "Template", "active": False,
                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 260]},
                 "components": [{"type": "Image", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]},
                                 "imageType": 1, "color": "#FFFFFFFF"}],
                 "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                               "components": [{"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": True,
                                               "childControlHeight": True, "childForceExpandHeight": False}],
                               "children": [{"name": "Item", "rect": {"sizeDelta": [0, 48]},
                                             "components": [{"type": "LayoutElement", "preferredHeight": 48},
                                                            {"type": "Image", "color": "#E8E8E8FF"},
                                                            {"type": "Toggle", "isOn": False}],
                                             "children": [label("Item Label", "Option", 24, "#202020FF",
                                                                {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                 "sizeDelta": [-20, 0]}, 3)]}]}]}]}


def filter_field(path, name, width):
    me = path + "/" + name
    inner = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, -10]}
    return {"name": name, "rect": {"sizeDelta": [width, 64]},
            "components": [{"type": "Image", "sprite": FIELD, "imageType": 1, "color": "#FFFFFFFF"},
                           {"type": "InputField", "characterLimit": 40, "textComponent": ref(me + "/Text", "Text"),
                            "placeholder": ref(me + "/Placeholder", "Text")},
                           {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": 64}],
            "children": [
                {"name": "Text", "rect": inner,
                 "components": [{"type": "Text", "text": "", "fontSize": 26, "alignment": 3, "color": "#202020FF",
                                 "raycastTarget": False, "wrap": False}]},
                {"name": "Placeholder", "rect": inner,
                 "components": [{"type": "Text", "text": "Filter animations...", "fontSize": 26, "alignment": 3,
                                 "color": "#909090FF", "raycastTarget": False, "fontStyle": 2, "wrap": False}]}]}


def top_bar():
    return {"name": "TopBar",
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-48, 88],
                     "anchoredPosition": [0, -20]},
            "components": [{"type": "Image", "sprite": PANEL, "imageType": 1, "color": "#3A2A1EF2", "raycastTarget": True},
                           {"type": "HorizontalLayoutGroup", "spacing": 14, "padding": [16, 16, 12, 12],
                            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                            "childForceExpandHeight": False, "childAlignment": 3}],
            "children": [
                dropdown(BAR, "actorDropdown", [], 260),
                dropdown(BAR, "skeletonDropdown", SKELETONS, 220),
                plain_button(BAR, "populateButton", "Add strip", "#7FD37AFF", 200),
                filter_field(BAR, "animationFilter", 340),
                plain_button(BAR, "clearButton", "Clear", "#F2C14EFF", 150),
                plain_button(BAR, "changeScreenButton", "Other screen", "#8ECAE6FF", 220),
                plain_button(BAR, "closeButton", "Close", "#E76F51FF", 150),
            ]}


def strip_template():
    arrows = {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1]}
    # The buttons have a row of their own above the previews.
    return {"name": "StripTemplate", "active": False, "rect": {"sizeDelta": [1952, 350]},
            "components": [{"type": "Image", "sprite": PANEL, "imageType": 1, "color": "#FFFFFFE6", "raycastTarget": True},
                           {"type": "RectMask"},
                           {"type": "ScrollRect", "content": ref(STRIP + "/Content", "RectTransform"), "horizontal": True,
                            "vertical": False, "movementType": 2},
                           {"type": "AnimationViewerList", "contentTransform": ref(STRIP + "/Content", "RectTransform"),
                            "closeButton": ref(STRIP + "/closeButton", "Root.Button"),
                            "forwardButton": ref(STRIP + "/forwardButton", "Root.Button"),
                            "rewindButton": ref(STRIP + "/rewindButton", "Root.Button")},
                           {"type": "LayoutElement", "preferredHeight": 350, "flexibleWidth": 1}],
            "children": [
                # The first child holds the previews.
                {"name": "Content",
                 "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0], "sizeDelta": [0, -76],
                          "anchoredPosition": [12, 8]},
                 "components": [{"type": "HorizontalLayoutGroup", "spacing": 10, "childControlWidth": False,
                                 "childControlHeight": False, "childForceExpandWidth": False,
                                 "childForceExpandHeight": False, "childAlignment": 3},
                                {"type": "ContentSizeFitter", "horizontalFit": 2}]},
                dict(plain_button(STRIP, "rewindButton", "<", "#F2C14EFF", 56, 56, "Root.Button", 30),
                     rect=dict(arrows, sizeDelta=[56, 56], anchoredPosition=[-140, -8])),
                dict(plain_button(STRIP, "forwardButton", ">", "#F2C14EFF", 56, 56, "Root.Button", 30),
                     rect=dict(arrows, sizeDelta=[56, 56], anchoredPosition=[-76, -8])),
                dict(plain_button(STRIP, "closeButton", "X", "#E76F51FF", 56, 56, "Root.Button", 30),
                     rect=dict(arrows, sizeDelta=[56, 56], anchoredPosition=[-12, -8])),
            ]}


def slot_template():
    return {"name": "SlotTemplate", "active": False, "layer": UI_ONLY_LAYER, "rect": {"sizeDelta": [230, 270]},
            "components": [{"type": "SkeletonAnimation", "unscaledTime": True, "showLabel": False},
                           {"type": "SkeletonPoseGraphic", "raycastTarget": False, "wholeSkeleton": True, "margin": 0.12},
                           {"type": "AnimationViewerSlot", "skeletonGraphic": ref(SLOT, "SkeletonAnimation"),
                            "animationName": ref(SLOT + "/AnimationName", "Text"),
                            "copyButton": ref(SLOT + "/copyButton", "Button")}],
            "children": [
                label("AnimationName", "", 22, "#3A2414FF",
                      {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-8, 32],
                       "anchoredPosition": [0, 4]}),
                dict(plain_button(SLOT, "copyButton", "Copy", "#8ECAE6FF", 90, 40, "Button", 22),
                     rect={"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [90, 40],
                           "anchoredPosition": [-4, -4]}),
            ]}


def viewer():
    """The viewer, a child of the debug tools' canvas (ROOT)."""
    return {
        "name": "AnimationViewer",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [
            {"type": "Image", "color": "#1E2430EE", "raycastTarget": True},
            {"type": "AnimationViewer",
             "stripTemplate": {"ref": STRIP},
             "slotTemplate": {"ref": SLOT},
             "populateButton": ref(BAR + "/populateButton", "Button"),
             "clearButton": ref(BAR + "/clearButton", "Button"),
             "changeScreenButton": ref(BAR + "/changeScreenButton", "Button"),
             "closeButton": ref(BAR + "/closeButton", "Button"),
             "horizontalListParent": {"ref": VIEWER + "/Strips"},
             "animationFilter": ref(BAR + "/animationFilter", "InputField"),
             "skeletonDropdown": ref(BAR + "/skeletonDropdown", "Dropdown"),
             "actorDropdown": ref(BAR + "/actorDropdown", "Dropdown")},
        ],
        "children": [
            top_bar(),
            {"name": "Strips",
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-48, -148],
                      "anchoredPosition": [0, -128]},
             # Strips as wide as the screen leaves them (a 4:3 screen is narrower than the reference).
             "components": [{"type": "VerticalLayoutGroup", "spacing": 12, "childControlWidth": True,
                             "childControlHeight": False, "childForceExpandWidth": True,
                             "childForceExpandHeight": False, "childAlignment": 1}]},
            {"name": "Templates", "children": [strip_template(), slot_template()]},
        ],
    }


# The debug component's field that points at the viewer.
FIELDS = [("animationViewer", ref(VIEWER, "AnimationViewer"))]
