"""The level debug panel (key T, the control panel's timeline tab) and the timeline panel inside
it, for tools/scenes/debug_tools.py: every button, text and field is named by its field, so
scripts reach them by that name. Both start hidden; the tools show them only in debug mode."""

WIDTH = 760
ROW_HEIGHT = 60

# The level panel's buttons, in rows, top to bottom.
LEVEL_ROWS = [
    ["startIntroButton", "startGameplayButton", "startOutroButton"],
    ["completeLevelButton", "restartLevelButton", "skipToNextLevelButton"],
    ["playPauseButton", "continueAfterRestartButton", "gridButton"],
    ["toggleFrameButton", "toggleAspectCommonFrameButton", "toggleAnimationViewerButton"],
]
TIMELINE_ROWS = [
    ["reloadLineButton", "reloadLineDec3Button", "undoToBeginButton"],
    ["undo3LinesButton", "undoLineButton", "skipLineButton"],
    ["skip3LinesButton", "skipToEndButton"],
]


def _row(h, path, index, names):
    name = "Row" + str(index)
    return {"name": name, "rect": h.rect(size=[WIDTH - 40, ROW_HEIGHT]), "components": [
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": True, "childControlHeight": True,
         "childForceExpandWidth": True, "childForceExpandHeight": True}],
        "children": [h.button(path + "/" + name + "/" + n, n) for n in names]}


def _column(h, name, children, size):
    return {"name": name, "rect": h.rect(size=size), "components": [
        {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": children}


def _refs(h, path, rows, component="Root.Button"):
    return {n: h.ref(path + "/Row" + str(i) + "/" + n, component) for i, names in enumerate(rows) for n in names}


def timeline_panel(h, path):
    texts = [h.label(n, "", 24) | {"rect": h.rect(size=[WIDTH - 40, 36])} for n in ("timelineLabel", "lineText", "commentText")]
    rows = [_row(h, path, i, names) for i, names in enumerate(TIMELINE_ROWS)]
    fields = {"type": "ROOT_TimelineDebugPanel", **{n: h.ref(path + "/" + n, "Text") for n in ("lineText", "commentText", "timelineLabel")},
              **_refs(h, path, TIMELINE_ROWS)}
    # The level panel spaces the columns under it 20 apart at start-up; the height holds its
    # three texts and three rows at that spacing.
    return {"name": "TimelinePanel", "active": False, "rect": h.rect(size=[WIDTH - 40, 410]), "components": [
        {"type": "Image", "color": "#303840E0", "raycastTarget": True},
        {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
         "padding": [10, 10, 10, 10]}, fields], "children": texts + rows}


def level_panel(h):
    """The level panel object under the tools' canvas at h.root + "/LevelPanel"."""
    path = h.root + "/LevelPanel"
    buttons = path + "/Buttons"
    rows = [_row(h, buttons, i, names) for i, names in enumerate(LEVEL_ROWS)]
    target = _column(h, "Target", [h.field(path + "/Target/targetLevelText", "targetLevelText"),
                                   h.button(path + "/Target/targetLevelButton", "targetLevelButton")], [WIDTH - 40, 2 * ROW_HEIGHT + 20])
    # The panel lays its buttons out at start-up with these: rows of ROW_HEIGHT, 20 apart.
    fields = {"type": "ROOT_LevelDebugPanel", "mobileBuildSpacing": 20, "mobileBuildPanelHeight": ROW_HEIGHT,
              "contentID": h.ref(path + "/contentID", "Text"),
              **_refs(h, buttons, LEVEL_ROWS),
              "playPauseText": h.ref(buttons + "/Row2/playPauseButton/button_text", "Text"),
              "playText": "Play", "pauseText": "Pause", "playColor": "#2E8B57FF", "pauseColor": "#B8860BFF",
              "targetLevelText": h.ref(path + "/Target/targetLevelText", "InputField"),
              "targetLevelButton": h.ref(path + "/Target/targetLevelButton", "Root.Button"),
              "timelineControl": h.ref(path + "/TimelinePanel", "ROOT_TimelineDebugPanel"),
              "buttonsPanel": h.ref(buttons, "RectTransform")}
    return {"name": "LevelPanel", "active": False, "rect": h.rect([1, 0], [1, 1], [WIDTH, -40], [-WIDTH / 2 - 20, 0]),
            "components": [{"type": "Image", "color": "#202830E0", "raycastTarget": True},
                           {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": 1, "childControlWidth": False,
                            "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                            "padding": [20, 20, 10, 10]}, fields],
            "children": [h.label("contentID", "", 28) | {"rect": h.rect(size=[WIDTH - 40, 40])},
                         _column(h, "Buttons", rows, [WIDTH - 40, len(LEVEL_ROWS) * (ROW_HEIGHT + 20)]),
                         target, timeline_panel(h, path + "/TimelinePanel")]}
