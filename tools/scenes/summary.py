#!/usr/bin/env python3
"""The level summary's objects in data/scenes/base.json and its animation.

  tools/scenes/summary.py [--check] [DATA_DIR]

Upserts by name through json_splice, leaving every other object and field alone (text outside
them keeps its layout): the popup "SummaryPopup" under UICanvas/Popups (before the button blocker when new),
the root object "SummaryManager", and the UI manager's field "summaryPopup". Also writes
data/animation/summary_popup.controller.json, the popup's state machine whose clip events call
its receivers. Running it twice changes nothing. --check writes nothing and exits 1 when a
file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from generic_popups import fit, fit_to_button  # noqa: E402

POPUPS = "UICanvas/Popups"
POPUP = POPUPS + "/SummaryPopup"
PANEL = POPUP + "/Panel"
ART = "art/ui/summary/"

# Panel coordinates, from its centre. The buttons stand above the bottom strip a level's HUD may take.
PANEL_SIZE = (1300, 820)
HALF = PANEL_SIZE[1] // 2
# The stars' row: a band under the header, which the popup closes up when a level gives no
# stars (a duel): the panel is then shorter by the band's height and the score sits under the
# header. What stands above it keeps to the panel's top, what stands below to its foot.
STAR_ROW = (185, 240)  # centre and height
STARS = [("Star1", -280, 180, 200), ("Star2", 0, 220, 240), ("Star3", 280, 180, 200)]
LABEL_AT = (0, -120)
# Where each of the five drops starts: the three stars, then the bonus rewards' row.
DROPS_FROM = [(-280, 180), (0, 220), (280, 180), (-250, -205), (250, -205)]
# On the panel's sides, in front of its rim: inside a 5:4 screen (the narrowest the game
# shapes for) as they hop and lean, beside the panel on a wide one.
CHARACTERS = [(-700, -170), (700, -170)]
CHARACTER_SIZE = (230, 306)
COMET_Y = 330
DROP_TRIGGERS = ["CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"]


# --- Scene objects -------------------------------------------------------------------------

def rect(size=None, pos=None, anchor_min=None, anchor_max=None):
    r = {}
    if anchor_min is not None: r["anchorMin"] = anchor_min
    if anchor_max is not None: r["anchorMax"] = anchor_max
    if size is not None: r["sizeDelta"] = size
    if pos is not None: r["anchoredPosition"] = pos
    return r


FILL = rect([0, 0], None, [0, 0], [1, 1])
TOP, FOOT = [0.5, 1], [0.5, 0]


def from_top(size, x, y):
    """A rectangle kept to the panel's top edge, at panel coordinates (x, y)."""
    return rect(size, [x, y - HALF], TOP, TOP)


def in_row(o):
    """An object placed at panel coordinates, moved into the stars' row."""
    x, y = o["rect"]["anchoredPosition"]
    o["rect"]["anchoredPosition"] = [x, y - STAR_ROW[0]]
    return o


def from_foot(size, x, y):
    """A rectangle kept to the panel's foot, at panel coordinates (x, y)."""
    return rect(size, [x, y + HALF], FOOT, FOOT)


def ref(path, component=None):
    j = {"ref": path}
    if component: j["component"] = component
    return j


def image(name, r, picture, color="#FFFFFFFF", active=True, sliced=False, children=None):
    comp = {"type": "Root.Image", "sprite": {"texture": ART + picture}, "color": color, "raycastTarget": False}
    if sliced:
        comp["sprite"]["border"] = [48, 48, 48, 48]
        comp["imageType"] = 1
    o = {"name": name, "rect": r, "components": [comp]}
    if not active: o["active"] = False
    if children: o["children"] = children
    return o


def text(name, key, size, r, color="#FFFFFFFF", translate=True):
    comps = [{"type": "Root.Text", "text": key, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}]
    if translate: comps.append({"type": "Translator"})
    return {"name": name, "rect": r, "components": comps}


def button(name, kind, x, picture, label_key):
    path = PANEL + "/" + name
    comp = {"type": kind, "targetGraphic": ref(path, "Root.Image"), "background": ref(path, "Root.Image"),
            "text": ref(path + "/Label", "Root.Text"), "highlightedColor": [0.92, 0.92, 0.92, 1],
            "pressedColor": [0.75, 0.75, 0.75, 1]}
    return {"name": name, "rect": from_foot([360, 110], x, -320), "components": [
        {"type": "Root.Image", "sprite": {"texture": ART + picture, "border": [40, 40, 40, 40]}, "imageType": 1,
         "color": "#FFFFFFFF", "raycastTarget": True},
        comp,
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": [fit_to_button(text("Label", label_key, 48, rect([320, 90]), "#FFFFFFFF"), 110)]}


def star(name, x, y, size):
    path = PANEL + "/Stars/" + name
    # Placed in the row, whose centre is STAR_ROW's.
    return in_row({"name": name, "rect": rect([size, size], [x, y]),
            "components": [{"type": "SummaryStar", "icon": ref(path + "/Icon", "Root.Image"),
                            "diamondMarker": ref(path + "/DiamondMarker"),
                            "diamondMarkerIcon": ref(path + "/DiamondMarker/Icon", "Root.Image"),
                            "_threshold": ref(path + "/Threshold"),
                            "tresholdText": ref(path + "/Threshold/Text", "Root.Text")}],
            "children": [
                image("Slot", FILL, "star_slot.png"),
                image("Icon", FILL, "star_fill.png"),
                image("DiamondMarker", rect([70, 70], [size * 0.38, size * 0.38]), "diamond.png", active=False,
                      children=[image("Icon", FILL, "diamond.png")]),
                image("Threshold", rect([190, 60], [0, -size * 0.6]), "plaque.png", active=False,
                      children=[text("Text", "0", 36, rect([180, 56]), "#FFF6DCFF", translate=False)]),
            ]})


def character(name, at, picture):
    """A character kept to the panel's foot; its figure hops and leans inside it (the clips
    move a figure from its place, and a place kept to an edge is not one the clips know)."""
    return {"name": name, "rect": from_foot(list(CHARACTER_SIZE), *at),
            "children": [image("Figure", rect(list(CHARACTER_SIZE), [0, 0]), picture)]}


def popup():
    # The comet and the drops are switched off unless their clips show them.
    drops = [image("Drop" + str(i + 1), rect([84, 84], list(DROPS_FROM[i])), "diamond.png", color="#FFFFFF00", active=False)
             for i in range(5)]
    panel_children = [
        image("Header", from_top([900, 180], 0, 400), "ribbon.png",
              children=[fit(text("Title", "ui_level_complete", 66, rect([720, 120], [0, 8])))]),
        # The laurels flank the stars and the comet crosses them: both go with their row.
        {"name": "Stars", "rect": from_top([1000, STAR_ROW[1]], 0, STAR_ROW[0]), "children": [
            in_row(image("LaurelLeft", rect([170, 340], [-470, 190]), "laurel_left.png", active=False)),
            in_row(image("LaurelRight", rect([170, 340], [470, 190]), "laurel_right.png", active=False))] +
            [star(*s) for s in STARS] + [
            in_row(image("Comet", rect([420, 105], [-900, COMET_Y]), "comet.png", color="#FFFFFF00", active=False))]},
        image("ScorePanel", from_foot([600, 100], 0, -30), "plaque.png", children=[
            text("ScoreLabel", "ui_score", 44, rect([260, 90], [-150, 0]), "#FFF6DCFF"),
            text("ScoreCount", "0", 52, rect([280, 90], [140, 0]), "#FFFFFFFF", translate=False)]),
        {"name": "PremiumCurrencyLabel", "rect": from_foot([360, 90], *LABEL_AT),
         "components": [{"type": "ROOT_SummaryCurrencyLabel",
                         "currencyCount": ref(PANEL + "/PremiumCurrencyLabel/Count", "Root.Text")}],
         "children": [image("Icon", rect([80, 80], [-110, 0]), "diamond.png"),
                      text("Count", "0", 50, rect([220, 80], [50, 0]), "#2A6FD0FF", translate=False)]},
        {"name": "BonusRewards", "active": False, "rect": from_foot([460, 120], -250, -205),
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4,
                         "childControlWidth": False, "childControlHeight": False}]},
        {"name": "AdditionalRewards", "active": False, "rect": from_foot([460, 120], 250, -205),
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4,
                         "childControlWidth": False, "childControlHeight": False}]},
        # The drops land on the label and start from the stars or the rewards' row: kept to the
        # foot with the label, at the panel's centre while it is whole.
        {"name": "Drops", "rect": from_foot([0, 0], 0, 0), "children": drops},
        character("CharacterLeft", CHARACTERS[0], "character_left.png"),
        character("CharacterRight", CHARACTERS[1], "character_right.png"),
        button("SummaryReplayButton", "SkinableButton", -230, "button_orange.png", "ui_replay"),
        button("SummaryContinueButton", "Root.Button", 230, "button_green.png", "ui_continue"),
    ]
    # The time-management summary: the core one plus the mechanic's hooks. Its coin drops
    # follow the running level's earned-coin flags, which the template mechanic sets too.
    comp = {
        "type": "TM_SummaryPopup",
        "_stars": [ref(PANEL + "/Stars/" + s[0], "SummaryStar") for s in STARS],
        "_bonusRewardsParent": ref(PANEL + "/BonusRewards"),
        "_additionalRewardsParent": ref(PANEL + "/AdditionalRewards"),
        "_scoreCount": ref(PANEL + "/ScorePanel/ScoreCount", "Root.Text"),
        "_buttonSuccReplay": ref(PANEL + "/SummaryReplayButton", "SkinableButton"),
        "_buttonSuccContinue": ref(PANEL + "/SummaryContinueButton", "Root.Button"),
        "_winFrames": [ref(POPUP + "/Rays"), ref(PANEL + "/Stars/LaurelLeft"), ref(PANEL + "/Stars/LaurelRight")],
        "_starsRow": ref(PANEL + "/Stars"),
        "premiumCurrencyLabel": ref(PANEL + "/PremiumCurrencyLabel", "ROOT_SummaryCurrencyLabel"),
        "fillTriggers": [s[0] + "_fill_0" for s in STARS],
        # Continue first: it is what most players want, and the back key does the same.
        "StartSlot": ref(PANEL + "/SummaryContinueButton", "SelectableButton"),
    }
    return {"name": "SummaryPopup", "active": True, "rect": FILL, "components": [
        {"type": "Canvas", "sortingOrder": 0},
        # Unscaled: the open popup stops the game clock.
        {"type": "Animator", "controller": "summary_popup", "updateMode": "unscaledTime"},
        comp],
        "children": [
            # Sized to stay on the shortest screens (a 2400x1080 phone) as it turns.
            image("Rays", rect([700, 700], [0, 190]), "rays.png", active=False),
            image("Panel", rect(list(PANEL_SIZE), [0, 10]), "frame.png", sliced=True, children=panel_children)]}


def manager():
    return {"name": "SummaryManager", "components": [
        {"type": "ROOT_SummaryManager", "summaryPopup": ref(POPUP, "ROOT_SummaryPopup")}]}


# --- Animation -----------------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def event(time, function, **extra):
    e = {"time": time, "function": function}
    e.update(extra)
    return e


COMET = "Panel/Stars/Comet"
LEFT, RIGHT = "Panel/CharacterLeft/Figure", "Panel/CharacterRight/Figure"


def controller():
    triggers = ["InState", "OutState", "Reset", "Comet", "LevelComplete"]
    clips = {
        "MenuIn": {"length": 0.6, "curves": [
            curve("Panel", "scale", [[0, [0.6, 0.6]], [0.4, [1.05, 1.05]], [0.6, [1, 1]]]),
            curve("Panel", "alpha", [[0, 0], [0.25, 1]])],
            "events": [event(0.6, "OnOpenAnimationFinish")]},
        "Comet": {"length": 0.9, "curves": [
            curve(COMET, "position", [[0, [-900, COMET_Y - STAR_ROW[0]]], [0.9, [900, COMET_Y - STAR_ROW[0]]]]),
            curve(COMET, "alpha", [[0, 0], [0.15, 1], [0.75, 1], [0.9, 0]]),
            curve(COMET, "active", [[0, True], [0.89, True], [0.9, False]])],
            "events": [event(0.15, "ShowStars"), event(0.35, "AnimateFillStar1"), event(0.55, "AnimateFillStar2"),
                       event(0.75, "AnimateFillStar3")]},
        "Rewards": {"length": 1.2, "curves": [
            curve("Panel/ScorePanel", "scale", [[0, [1, 1]], [0.15, [1.08, 1.08]], [0.3, [1, 1]]])],
            # The coins drop for the level's earned-coin flags, first one at 0.5 s (the routine
            # waits 0.3 s before it); the core's drop by newly earned rewards would drop them twice.
            "events": [event(0, "AnimateBonusRewards", float=0.15), event(0.1, "PlaySoundBonusReward"),
                       event(0.2, "ShowPremiumCurrencyAnimation"), event(0.3, "AnimateAdditionalRewards", float=0.15),
                       event(1.0, "InvokeRewardsActions", float=0.3), event(1.2, "OnMainAnimationEnd")]},
        "LevelComplete": {"length": 0.6, "curves": [
            curve("Panel/Header", "scale", [[0, [1, 1]], [0.2, [1.15, 1.15]], [0.6, [1, 1]]]),
            curve("Rays", "rotation", [[0, 0], [0.6, 20]])],
            "events": [event(0, "PlaySoundLevelComplete")]},
        "MenuOut": {"length": 0.25, "curves": [
            curve("Panel", "scale", [[0, [1, 1]], [0.25, [0.85, 0.85]]]), curve("Panel", "alpha", [[0, 1], [0.25, 0]])],
            "events": [event(0.25, "OnAnimationFinish")]},
    }
    layers = [{"name": "Base", "default": "Hidden",
               "states": [{"name": "Hidden"}, {"name": "MenuIn", "clip": "MenuIn"}, {"name": "Comet", "clip": "Comet"},
                          {"name": "Rewards", "clip": "Rewards"}, {"name": "Idle"},
                          {"name": "LevelComplete", "clip": "LevelComplete"}, {"name": "Done"},
                          {"name": "MenuOut", "clip": "MenuOut"}],
               "transitions": [
                   {"from": "*", "to": "MenuIn", "conditions": [{"parameter": "InState", "mode": "if"}]},
                   {"from": "*", "to": "MenuOut", "conditions": [{"parameter": "OutState", "mode": "if"}]},
                   {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Reset", "mode": "if"}]},
                   {"from": "MenuIn", "to": "Comet", "conditions": [{"parameter": "Comet", "mode": "if"}]},
                   {"from": "Comet", "to": "Rewards", "hasExitTime": True, "exitTime": 1},
                   {"from": "Rewards", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                   # Never from the closing: its end hides the popup.
                   {"from": "Rewards", "to": "LevelComplete", "conditions": [{"parameter": "LevelComplete", "mode": "if"}]},
                   {"from": "Idle", "to": "LevelComplete", "conditions": [{"parameter": "LevelComplete", "mode": "if"}]},
                   {"from": "LevelComplete", "to": "Done", "hasExitTime": True, "exitTime": 1},
                   {"from": "MenuOut", "to": "Hidden", "hasExitTime": True, "exitTime": 1}]}]
    for name, _, _, _ in STARS:
        path = "Panel/Stars/" + name
        show, full, empty = name + "_show", name + "_fill_full", name + "_fill_0"
        triggers += [show, full, empty]
        # The fill is switched off until it fills.
        off = curve(path + "/Icon", "active", [[0, False]])
        clips[name + "Hidden"] = {"length": 0.1, "curves": [curve(path, "scale", [[0, [0, 0]], [0.1, [0, 0]]]),
                                                             curve(path + "/Icon", "alpha", [[0, 0], [0.1, 0]]), off]}
        clips[name + "Show"] = {"length": 0.3, "curves": [
            curve(path, "scale", [[0, [0, 0]], [0.2, [1.2, 1.2]], [0.3, [1, 1]]]),
            curve(path + "/Icon", "alpha", [[0, 0], [0.3, 0]]), off]}
        clips[name + "Fill"] = {"length": 0.35, "curves": [
            curve(path, "scale", [[0, [1, 1]], [0.35, [1, 1]]]),
            curve(path + "/Icon", "alpha", [[0, 0], [0.12, 1]]),
            curve(path + "/Icon", "active", [[0, True]]),
            curve(path + "/Icon", "scale", [[0, [1.8, 1.8]], [0.25, [0.92, 0.92]], [0.35, [1, 1]]])],
            "events": [event(0.05, "PlaySound" + name), event(0.35, "StarAnimationFinished", string=name)]}
        clips[name + "Empty"] = {"length": 0.3, "curves": [
            curve(path, "scale", [[0, [1, 1]], [0.3, [1, 1]]]),
            curve(path, "rotation", [[0, 0], [0.1, -8], [0.2, 8], [0.3, 0]]),
            curve(path + "/Icon", "alpha", [[0, 0], [0.3, 0]]), off],
            "events": [event(0.3, "StarAnimationFinished", string=name)]}
        layers.append({"name": name, "default": "Hidden",
                       "states": [{"name": "Hidden", "clip": name + "Hidden"}, {"name": "Show", "clip": name + "Show"},
                                  {"name": "Fill", "clip": name + "Fill"}, {"name": "Empty", "clip": name + "Empty"}],
                       "transitions": [
                           {"from": "Hidden", "to": "Show", "conditions": [{"parameter": show, "mode": "if"}]},
                           {"from": "Show", "to": "Fill", "conditions": [{"parameter": full, "mode": "if"}]},
                           {"from": "Show", "to": "Empty", "conditions": [{"parameter": empty, "mode": "if"}]}]})
    for i, trigger in enumerate(DROP_TRIGGERS):
        n = str(i + 1)
        path = "Panel/Drops/Drop" + n
        start = list(DROPS_FROM[i])
        triggers += [trigger, "CollectCoin" + n]
        clips["Drop" + n + "Idle"] = {"length": 0.1, "curves": [curve(path, "alpha", [[0, 0], [0.1, 0]]),
                                                                 curve(path, "position", [[0, start], [0.1, start]])]}
        clips["Drop" + n] = {"length": 0.45, "curves": [
            curve(path, "position", [[0, start], [0.45, list(LABEL_AT)]]),
            curve(path, "scale", [[0, [1.3, 1.3]], [0.45, [0.6, 0.6]]]),
            curve(path, "alpha", [[0, 1], [0.4, 1], [0.45, 0]]),
            curve(path, "active", [[0, True], [0.44, True], [0.45, False]])],
            "events": [event(0.45, "PlaySoundCoin"), event(0.45, "OnSingleDiamondEarnedAnimationEnd"),
                       event(0.45, "CollectCoin" + n)]}
        layers.append({"name": "Coin" + n, "default": "Idle",
                       "states": [{"name": "Idle", "clip": "Drop" + n + "Idle"}, {"name": "Drop", "clip": "Drop" + n}],
                       "transitions": [
                           {"from": "Idle", "to": "Drop", "conditions": [{"parameter": trigger, "mode": "if"}]},
                           {"from": "Drop", "to": "Idle", "hasExitTime": True, "exitTime": 1}]})
    clips["LabelPop"] = {"length": 0.2, "curves": [
        curve("Panel/PremiumCurrencyLabel", "scale", [[0, [1, 1]], [0.08, [1.25, 1.25]], [0.2, [1, 1]]])]}
    layers.append({"name": "Label", "default": "Idle",
                   "states": [{"name": "Idle"}, {"name": "Pop", "clip": "LabelPop"}],
                   "transitions": [{"from": "*", "to": "Pop", "canTransitionToSelf": True,
                                    "conditions": [{"parameter": "CollectCoin" + str(i + 1), "mode": "if"}]}
                                   for i in range(5)] +
                                  [{"from": "Pop", "to": "Idle", "hasExitTime": True, "exitTime": 1}]})
    # The code plays the pose on the layer it finds by the name "Characters2".
    hop = lambda h: [[0, [0, 0]], [0.2, [0, h]], [0.4, [0, 0]]]
    clips["Characters1"] = {"length": 0.4, "curves": [curve(LEFT, "position", hop(30))]}
    clips["Characters2"] = {"length": 0.4, "loop": True, "curves": [
        curve(LEFT, "position", hop(50)), curve(RIGHT, "position", hop(50))]}
    clips["Characters3"] = {"length": 0.4, "loop": True, "curves": [
        curve(LEFT, "position", hop(90)), curve(RIGHT, "position", hop(90)),
        curve(LEFT, "rotation", [[0, 0], [0.2, 8], [0.4, 0]]),
        curve(RIGHT, "rotation", [[0, 0], [0.2, -8], [0.4, 0]])]}
    layers.append({"name": "Characters2", "default": "Idle",
                   "states": [{"name": "Idle"}] + [{"name": c, "clip": c} for c in ("Characters1", "Characters2", "Characters3")],
                   "transitions": []})
    return {"parameters": [{"name": t, "type": "trigger"} for t in triggers], "clips": clips, "layers": layers}


# --- Writing -------------------------------------------------------------------------------

def update_scene(doc):
    doc.upsert_child(doc.object_at(POPUPS), popup(), before="ButtonBlocker")
    doc.upsert_object(manager(), after="LevelLauncher")
    doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), "summaryPopup",
                   ref(POPUP, "ROOT_SummaryPopup"))


def main(argv):
    data, check = json_splice.arguments(argv)
    scene = os.path.join(data, "scenes", "base.json")
    changed = [scene] if json_splice.update(scene, update_scene, check) else []
    controller_path = os.path.join(data, "animation", "summary_popup.controller.json")
    if json_splice.write(controller_path, controller(), check):
        changed.append(controller_path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
