#!/usr/bin/env python3
"""The reward screens' objects: the briefing, reward and timeline-reward popups, the flying
canvases with the flying coin and star, the new-item label template and its controller, the premium-currency counter and the briefing manager
in data/scenes/base.json; the reward displays and resource icons of the UI configuration in
data/scenes/config.json; the reward icon templates in data/templates.

  tools/scenes/rewards.py [--check] [DATA_DIR]

Upserts by name through json_splice: each object this script owns is replaced where it
stands (or put in its place the first time), every other byte of the files stays as it was,
and the UI manager's fields set here are the only ones touched. Running it twice changes
nothing; --check writes nothing and exits 1 when a file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import fit, fit_to_button, rect, ref  # noqa: E402
import json_splice  # noqa: E402

ART = "art/ui/rewards/"
CANVAS = "UICanvas"
POPUPS = CANVAS + "/Popups"
TEMPLATES = CANVAS + "/RewardTemplates"
FILL = rect([0, 0], [1, 1], [0, 0])
WHITE, INK = "#FFFFFFFF", "#4A2F1BFF"


def label(name, key, size, r, color=INK, translated=True, active=True, alignment=4):
    comps = [{"type": "Text", "text": key, "fontSize": size, "alignment": alignment, "color": color,
              "raycastTarget": False}]
    if translated:
        comps.append({"type": "Translator"})
    o = {"name": name, "rect": r, "components": comps}
    if not active:
        o["active"] = False
    return o


def picture(name, sprite, r, active=True, sliced=False, kind="Image", extra=None):
    comp = {"type": kind, "color": WHITE, "raycastTarget": False, "sprite": {"texture": ART + sprite}}
    if sliced:
        comp["sprite"]["border"] = [28, 28, 28, 28]
        comp["imageType"] = 1
    if extra:
        comp.update(extra)
    o = {"name": name, "rect": r, "components": [comp]}
    if not active:
        o["active"] = False
    return o


def button(path, sprite, r, children, active=True):
    """A game button at path that controllers select and press."""
    o = {"name": path.rsplit("/", 1)[-1], "rect": r, "components": [
        {"type": "Image", "color": WHITE, "sprite": {"texture": ART + sprite, "border": [18, 18, 18, 18]}, "imageType": 1},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": children}
    if not active:
        o["active"] = False
    return o


def row(name, r, active=True, spacing=24):
    o = {"name": name, "rect": r, "components": [
        {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": 4, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    if not active:
        o["active"] = False
    return o


def popup_canvas(name, popup, children):
    return {"name": name, "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, popup],
            "children": children}


def panel_popup(name, popup, size, children):
    """A popup canvas whose one child is the sliced panel, of that size, holding the children."""
    body = picture("Panel", "briefing_panel.png", rect(size=size), sliced=True, extra={"raycastTarget": True})
    body["children"] = children
    return popup_canvas(name, popup, [body])


def reward_list_popup(kind, panel, close_button, extra=None):
    """The fields of a popup that lists rewards under a header panel: its title, the rows'
    parent and template, the header panel and the button that closes it."""
    popup = {"type": kind,
             "header": ref(panel + "/HeaderPanel/Title", "Text"),
             "_rewardsParent": ref(panel + "/Rewards"),
             "_closeButton": ref(panel + "/" + close_button, "Root.Button"),
             "_rewardObjectTemplate": ref(TEMPLATES + "/RewardRow"),
             "_headerPanel": ref(panel + "/HeaderPanel", "SkinablePanel")}
    popup.update(extra or {})
    return popup


def claim_button(panel, y, active=True):
    return button(panel + "/ClaimButton", "play_button.png", rect(size=[360, 110], pos=[0, y]),
                  [label("Label", "ui_reward_claim", 48, rect(size=[320, 96]), WHITE)], active=active)


def header_panel(path, title_name):
    """A skinable header: the ribbon as background, a frame around it, the title on it."""
    return {"name": path.rsplit("/", 1)[-1], "rect": rect(size=[680, 128], pos=[0, 330]), "components": [
        {"type": "SkinablePanel", "skinType": 100, "background": ref(path + "/Ribbon", "Root.Image"),
         "frame": ref(path + "/Frame", "Root.Image")}], "children": [
        picture("Ribbon", "header_ribbon.png", FILL, kind="Root.Image"),
        picture("Frame", "slot_frame.png", rect(size=[700, 24], pos=[0, -62]), sliced=True, kind="Root.Image"),
        label(title_name, "", 52, rect(size=[600, 100]), WHITE, translated=False)]}


# --- The popups ---

def briefing_popup():
    p = POPUPS + "/BriefingPopup"
    panel = p + "/Panel"
    rewards = panel + "/Rewards"
    popup = {"type": "ROOT_BriefingPopup",
             "closeButton": [ref(panel + "/BriefingCloseButton", "Root.Button")],
             "_retrunBtn": ref(panel + "/BriefingBackButton", "Root.Button"),
             "MLHeader": ref(panel + "/Header/MLHeader", "Text"),
             "levelNumber": ref(panel + "/Header/LevelNumber", "Text"),
             "contentHeaderText": ref(panel + "/ContentHeader", "Text"),
             "playButton": ref(panel + "/BriefingPlayButton", "Root.Button"),
             "MainLayout": ref(panel + "/MainLayout"),
             "levelRewardsMainParent": ref(rewards),
             "mainRewardsParent": ref(rewards + "/MainRewards"),
             "bonusRewardsParent": ref(rewards + "/BonusRewards"),
             "additionalRewardsParent": ref(rewards + "/AdditionalRewards"),
             "levelPreview": ref(panel + "/Preview", "Image")}
    header = {"name": "Header", "rect": rect(size=[680, 128], pos=[0, 330]), "children": [
        picture("Ribbon", "header_ribbon.png", FILL),
        label("LevelNumber", "", 56, rect(size=[600, 100]), WHITE, translated=False),
        label("MLHeader", "", 48, rect(size=[600, 100]), WHITE, translated=False, active=False)]}
    children = [
        header,
        label("ContentHeader", "ui_briefing_header", 40, rect(size=[900, 50], pos=[0, 238])),
        # The goals' two rows (the stars with the score each takes, then the critter and the
        # crown) stand above the description, which has the room below them to itself.
        {"name": "Rewards", "rect": rect(size=[900, 300], pos=[0, 60]), "children": [
            row("MainRewards", rect(size=[900, 130], pos=[0, 80])),
            row("BonusRewards", rect(size=[900, 128], pos=[0, -70]), active=False),
            row("AdditionalRewards", rect(size=[900, 128], pos=[0, -70]), active=False)]},
        picture("Preview", "slot_glow.png", rect(size=[360, 220], pos=[0, 60]), active=False),
        {"name": "MainLayout", "rect": rect(size=[900, 180], pos=[0, -170])},
        button(panel + "/BriefingPlayButton", "play_button.png", rect(size=[380, 116], pos=[0, -310]),
               [fit_to_button(label("Label", "ui_play", 52, rect(size=[340, 100]), WHITE), 116)]),
        button(panel + "/BriefingBackButton", "counter_pill.png", rect(size=[220, 90], pos=[-420, -310]),
               [fit_to_button(label("Label", "ui_back", 38, rect(size=[190, 74]), WHITE), 90)]),
        button(panel + "/BriefingCloseButton", "close_button.png", rect(size=[96, 96], pos=[530, 360]), []),
    ]
    return panel_popup("BriefingPopup", popup, [1160, 800], children)


def reward_popup():
    p = POPUPS + "/RewardPopup"
    panel = p + "/Panel"
    popup = reward_list_popup("ROOT_RewardPopup", panel, "CloseButton", {
        "_backgroundPanel": ref(panel + "/BackgroundPanel"),
        "_itemBackground": ref(panel + "/ItemBackground"),
        "_claimButton": ref(panel + "/ClaimButton", "Root.Button"),
        "_contentHeaderText": ref(panel + "/ContentHeader", "Text"),
        "_rewardDescription": ref(panel + "/Description", "Text"),
        "_unlockableRewardDescription": ref(panel + "/UnlockableDescription", "Text")})
    children = [
        picture("BackgroundPanel", "slot_glow.png", rect(size=[640, 640], pos=[0, 40]), active=False),
        picture("ItemBackground", "slot_frame.png", rect(size=[260, 260], pos=[0, 60]), active=False, sliced=True,
                kind="SkinableImage"),
        header_panel(panel + "/HeaderPanel", "Title"),
        label("ContentHeader", "", 40, rect(size=[900, 60], pos=[0, 220]), translated=False),
        row("Rewards", rect(size=[900, 200], pos=[0, 60])),
        label("Description", "", 34, rect(size=[900, 90], pos=[0, -110]), translated=False),
        label("UnlockableDescription", "", 30, rect(size=[900, 80], pos=[0, -190]), translated=False),
        claim_button(panel, -290, active=False),
        button(panel + "/CloseButton", "close_button.png", rect(size=[96, 96], pos=[500, 330]), []),
    ]
    return panel_popup("RewardPopup", popup, [1100, 760], children)


def timeline_reward_popup():
    p = POPUPS + "/TimelineRewardPopup"
    panel = p + "/Panel"
    popup = reward_list_popup("TimelineRewardPopup", panel, "ClaimButton")
    children = [
        header_panel(panel + "/HeaderPanel", "Title"),
        row("Rewards", rect(size=[900, 220], pos=[0, 40])),
        claim_button(panel, -260),
    ]
    return panel_popup("TimelineRewardPopup", popup, [1000, 700], children)


# --- Canvases, the counter and the templates they use ---

def flying_object(name, sprite, controller, flying_time):
    path = TEMPLATES + "/" + name
    return {"name": name, "rect": rect(size=[72, 72]), "components": [
        {"type": "Animator", "controller": controller, "updateMode": "unscaledTime"},
        {"type": "ROOT_FlyingObject", "_image": ref(path + "/Image", "Image"), "animator": ref(path, "Animator"),
         "flyingTime": flying_time}],
        "children": [picture("Image", sprite, rect(size=[72, 72]))]}


def score_panel():
    path = TEMPLATES + "/BriefingScorePanel"
    return {"name": "BriefingScorePanel", "rect": rect(size=[900, 180]), "components": [
        {"type": "ScorePanel", "levelDescriptionText": ref(path + "/Description", "Text"),
         "levelScoreText": ref(path + "/BestScore/Score", "Text")}], "children": [
        fit(label("Description", "", 34, rect(size=[880, 100], pos=[0, 40]), translated=False)),
        {"name": "BestScore", "rect": rect(size=[600, 60], pos=[0, -50]), "children": [
            label("Label", "ui_briefing_best_score", 34, rect(size=[360, 60], pos=[-110, 0]), alignment=5),
            label("Score", "0", 40, rect(size=[200, 60], pos=[180, 0]), "#B8721CFF", translated=False, alignment=3)]}]}


def reward_row():
    return {"name": "RewardRow", "rect": rect(size=[180, 200]), "children": [
        picture("Glow", "slot_glow.png", rect(size=[180, 180], pos=[0, 16])),
        picture("Icon", "coin.png", rect(size=[120, 120], pos=[0, 16])),
        label("Amount", "", 40, rect(size=[180, 56], pos=[0, -78]), translated=False)]}


def new_item_popup():
    """The label that floats over something new (an item of a level, a place on the map): its
    creator sets the text; the show animation's end removes it."""
    return {"name": "NewItemPopup", "rect": rect(size=[380, 110]), "components": [
        {"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": {"texture": ART + "header_ribbon.png"}},
        {"type": "Animator", "controller": "new_item_popup", "updateMode": "unscaledTime"},
        {"type": "NewItemPopup"}],
        "children": [label("Text", "", 40, rect(size=[300, 70], pos=[0, 6]), WHITE, translated=False)]}


# Pops up, stays a moment, rises a little as it fades, then tells its component it is done.
NEW_ITEM_POPUP_CONTROLLER = {
    "parameters": [],
    "clips": {"Show": {"length": 2.0, "curves": [
        {"property": "scale", "keys": [[0, [0.5, 0.5]], [0.2, [1.12, 1.12]], [0.35, [1, 1]], [2.0, [1, 1]]]},
        {"property": "alpha", "keys": [[0, 0], [0.15, 1], [1.5, 1], [2.0, 0]]}],
        "events": [{"time": 2.0, "function": "OnShowAnimationEnd"}]}},
    "layers": [{"name": "Base", "default": "Show", "states": [{"name": "Show", "clip": "Show"}], "transitions": []}],
}


def reward_templates():
    return {"name": "RewardTemplates", "active": False, "rect": FILL, "children": [
        flying_object("FlyingCoin", "coin.png", "flying_coin", 1),
        flying_object("FlyingStar", "star_won.png", "flying_star", 0.8),
        score_panel(),
        reward_row(),
        new_item_popup()]}


def flying_canvas(name):
    return {"name": name, "rect": FILL, "components": [
        {"type": "ROOT_FlyingCanvas", "_template": ref(TEMPLATES + "/FlyingCoin"),
         "starTemplate": ref(TEMPLATES + "/FlyingStar")}]}


def currency_canvas():
    path = CANVAS + "/CurrencyCanvas"
    counter = path + "/Full/PremiumCounter"
    simple = path + "/Simple/SimplePremium"
    pill = lambda name, children, active=True: dict(
        picture(name, "counter_pill.png", rect([1, 1], [1, 1], [260, 84], [-170, -70]), active=active, sliced=True),
        children=children)
    counter_obj = pill("PremiumCounter", [
        picture("Icon", "diamond.png", rect(size=[84, 84], pos=[-100, 4])),
        label("Count", "0", 44, rect(size=[150, 70], pos=[30, 0]), WHITE, translated=False)])
    counter_obj["components"].append({"type": "Animator", "controller": "currency_counter", "updateMode": "unscaledTime"})
    return {"name": "CurrencyCanvas", "rect": FILL, "components": [
        {"type": "Canvas", "sortingOrder": 0, "enabled": False},
        {"type": "ROOT_CurrencyCanvas", "_fullCanvasParent": ref(path + "/Full"), "_premiumCurrencyObject": ref(counter),
         "_premiumCurrencyObjectAnimator": ref(counter, "Animator"),
         "_premiumCurrencyCountText": ref(counter + "/Count", "Text"),
         "_simpleCanvasParent": ref(path + "/Simple"), "_simplePremiumPanel": ref(simple),
         "_simplePremiumCountText": ref(simple + "/Count", "Text"), "_onTopCanvas": ref(CANVAS + "/CurrencyOnTop"),
         "_canvas": ref(path, "Canvas")}],
        "children": [
            {"name": "Full", "rect": FILL, "children": [counter_obj]},
            {"name": "Simple", "rect": FILL, "active": False, "children": [pill("SimplePremium", [
                picture("Icon", "diamond.png", rect(size=[84, 84], pos=[-100, 4])),
                label("Count", "0", 44, rect(size=[150, 70], pos=[30, 0]), WHITE, translated=False)], active=False)]}]}


def briefing_manager():
    return {"name": "BriefingManager", "components": [
        {"type": "ROOT_BriefingManager",
         "externalBriefingScorePanel": ref(TEMPLATES + "/BriefingScorePanel", "ScorePanel"),
         "_defaultDummyUIData": {"id": "Dummy", "rewardTemplate": "RewardDummy",
                                 "rewardAction": {"type": 0, "parameter": ""}}}]}


UI_MANAGER_FIELDS = {
    "briefingPopup": ref(POPUPS + "/BriefingPopup", "ROOT_BriefingPopup"),
    "rewardPopup": ref(POPUPS + "/RewardPopup", "ROOT_RewardPopup"),
    "timelineRewardPopup": ref(POPUPS + "/TimelineRewardPopup", "TimelineRewardPopup"),
    "currencyCanvas": ref(CANVAS + "/CurrencyCanvas", "ROOT_CurrencyCanvas"),
    "flyingCanvas": ref(CANVAS + "/FlyingCanvas", "ROOT_FlyingCanvas"),
    "flyingCanvasOnTop": ref(CANVAS + "/FlyingCanvasOnTop", "ROOT_FlyingCanvas"),
    "newItemPopupPrefab": ref(TEMPLATES + "/NewItemPopup"),
}


# --- The reward icons the briefing and the summary build by name ---

def reward_icon(name, sprite, skins=None):
    comp = {"type": "RewardPlaceHolder", "_icon": ref("Icon", "SkinableImage"),
            "_background": ref("Background", "SkinableImage"), "_frame": ref("Frame", "SkinableImage"),
            "_amountText": ref("Amount", "SkinableText"), "_additionalObjectsMainParent": ref("Additional"),
            "_additionalRewardParent": ref("Additional/Place")}
    if skins:
        comp.update({"_easyDifficultySkinType": skins[0], "_mediumDifficultySkinType": skins[1],
                     "_hardDifficultySkinType": skins[2]})
    image = lambda n, s, size: {"name": n, "rect": rect(size=size), "components": [
        {"type": "SkinableImage", "color": WHITE, "raycastTarget": False, "sprite": {"texture": ART + s}}]}
    frame = image("Frame", "slot_frame.png", [124, 124])
    frame["components"][0].update({"imageType": 1})
    frame["components"][0]["sprite"]["border"] = [18, 18, 18, 18]
    return {"name": name, "rect": rect(size=[128, 128]), "components": [comp], "children": [
        image("Background", "slot_glow.png", [150, 150]), frame, image("Icon", sprite, [96, 96]),
        {"name": "Amount", "active": False, "rect": rect(size=[128, 44], pos=[0, -58]), "components": [
            {"type": "SkinableText", "text": "", "fontSize": 32, "alignment": 4, "color": INK, "raycastTarget": False}]},
        {"name": "Additional", "active": False, "rect": rect(size=[64, 64], pos=[48, 48]), "children": [
            {"name": "Place", "rect": rect(size=[64, 64])}]}]}


TEMPLATE_FILES = {
    "RewardStar": reward_icon("RewardStar", "star_won.png", (202, 203, 204)),
    "RewardCritter": reward_icon("RewardCritter", "critter.png", (220, 221, 222)),
    "RewardObjective": reward_icon("RewardObjective", "objective.png", (223, 224, 225)),
    "RewardDiamond": reward_icon("RewardDiamond", "diamond.png"),
    "RewardDummy": reward_icon("RewardDummy", "star_empty.png"),
}

LEVEL_REWARD_UIS = [
    {"id": "Star", "rewardTemplate": "RewardStar", "rewardAction": {"type": 0, "parameter": ""}},
    {"id": "SummaryStar", "rewardTemplate": "RewardStar", "rewardAction": {"type": 0, "parameter": ""}},
    {"id": "Critter", "rewardTemplate": "RewardCritter", "rewardAction": {"type": 0, "parameter": ""}},
    {"id": "Objective", "rewardTemplate": "RewardObjective", "rewardAction": {"type": 0, "parameter": ""}},
    {"id": "Diamond", "rewardTemplate": "RewardDiamond",
     "rewardAction": {"type": 1, "parameter": "premium_currency"}},
]
RESOURCES_UI_DATAS = [
    {"id": "premium_currency", "icon": ART + "diamond.png"},
    {"id": "virtual_currency", "icon": ART + "coin.png"},
]


# --- Upserting ---

def update_base(doc):
    # Below the popups: the counter and the lower flights; the templates stay inactive.
    for obj in (reward_templates(), currency_canvas(), flying_canvas("FlyingCanvas")):
        doc.upsert_child(doc.object_at(CANVAS), obj, before="Popups")
    # Above them: what is lifted over a popup, and the flights that land on it.
    doc.upsert_child(doc.object_at(CANVAS), {"name": "CurrencyOnTop", "rect": FILL}, after="Popups")
    doc.upsert_child(doc.object_at(CANVAS), flying_canvas("FlyingCanvasOnTop"), after="CurrencyOnTop")
    # The button blocker stays last so that it covers every popup.
    for popup in (briefing_popup(), reward_popup(), timeline_reward_popup()):
        doc.upsert_child(doc.object_at(POPUPS), popup, before="ButtonBlocker")
    doc.upsert_object(briefing_manager(), after="MainManager")
    # The template mechanic's part of its levels' briefings.
    doc.upsert_component(doc.object_at("Mechanic_E"), {"type": "E_BriefingManager"})
    for key, value in UI_MANAGER_FIELDS.items():
        doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), key, value)


def update_config(doc):
    for key, value in (("_levelRewardUIs", LEVEL_REWARD_UIS), ("_resourcesUIDatas", RESOURCES_UI_DATAS)):
        doc.set_member(doc.component(doc.object_at("UIConfig"), "ROOT_UIConfig"), key, value)


def main(argv):
    data, check = json_splice.arguments(argv)
    edits = [(os.path.join(data, "scenes", "base.json"), update_base),
             (os.path.join(data, "scenes", "config.json"), update_config)]
    changed = [path for path, edit in edits if json_splice.update(path, edit, check)]
    files = [(os.path.join(data, "templates", name + ".json"), node) for name, node in TEMPLATE_FILES.items()]
    files.append((os.path.join(data, "animation", "new_item_popup.controller.json"), NEW_ITEM_POPUP_CONTROLLER))
    changed += [path for path, node in files if json_splice.write(path, node, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
