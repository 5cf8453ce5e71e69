#!/usr/bin/env python3
"""The world map's objects: MapRoot in data/scenes/main.json (the map background with its map
manager and the five location markers, the map menu, the new-location label template), and the
animator controllers of the markers and the label in data/animation. The menu's levels button
opens the level list popup of data/scenes/base.json (tools/scenes/level_list.py).

  tools/scenes/map.py [--check] [DATA_DIR]

Upserts by name through json_splice: each run replaces these objects and leaves every other
object alone, so running it twice changes nothing. --check writes nothing and exits 1 when a
file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from map_layout import CHAPTERS, COLUMNS, H, PLACES, ROWS, W  # noqa: E402

ROOT = "MapRoot"
BACKGROUND = ROOT + "/MapBackground"
MENU = ROOT + "/MapMenu"
LABEL = ROOT + "/NewLocationLabel"
CANVAS_SIZE = [2048, 1152]
FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
# The location scenes of the sample story, by location number.
LOCATIONS = {1: "1_cafe", 2: "2_orchard", 3: "3_arena", 4: "4_workshop", 5: "5_harbour"}
# Their titles: the navigation bar's page titles of the same places.
TITLES = {1: "ui_navbar_cafe", 2: "ui_navbar_orchard", 3: "ui_navbar_arena", 4: "ui_navbar_workshop",
          5: "ui_navbar_harbour"}


def ref(path, component=None):
    j = {"ref": path}
    if component:
        j["component"] = component
    return j


def rect(size, pos=(0, 0), anchor=None):
    r = {"sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchor:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    return r


def image(name, texture, size, pos=(0, 0), active=True, raycast=False, color="#FFFFFFFF"):
    o = {"name": name, "rect": rect(size, pos),
         "components": [{"type": "Root.Image", "sprite": {"texture": texture}, "color": color, "raycastTarget": raycast}]}
    if not active:
        o["active"] = False
    return o


def label(name, key, size, pos, font, color="#FFFFFFFF"):
    # Names differ in length from language to language: each shrinks to stay on its plate.
    return {"name": name, "rect": rect(size, pos),
            "components": [{"type": "Root.Text", "text": key, "fontSize": font, "alignment": 4, "color": color,
                            "raycastTarget": False, "bestFit": True, "minFontSize": font // 2}, {"type": "Translator"}]}


def on_map(x, y):
    """A point of the map picture as a position on the map's canvas."""
    return [round(x * CANVAS_SIZE[0] / W - CANVAS_SIZE[0] / 2), round(CANVAS_SIZE[1] / 2 - y * CANVAS_SIZE[1] / H)]


def marker(n):
    path = BACKGROUND + "/LocationMarker_%d" % n
    children = [
        image("Glow", "art/map/marker_glow.png", [300, 300], (0, 20), active=False),
        image("Place", "art/map/place_%d.png" % n, [240, 210], (0, 10)),
        image("Pin", "art/map/marker_pin.png", [96, 120], (0, 150)),
        {"name": "Padlock", "active": False, "rect": rect([110, 126], (0, 140)),
         "components": [{"type": "Root.Image", "sprite": {"texture": "art/map/marker_lock.png"}, "raycastTarget": True},
                        {"type": "Root.Button", "targetGraphic": ref(path + "/Padlock", "Root.Image")}]},
        image("Flag", "art/map/marker_flag.png", [80, 110], (70, 120), active=False),
        image("Done", "art/map/marker_done.png", [72, 72], (-80, 60), active=False),
        {"name": "TitlePlate", "rect": rect([300, 64], (0, -110)),
         "components": [{"type": "Root.Image", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]},
                         "imageType": 1, "color": "#3A2A1ECC", "raycastTarget": False}],
         "children": [label("Title", TITLES[n], [290, 56], (0, 0), 34, "#FFF6E0FF")]},
    ]
    return {"name": "LocationMarker_%d" % n, "rect": rect([260, 260], on_map(*PLACES[n])), "components": [
        # The whole marker takes the click; the pin is the button's picture, hidden with it.
        {"type": "Image", "color": "#00000000", "raycastTarget": True},
        {"type": "SkinableButton", "skinType": 0, "targetGraphic": ref(path + "/Pin", "Root.Image")},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True},
        {"type": "Animator", "controller": "location_marker"},
        {"type": "ROOT_LocationMarker", "locations": [LOCATIONS[n]], "state": 0, "unlockPopupOffset": 190,
         "locationPreviewSprite": {"texture": "art/map/place_%d.png" % n},
         "lockImageButton": ref(path + "/Padlock", "Root.Button")},
    ], "children": children}


def tile(column, row):
    """One tile of the map picture, overlapping its neighbours by a pixel so no seam shows."""
    return {"name": "MapTile_%d_%d" % (column, row),
            "rect": {"anchorMin": [column / COLUMNS, 1 - (row + 1) / ROWS], "anchorMax": [(column + 1) / COLUMNS, 1 - row / ROWS],
                     "sizeDelta": [2, 2]},
            "components": [{"type": "Root.Image", "sprite": {"texture": "art/map/episode_1_%d_%d.png" % (column, row)},
                            "raycastTarget": False}]}


def sea_texture(chapter):
    return "art/map/sea_%s.png" % chapter


def map_background():
    # The sea under the island's tiles, repeated: the picture a chapter change sets, one per
    # chapter of the Navbars sheet, drawn with the first chapter's. On a screen of another
    # shape than the picture's the background keeps that shape (its component does).
    return {"name": "MapBackground", "rect": FILL, "components": [
        {"type": "Root.Image", "sprite": {"texture": sea_texture(CHAPTERS[0])}, "imageType": 2,
         "raycastTarget": False},
        {"type": "MapBackground"},
        {"type": "ROOT_MapManager", "_mapBackground": ref(BACKGROUND, "Root.Image"), "newLocationLabelTemplate": ref(LABEL),
         "chapters": CHAPTERS, "chapterBackgrounds": [{"texture": sea_texture(chapter)} for chapter in CHAPTERS]},
    ], "children": [tile(c, r) for r in range(ROWS) for c in range(COLUMNS)] + [marker(n) for n in sorted(PLACES)]}


def round_button(name, icon_key, pos, anchor):
    path = MENU + "/" + name
    return {"name": name, "rect": rect([150, 150], pos, anchor), "components": [
        {"type": "SkinableButton", "skinType": 0, "targetGraphic": ref(path + "/Background", "Root.Image"),
         "background": ref(path + "/Background", "Root.Image"), "text": ref(path + "/Label", "Root.Text")},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True},
    ], "children": [
        {"name": "Background", "rect": FILL,
         "components": [{"type": "Root.Image", "sprite": {"texture": "art/map/map_button.png"}}]},
        image("Icon", "art/map/icon_%s.png" % icon_key, [84, 84], (0, 8)),
        label("Label", "ui_map_%s" % icon_key, [220, 44], (0, -98), 28, "#FFFFFFFF"),
    ]}


def badged(button):
    """The button with a badge in its top right corner, hidden until there is news."""
    path = MENU + "/" + button["name"]
    button["components"].append({"type": "Notification", "label": ref(path + "/Badge")})
    button["children"].append(image("Badge", "art/ui/achievements/badge.png", [48, 48], (54, 54), active=False))
    return button


def map_menu():
    # The navigation bar covers the bottom of the screen: the buttons stand in two columns above it.
    top_left, top_right = [0, 1], [1, 1]
    title_path = MENU + "/EpisodeTitle"
    return {"name": "MapMenu", "active": False, "rect": FILL, "components": [
        {"type": "ROOT_MapMenu", "_isInitCamera": False,
         "mainMenuButton": ref(MENU + "/SettingsButton", "SkinableButton"),
         "_backButton": ref(MENU + "/MainMenuButton", "SkinableButton"),
         "_storyJournalButton": ref(MENU + "/StoryJournalButton", "SkinableButton"),
         "collectiblesButton": ref(MENU + "/CollectiblesButton", "SkinableButton"),
         "_levelListButton": ref(MENU + "/LevelListButton", "SkinableButton"),
         "achievementsButton": ref(MENU + "/AchievementsButton", "SkinableButton"),
         "_achievementsNotification": ref(MENU + "/AchievementsButton", "Notification"),
         "episodeTitleText": ref(title_path + "/Text", "Root.Text"),
         "buttonsGroup": ref(MENU), "_tutorialObjectsParent": ref(MENU + "/TutorialObjects", "RectTransform"),
         "StartSlot": ref(MENU + "/SettingsButton", "SelectableButton")},
    ], "children": [
        round_button("MainMenuButton", "home", (110, -110), top_left),
        round_button("SettingsButton", "settings", (-110, -110), top_right),
        round_button("StoryJournalButton", "journal", (110, -300), top_left),
        round_button("CollectiblesButton", "collectibles", (-110, -300), top_right),
        # On a 4:3 screen a third button on the right would stand on the workshop's name.
        badged(round_button("AchievementsButton", "achievements", (110, -490), top_left)),
        # Every story level at hand; the menu shows it in debug builds only.
        round_button("LevelListButton", "levels", (110, -680), top_left),
        {"name": "EpisodeTitle", "rect": rect([560, 96], (0, -70), [0.5, 1]), "components": [
            {"type": "Root.Image", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}, "imageType": 1,
             "color": "#F3EAD7FF", "raycastTarget": False}],
         "children": [{"name": "Text", "rect": FILL, "components": [
             {"type": "Root.Text", "text": "", "fontSize": 48, "alignment": 4, "color": "#4A2E1CFF", "raycastTarget": False,
              "bestFit": True, "minFontSize": 24}]}]},
        {"name": "TutorialObjects", "rect": FILL, "children": [festival_over_panel()]},
    ]}


def festival_over_panel():
    """Shown by the Tutorials sheet's first map visit after the festival, until the next tap."""
    return {"name": "MapFestivalPanel", "active": False, "rect": rect([1000, 300], (0, 120)), "components": [
        {"type": "Root.Image", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}, "imageType": 1,
         "color": "#F3EAD7FF", "raycastTarget": False}],
        "children": [label("Text", "ui_tut_map_festival_over", [920, 240], (0, 0), 44, "#4A2E1CFF")]}


def map_root():
    return {"name": ROOT, "rect": {"sizeDelta": CANVAS_SIZE}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 50},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": CANVAS_SIZE, "matchWidthOrHeight": 0.5},
        {"type": "CanvasCameraSetter"},
    ], "children": [map_background(), map_menu(), new_location_label()]}


def new_location_label():
    """Copied over a newly discovered marker: a ribbon with the text, which rises and goes."""
    return {"name": "NewLocationLabel", "active": False, "rect": rect([360, 84]), "components": [
        {"type": "Root.Image", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}, "imageType": 1,
         "color": "#E8503AFF", "raycastTarget": False},
        {"type": "Animator", "controller": "new_location_label", "updateMode": "unscaledTime"},
    ], "children": [{"name": "Text", "rect": FILL, "components": [
        {"type": "Root.Text", "text": "", "fontSize": 40, "alignment": 4, "color": "#FFFFFFFF", "raycastTarget": False,
         "bestFit": True, "minFontSize": 20}]}]}


def look(scale, padlock=False, flag=False, glow=False, done=False, pin_alpha=1.0, length=0.25, bounce=False):
    """One state's clip: every curve in every clip, so no look leaves a part of another behind."""
    keys = [[0, [scale * 0.9, scale * 0.9]], [length * 0.6, [scale * 1.08, scale * 1.08]], [length, [scale, scale]]] \
        if bounce else [[0, [scale, scale]], [length, [scale, scale]]]
    return {"length": length, "curves": [
        {"property": "scale", "keys": keys},
        {"path": "Padlock", "property": "active", "keys": [[0, padlock]]},
        {"path": "Flag", "property": "active", "keys": [[0, flag]]},
        {"path": "Glow", "property": "active", "keys": [[0, glow]]},
        {"path": "Done", "property": "active", "keys": [[0, done]]},
        {"path": "Place", "property": "alpha", "keys": [[0, pin_alpha]]},
    ]}


def marker_controller():
    triggers = ["show_small", "show_big", "show_current", "show_lock", "show_flag", "show_disabled"]
    states = {"show_lock": "Locked", "show_small": "Small", "show_big": "Big", "show_current": "Current",
              "show_flag": "Visited", "show_disabled": "Disabled"}
    return {
        "parameters": [{"name": t, "type": "trigger"} for t in triggers] + [{"name": "current", "type": "bool"}],
        "clips": {
            "marker_show_lock": look(0.9, padlock=True, pin_alpha=0.75),
            "marker_show_small": look(0.9),
            "marker_show_big": look(1.1, bounce=True),
            "marker_show_current": look(1.15, flag=True, glow=True, bounce=True, length=0.4),
            "marker_show_flag": look(0.95, flag=True, done=True),
            "marker_show_disabled": look(0.85, pin_alpha=0.5),
        },
        "layers": [{"name": "Base", "default": "Locked",
                    "states": [{"name": states[t], "clip": "marker_" + t} for t in triggers],
                    "transitions": [{"from": "*", "to": states[t], "conditions": [{"parameter": t, "mode": "if"}]}
                                    for t in triggers]}],
    }


def label_controller():
    return {
        "parameters": [],
        "clips": {"rise": {"length": 2.0, "curves": [
            {"property": "scale", "keys": [[0, [0.6, 0.6]], [0.25, [1.1, 1.1]], [0.4, [1, 1]], [2.0, [1, 1]]]},
            {"property": "alpha", "keys": [[0, 1], [1.6, 1], [2.0, 0]]},
            {"property": "active", "keys": [[0, True], [2.0, False]]}]}},
        "layers": [{"name": "Base", "default": "Rise", "states": [{"name": "Rise", "clip": "rise"}], "transitions": []}],
    }


def main(argv):
    data, check = json_splice.arguments(argv)
    main_path = os.path.join(data, "scenes", "main.json")
    changed = [main_path] if json_splice.update(main_path, lambda doc: doc.upsert_object(map_root()), check) else []
    for name, controller in (("location_marker", marker_controller()), ("new_location_label", label_controller())):
        path = os.path.join(data, "animation", name + ".controller.json")
        if json_splice.write(path, controller, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
