#!/usr/bin/env python3
"""The level HUD's scene objects.

  tools/scenes/hud.py [--check] [DATA_DIR]

Upserts, by name, what the level screens need in the scenes it owns and leaves every other
object alone; running it twice changes nothing:
- data/scenes/base.json: the game's in-game menu (UICanvas/GameplayMenu: the script's skip
  button, the cutscene menu button, the start-of-gameplay banner and the cutscene objectives
  panel), the floating score labels' canvas (UICanvas/ScoreLabelCanvas with its templates),
  and the UI manager's gamePlayMenu and scoreLabelCanvas fields;
- data/scenes/4_workshop.json: the template mechanic's two HUDs (IngameMenu/HUD Horizontal and
  HUD Vertical): panel, menu button, score, level caption, star bar with its three marks, the
  dial and the hourglass, the side-objective diamond, and the three play buttons in their
  "Buttons" group (the group's own place is left as it is, but for the vertical HUD's).
Written through json_splice. --check writes nothing and exits 1 when a scene would change.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import button_label_size  # noqa: E402
import json_splice  # noqa: E402


# --- Upserting -----------------------------------------------------------------------------

def child(parent, name):
    for c in parent.get("children", []):
        if c.get("name") == name:
            return c
    raise KeyError(f"{parent.get('name')} has no child {name}")


def upsert(children, obj, before=None):
    """Replaces the object of the same name in place, or inserts it before the named one (or last)."""
    for i, c in enumerate(children):
        if c.get("name") == obj["name"]:
            children[i] = obj
            return
    for i, c in enumerate(children):
        if before is not None and c.get("name") == before:
            children.insert(i, obj)
            return
    children.append(obj)


def component(obj, type_name):
    for c in obj.get("components", []):
        if c.get("type") == type_name:
            return c
    raise KeyError(f"{obj.get('name')} has no {type_name}")


# --- Shapes --------------------------------------------------------------------------------

def rect(anchor_min=None, anchor_max=None, size=None, pos=None, pivot=None):
    r = {}
    if anchor_min is not None: r["anchorMin"] = anchor_min
    if anchor_max is not None: r["anchorMax"] = anchor_max
    if pivot is not None: r["pivot"] = pivot
    if size is not None: r["sizeDelta"] = size
    if pos is not None: r["anchoredPosition"] = pos
    return r


FILL = rect([0, 0], [1, 1], [0, 0])


def ref(path, comp=None):
    j = {"ref": path}
    if comp: j["component"] = comp
    return j


def sprite(texture, border=None):
    s = {"texture": texture}
    if border: s["border"] = border
    return s


def image(texture, border=None, color="#FFFFFFFF", extra=None):
    c = {"type": "Image", "sprite": sprite(texture, border), "color": color, "raycastTarget": False}
    if border: c["imageType"] = 1
    if extra: c.update(extra)
    return c


def text(value, size, color="#FFF4D6FF", alignment=4, bold=True):
    return {"type": "Text", "text": value, "fontSize": size, "fontStyle": 1 if bold else 0, "alignment": alignment,
            "wrap": False, "color": color, "outlineWidth": 2, "outlineColor": "#3A2414FF", "raycastTarget": False}


def round_button(path, texture, r, active=True):
    o = {"name": path.rsplit("/", 1)[-1], "rect": r, "components": [
        {"type": "Image", "sprite": sprite(texture), "color": "#FFFFFFFF"},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}]}
    if not active: o["active"] = False
    return o


# The template's three play buttons: name, label's text key, colour. Game buttons with a selectable, so a
# pad walks to them during gameplay as it walks a menu.
PLAY_BUTTONS = (("completeButton", "ui_workshop_finish", "#7FD37AFF"), ("softFailButton", "ui_workshop_try_again", "#F2C14EFF"),
                ("hardFailButton", "ui_workshop_give_up", "#E76F51FF"))


def play_button(path, label, color, size, place):
    return {"name": path.rsplit("/", 1)[-1], "rect": rect(size=size, pos=place), "components": [
        {"type": "Image", "sprite": sprite("art/ui/button.png", [16, 16, 16, 16]), "imageType": 1, "color": color},
        {"type": "Root.Button", "targetGraphic": ref(path, "Image"),
         "highlightedColor": [0.9, 0.9, 0.9, 1], "pressedColor": [0.7, 0.7, 0.7, 1]},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": [{"name": "Label", "rect": FILL, "components": [
            # As large as the button takes; a long translation shrinks to fit, down to half.
            {"type": "Text", "text": label, "fontSize": button_label_size(size[1]), "alignment": 4, "color": "#202020FF",
             "raycastTarget": False, "bestFit": True, "minFontSize": button_label_size(size[1]) // 2},
            {"type": "Translator"}]}]}


# --- The base scene ------------------------------------------------------------------------

MENU = "UICanvas/GameplayMenu"
LABELS = "UICanvas/ScoreLabelCanvas"


def gameplay_menu():
    return {
        "name": "GameplayMenu", "active": False, "rect": FILL,
        "components": [{
            "type": "ROOT_IngameMenu", "_isInitCamera": False,
            "skipButton": ref(MENU + "/SkipButton", "Root.Button"),
            "menuButton": ref(MENU + "/MenuButton", "Root.Button"),
            "startGameplayInfo": ref(MENU + "/StartGameplayInfo"),
            "StartGameplayAnimator": ref(MENU + "/StartGameplayInfo", "Animator"),
            "ingameBriefing": ref(MENU + "/IngameBriefing", "ROOT_ObjectivesUI")}],
        "children": [
            {"name": "IngameBriefing", "active": False, "rect": rect([0, 1], [0, 1], [520, 150], [300, -120]),
             "components": [image("art/hud/hud_panel.png", [16, 16, 16, 16], "#FFFFFFE6"),
                            {"type": "ROOT_ObjectivesUI", "body": ref(MENU + "/IngameBriefing/Body", "Text")}],
             "children": [{"name": "Body", "rect": rect([0, 0], [1, 1], [-40, -30]),
                           "components": [text("", 30, alignment=4, bold=False)]}]},
            {"name": "StartGameplayInfo", "active": False, "rect": rect([0.5, 0.5], [0.5, 0.5], [720, 160], [0, 180]),
             "components": [image("art/hud/start_banner.png"),
                            {"type": "Animator", "controller": "hud_banner"}],
             "children": [{"name": "Caption", "rect": rect([0, 0], [1, 1], [-80, -30]),
                           "components": [text("hud_start_gameplay", 54, "#7A3E1CFF"),
                                          {"type": "Translator"}]}]},
            round_button(MENU + "/MenuButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [120, 120], [90, -90]),
                         active=False),
            round_button(MENU + "/SkipButton", "art/hud/skip_button.png", rect([1, 1], [1, 1], [120, 120], [-90, -90]),
                         active=False),
        ]}


def label_template(data, name, edit=None):
    """A copy of a label template of data/templates, so the base scene does not depend on the
    template folder at start-up."""
    with open(os.path.join(data, "templates", name + ".json"), encoding="utf-8") as f:
        obj = json.load(f)
    if edit:
        edit(obj)
    # A template's references start at its root; a scene's at the scene's.
    root = LABELS + "/LabelTemplates/" + obj["name"]

    def rebase(v):
        if isinstance(v, dict):
            if isinstance(v.get("ref"), str):
                v["ref"] = root if v["ref"] == "." else root + "/" + v["ref"]
            for x in v.values():
                rebase(x)
        elif isinstance(v, list):
            for x in v:
                rebase(x)
    rebase(obj)
    return obj


def warning(obj):
    obj["name"] = "WarningLabel"
    component(obj, "BonusLabel").update({"labelType": 1, "lifeTime": 1.6})
    component(child(obj, "Title"), "Text")["color"] = "#FFB4A0FF"


def score_label_canvas(data):
    templates = LABELS + "/LabelTemplates"
    return {
        "name": "ScoreLabelCanvas", "rect": FILL,
        "components": [{"type": "ScoreLabelCanvas",
                        "scoreLabelPrefab": ref(templates + "/ScoreLabel"),
                        "bonusLabelPrefab": ref(templates + "/BonusLabel"),
                        "warningLabelPrefab": ref(templates + "/WarningLabel")}],
        "children": [{"name": "LabelTemplates", "active": False, "rect": FILL, "children": [
            label_template(data, "ScoreLabel"), label_template(data, "BonusLabel"),
            label_template(data, "BonusLabel", warning)]}]}


def base(doc, data):
    # Under the popups and the tutorial layer: they must cover the menu's buttons.
    doc.upsert_child(doc.object_at("UICanvas"), gameplay_menu(), before="TutorialSpotLight")
    doc.upsert_child(doc.object_at("UICanvas"), score_label_canvas(data), before="TutorialSpotLight")
    for key, value in (("gamePlayMenu", ref(MENU, "ROOT_IngameMenu")), ("scoreLabelCanvas", ref(LABELS, "ScoreLabelCanvas"))):
        doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), key, value)


# --- The workshop's HUDs -------------------------------------------------------------------

def star_bar(path, r, width):
    marks = []
    for i, at in enumerate((0.5, 0.7, 0.9)):
        marks.append({"name": f"Star{i + 1}", "rect": rect([at, 0.5], [at, 0.5], [44, 44], [0, 0]),
                      "components": [image("art/hud/star_unlit.png"),
                                     {"type": "Animator", "controller": "hud_star"}]})
    return {"name": "StarBar", "rect": r,
            "components": [image("art/hud/bar_frame.png", [14, 14, 14, 14]),
                           {"type": "Slider", "interactable": False, "value": 0,
                            "fillRect": ref(path + "/StarBar/FillArea/Fill", "RectTransform")}],
            "children": [{"name": "FillArea", "rect": rect([0, 0], [1, 1], [-10, -10]), "children": [
                {"name": "Fill", "rect": rect([0, 0], [0, 1], [0, 0], pivot=[0, 0.5]),
                 "components": [image("art/hud/bar_fill.png", [10, 10, 10, 10])]}]}] + marks}


def clocks(r):
    return {"name": "Clocks", "rect": r, "children": [
        {"name": "Dial", "rect": FILL,
         "components": [image("art/hud/clock_dial.png"), {"type": "Clock", "clockType": 0},
                        {"type": "Animator", "controller": "hud_clock"}],
         "children": [{"name": "Hand", "rect": rect([0.5, 0.5], [0.5, 0.5], [10, 34], [0, 0], pivot=[0.5, 0.1]),
                       "components": [image("art/hud/clock_hand.png")]}]},
        {"name": "Hourglass", "rect": rect([0.5, 0.5], [0.5, 0.5], [52, 82]),
         "components": [image("art/hud/hourglass.png"), {"type": "Clock", "clockType": 1},
                        {"type": "Animator", "controller": "hud_hourglass"}],
         "children": [{"name": "Sand", "rect": rect([0.5, 0.5], [0.5, 0.5], [30, 22], [0, 10], pivot=[0.5, 0]),
                       "components": [{"type": "Image", "color": "#F4C46ECC", "raycastTarget": False}]}]}]}


def hud(obj, name, vertical):
    path = "IngameMenu/" + name
    obj["components"] = [c for c in obj.get("components", []) if c.get("type") not in ("Image", "E_HUD", "InputView")]
    obj["components"][:0] = [image("art/hud/hud_panel.png", [16, 16, 16, 16], "#FFFFFFF2", {"raycastTarget": True})]
    fields = {
        "type": "E_HUD",
        "scoreLabel": ref(path + "/HudScoreLabel", "Text"),
        "levelLabel": ref(path + "/LevelLabel", "Text"),
        "menuButton": ref(path + "/MenuButton", "Root.Button"),
        "diamondRawImage": ref(path + "/Diamond", "Image"),
        "progressSlider": ref(path + "/StarBar", "Slider"),
        "completeButton": ref(path + "/Buttons/completeButton", "Root.Button"),
        "softFailButton": ref(path + "/Buttons/softFailButton", "Root.Button"),
        "hardFailButton": ref(path + "/Buttons/hardFailButton", "Root.Button"),
    }
    for i in (1, 2, 3):
        fields[f"star{i}Image"] = ref(f"{path}/StarBar/Star{i}", "Image")
        fields[f"star{i}Animator"] = ref(f"{path}/StarBar/Star{i}", "Animator")
    if vertical:
        fields.update({"startPositionForAnimation": [-320, 0, 0], "targetPosition": [0, 0, 0]})
        parts = [
            round_button(path + "/MenuButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [72, 72], [52, -52])),
            {"name": "LevelLabel", "rect": rect([0, 1], [1, 1], [-110, 50], [40, -52]), "components": [text("", 30)]},
            {"name": "HudScoreLabel", "rect": rect([0.5, 1], [0.5, 1], [260, 60], [0, -118]), "components": [text("0", 44)]},
            star_bar(path, rect([0.5, 1], [0.5, 1], [240, 30], [0, -180]), 240),
            clocks(rect([0.5, 0], [0.5, 0], [96, 96], [0, 90])),
            {"name": "Diamond", "rect": rect([1, 1], [1, 1], [40, 40], [-24, -180]),
             "components": [image("art/ui/skins/crown.png")]},
        ]
    else:
        fields.update({"startPositionForAnimation": [0, -140, 0], "targetPosition": [0, 0, 0]})
        parts = [
            round_button(path + "/MenuButton", "art/hud/menu_button.png", rect([0, 0.5], [0, 0.5], [72, 72], [50, 0])),
            {"name": "HudScoreLabel", "rect": rect([0, 0.5], [0, 0.5], [130, 60], [95, 0], pivot=[0, 0.5]),
             "components": [text("0", 40, alignment=3)]},
            {"name": "LevelLabel", "rect": rect([0, 1], [0, 1], [220, 40], [20, 28], pivot=[0, 0.5]),
             "components": [text("", 28, alignment=3)]},
            star_bar(path, rect([0.5, 1], [0.5, 1], [420, 30], [0, 8], pivot=[0.5, 0]), 420),
            clocks(rect([1, 0.5], [1, 0.5], [90, 90], [-56, 0])),
            {"name": "Diamond", "rect": rect([0.5, 1], [0.5, 1], [40, 40], [240, 23]),
             "components": [image("art/ui/skins/crown.png")]},
        ]
    obj["components"].append(fields)
    # The view a pad walks while the level plays; it starts on the button that wins.
    obj["components"].append({"type": "InputView", "StartSlot": ref(path + "/Buttons/completeButton", "SelectableButton")})
    children = obj.setdefault("children", [])
    # The score had the name of the summary's and the floating labels' too: a tip naming it
    # could not tell them apart.
    children[:] = [c for c in children if c.get("name") != "ScoreLabel"]
    buttons = child(obj, "Buttons")
    if vertical:
        # The template's buttons sit a little lower, clear of the star bar.
        buttons.setdefault("rect", {})["anchoredPosition"] = [0, -20]
        size, places = [230, 70], ([0, 100], [0, 0], [0, -100])
    else:
        # Narrower, so score and clock keep their room on a 4:3 screen.
        size, places = [200, 64], ([-215, 0], [0, 0], [215, 0])
    for (name_, label, color), place in zip(PLAY_BUTTONS, places):
        upsert(buttons.setdefault("children", []), play_button(f"{path}/Buttons/{name_}", label, color, size, place))
    for part in parts:
        upsert(children, part, before="Buttons")


def workshop(doc):
    for name, vertical in (("HUD Horizontal", False), ("HUD Vertical", True)):
        obj = json.loads(json.dumps(doc.object_at("IngameMenu/" + name).value))  # a copy to edit
        hud(obj, name, vertical)
        doc.replace(doc.object_at("IngameMenu/" + name), obj)


# --- Main ----------------------------------------------------------------------------------

def main(argv):
    data, check = json_splice.arguments(argv)
    scenes = os.path.join(data, "scenes")
    changed = [path for path, edit in ((os.path.join(scenes, "base.json"), lambda doc: base(doc, data)),
                                       (os.path.join(scenes, "4_workshop.json"), workshop))
               if json_splice.update(path, edit, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
