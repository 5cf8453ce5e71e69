"""The reload buttons of the debug text screen (DebugTools/DebugScreen), which lists a
script's errors: "Reload level" reloads the running script where it stands, "Reload sheets"
reloads every sheet and goes to the map. Called by debug_tools.py on the screen it builds."""

BUTTON_WIDTH = 260
BUTTON_HEIGHT = 60
MARGIN = 20

# Field of ROOT_TimelineErrorController, caption; top to bottom.
BUTTONS = [("reloadLevelButton", "Reload level"), ("reloadMainSheetButton", "Reload sheets")]


def with_reload_buttons(screen, h):
    path = h.root + "/" + screen["name"]
    buttons = []
    for index, (field, caption) in enumerate(BUTTONS):
        button = h.button(path + "/" + field, caption)
        button["rect"] = h.rect([1, 1], [1, 1], [BUTTON_WIDTH, BUTTON_HEIGHT],
                                [-MARGIN - BUTTON_WIDTH / 2, -MARGIN - BUTTON_HEIGHT / 2 - index * (BUTTON_HEIGHT + MARGIN)])
        buttons.append(button)
    # The error text keeps clear of the buttons' column.
    for child in screen["children"]:
        if child["name"] == "debugText":
            child["rect"] = h.rect([0, 0], [1, 1], [-60 - BUTTON_WIDTH - MARGIN, -20], [-(BUTTON_WIDTH + MARGIN) / 2, 0])
    screen["components"].append({"type": "ROOT_TimelineErrorController",
                                 **{field: h.ref(path + "/" + field, "Root.Button") for field, _ in BUTTONS}})
    screen["children"] += buttons
    return screen
