#!/usr/bin/env python3
"""The achievement screens' objects:

- data/scenes/base.json: the achievements popup (its list, scroller, row template with its
  stage stars) and the unlock notice under the popup layer, and the UI manager's fields that
  point at them;
- data/scenes/config.json: the story achievements configuration with the episode's story
  achievements;
- data/scenes/story_achievements.json: the story achievements screen, loaded over the map:
  its menu with the back button and the premium-currency label, and one poster a story
  achievement (the whole scene file is this script's);
- data/animation: the state machines of the rows, the stars and the notice.

  tools/scenes/achievements.py [--check] [DATA_DIR]

Upserts by name through json_splice: each object this script owns is replaced where it
stands (or put in its place the first time), every other byte of the shared files stays as it
was. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import rect, ref  # noqa: E402
import json_splice  # noqa: E402

ART = "art/ui/achievements/"
STORY_ART = "art/story_achievements/"
POPUPS = "UICanvas/Popups"
FILL = rect([0, 0], [1, 1], [0, 0])
WHITE, INK, GOLD, CREAM = "#FFFFFFFF", "#4A2F1BFF", "#FFE9A8FF", "#F6EEDCFF"

# The episode's story achievements: title (also the poster label's key), description key,
# poster picture. The story scripts grant them with ACHIEVEMENT rows of the same title.
STORY_ACHIEVEMENTS = [
    ("storyPoster_cafe", "storyPoster_cafe_desc", "cafe"),
    ("storyPoster_workshop", "storyPoster_workshop_desc", "workshop"),
    ("storyPoster_festival", "storyPoster_festival_desc", "festival"),
]


def obj(name, r, components=None, children=None, active=True):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, key, size, r, color=INK, translated=True, alignment=4, active=True):
    comps = [{"type": "Text", "text": key, "fontSize": size, "alignment": alignment, "color": color, "raycastTarget": False}]
    if translated:
        comps.append({"type": "Translator"})
    return obj(name, r, comps, active=active)


def picture(name, sprite, r, sliced=None, raycast=False, color=WHITE, active=True, extra=None):
    comp = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = {"texture": sprite}
        if sliced:
            comp["sprite"]["border"] = [sliced] * 4
            comp["imageType"] = 1
    comps = [comp] + (extra or [])
    return obj(name, r, comps, active=active)


def button(path, sprite, r, children=None, active=True):
    """A game button at path that controllers select and press."""
    return obj(path.rsplit("/", 1)[-1], r, [
        {"type": "Image", "color": WHITE, "sprite": {"texture": sprite}},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        children, active)


# --- A row, its stars and the icons ---

def star(path):
    return obj(path.rsplit("/", 1)[-1], rect(size=[64, 64]), [
        {"type": "Animator", "controller": "achievement_star", "updateMode": "unscaledTime"},
        {"type": "AchievementStar"}], [
        picture("Off", ART + "star_off.png", FILL),
        picture("On", ART + "star_on.png", FILL, active=False)])


def row(path, width, with_title, selectable):
    """The row component and its parts; the notice's row has a title line, the list's rows a
    selectable and the stage-reward claim controls."""
    medal = path + "/Medallion"
    stars = path + "/Stars"
    fields = {"type": "ROOT_AchievementsPopupRow",
              "previousStageIcon": ref(medal + "/PreviousIcon", "Image"),
              "currentStageIcon": ref(medal + "/CurrentIcon", "Image"),
              "description": ref(path + "/Description", "Text"),
              "progressText": ref(path + "/ProgressText", "Text"),
              "progressSlider": ref(path + "/Progress", "Slider"),
              "starsParent": ref(stars, "RectTransform"),
              "star1": ref(stars + "/Star1", "AchievementStar"),
              "star2": ref(stars + "/Star2", "AchievementStar"),
              "star3": ref(stars + "/Star3", "AchievementStar")}
    left = -width / 2
    children = [
        obj("Medallion", rect(size=[150, 150], pos=[left + 95, 0]), [
            {"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": {"texture": ART + "icon_medallion.png"}}], [
            picture("PreviousIcon", None, rect(size=[104, 104]), color="#FFFFFF00"),
            picture("CurrentIcon", None, rect(size=[104, 104]), color="#FFFFFF00")]),
        # Under a title the description has the line between it and the bar to itself.
        label("Description", "", 32, rect(size=[width - 520, 64] if not with_title else [width - 520, 44],
                                           pos=[-30, 26 if not with_title else -2]), translated=False, alignment=3),
        obj("Progress", rect(size=[width - 560, 30], pos=[-50, -34 if not with_title else -48]), [
            {"type": "Image", "color": WHITE, "raycastTarget": False,
             "sprite": {"texture": ART + "progress_track.png", "border": [13, 13, 13, 13]}, "imageType": 1},
            {"type": "Slider", "interactable": False, "fillRect": ref(path + "/Progress/Fill", "RectTransform")}], [
            picture("Fill", ART + "progress_fill.png", FILL, sliced=13)]),
        label("ProgressText", "0 / 0", 28, rect(size=[160, 40], pos=[width / 2 - 330, -34 if not with_title else -48]),
              translated=False, alignment=3),
        obj("Stars", rect(size=[220, 70], pos=[width / 2 - 135, 0]), [
            {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": 4, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
            [star(stars + "/Star%d" % i) for i in (1, 2, 3)]),
    ]
    # A long description shrinks to its room rather than run into the title or the bar.
    children[1]["components"][0].update({"bestFit": True, "minFontSize": 20})
    if with_title:
        # The notice's banner is dark: its texts are light. Its bar is shorter than a list row's,
        # so a count such as "110 / 100" stands beside it rather than over its end.
        for part in (children[1], children[3]):
            part["components"][0]["color"] = CREAM
        bar_width = width - 620
        children[2]["rect"] = rect(size=[bar_width, 30], pos=[-80, -48])
        children[3]["rect"] = rect(size=[160, 40], pos=[-80 + bar_width / 2 + 12 + 80, -48])
        fields["title"] = ref(path + "/Title", "Text")
        children.insert(1, label("Title", "", 40, rect(size=[width - 420, 52], pos=[-20, 50]), GOLD, translated=False,
                                 alignment=3))
    else:
        fields.update({"claimButton": ref(path + "/ClaimButton", "Root.Button"),
                       "rewardText": ref(path + "/RewardText", "Text"),
                       "rewardCurrencyImage": ref(path + "/RewardCurrency", "Image")})
        children += [
            button(path + "/ClaimButton", "art/ui/rewards/play_button.png", rect(size=[200, 80], pos=[width / 2 - 330, -30]),
                   [label("Label", "ui_reward_claim", 32, rect(size=[180, 70]), WHITE)], active=False),
            label("RewardText", "", 30, rect(size=[120, 40], pos=[width / 2 - 250, 30]), translated=False, active=False),
            picture("RewardCurrency", "art/ui/rewards/diamond.png", rect(size=[44, 44], pos=[width / 2 - 320, 30]),
                    active=False)]
    return fields, children


def row_template():
    path = POPUPS + "/AchievementsPopup/Panel/Templates/AchievementRow"
    width = 1120
    fields, children = row(path, width, with_title=False, selectable=True)
    return obj("AchievementRow", rect(size=[width, 170]), [
        {"type": "Image", "color": WHITE, "raycastTarget": True,
         "sprite": {"texture": ART + "row_card.png", "border": [24, 24, 24, 24]}, "imageType": 1},
        {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": 170},
        {"type": "Animator", "controller": "achievement_row", "updateMode": "unscaledTime"},
        # Selectable, so a controller walks the list and a hovered row scrolls into view.
        {"type": "Root.Button", "transition": 0},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True},
        fields], children)


# --- The popups ---

def achievements_popup():
    p = POPUPS + "/AchievementsPopup"
    panel = p + "/Panel"
    view = panel + "/ScrollView"
    comp = {"type": "ROOT_AchievementsPopup",
            "header": ref(panel + "/Header/Title", "Text"),
            "closeButton": [ref(panel + "/CloseButton", "Root.Button")],
            "scrollbar": ref(panel + "/Scrollbar", "Scrollbar"),
            "_scrollRect": ref(view, "ScrollRect"),
            "achievementRowParent": ref(view + "/Content", "RectTransform"),
            "maskRectTransform": ref(view, "RectTransform"),
            "achievementRowTemplate": ref(panel + "/Templates/AchievementRow"),
            "flyingRewardImage": ref("UICanvas/RewardTemplates/FlyingCoin/Image", "Image"),
            "StartSlot": ref(panel + "/CloseButton", "SelectableButton")}
    scroller = {"type": "AchievementsRectScroller", "_containerRect": ref(view, "RectTransform")}
    header = obj("Header", rect(size=[900, 120], pos=[0, 420]), None, [
        picture("Trophy", ART + "trophy.png", rect(size=[110, 110], pos=[-300, 6])),
        label("Title", "ui_achievements_header", 60, rect(size=[600, 100], pos=[40, 0]))])
    scroll_view = obj("ScrollView", rect(size=[1180, 760], pos=[-20, -40]), [
        {"type": "Image", "color": "#00000000", "raycastTarget": True},
        {"type": "RectMask"}, {"type": "CanvasGroup"},
        {"type": "ScrollRect", "content": ref(view + "/Content", "RectTransform"), "horizontal": False, "vertical": True,
         "movementType": 2, "verticalScrollbar": ref(panel + "/Scrollbar", "Scrollbar")}], [
        obj("Content", rect([0, 1], [1, 1], [0, 0], [0, 0], [0.5, 1]), [
            {"type": "VerticalLayoutGroup", "spacing": 18, "childAlignment": 1, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
             "padding": [0, 0, 10, 10]},
            {"type": "ContentSizeFitter", "verticalFit": 2}])])
    bar = obj("Scrollbar", rect(size=[28, 760], pos=[610, -40]), [
        {"type": "Image", "color": WHITE, "raycastTarget": True,
         "sprite": {"texture": ART + "progress_track.png", "border": [13, 13, 13, 13]}, "imageType": 1},
        {"type": "Scrollbar", "direction": 2, "value": 1, "handleRect": ref(panel + "/Scrollbar/Handle", "RectTransform")}], [
        picture("Handle", ART + "progress_fill.png", FILL, sliced=13)])
    children = [
        header, scroll_view, bar,
        button(panel + "/CloseButton", ART + "close_button.png", rect(size=[96, 96], pos=[620, 450])),
        obj("Templates", rect(size=[0, 0]), None, [row_template()], active=False),
    ]
    body = picture("Panel", ART + "list_panel.png", rect(size=[1340, 1020]), sliced=40, raycast=True)
    body["children"] = children
    return {"name": "AchievementsPopup", "rect": FILL, "components": [
        {"type": "Canvas", "sortingOrder": 0},
        {"type": "Animator", "controller": "popup", "updateMode": "unscaledTime"},
        comp, scroller], "children": [body]}


def message_popup():
    p = POPUPS + "/AchievementsMessagePopup"
    banner = p + "/Banner"
    width = 1100
    fields, row_children = row(banner + "/Row", width - 60, with_title=True, selectable=False)
    notice_row = obj("Row", rect(size=[width - 60, 190]), [fields], row_children)
    body = picture("Banner", ART + "notice_banner.png", rect([0.5, 1], [0.5, 1], [width, 230], [0, -150]), sliced=40)
    body["children"] = [notice_row]
    # A notice over the game: it neither pauses, nor dims, nor takes the gameplay's input.
    return {"name": "AchievementsMessagePopup", "rect": FILL, "components": [
        {"type": "Canvas", "sortingOrder": 0},
        {"type": "Animator", "controller": "achievement_notice", "updateMode": "unscaledTime"},
        {"type": "AchievementsMessagePopup", "achievementRow": ref(banner + "/Row", "ROOT_AchievementsPopupRow"),
         "pauseGame": False, "showPopupDim": False, "blockGameplayControl": False}],
        "children": [body]}


UI_MANAGER_FIELDS = {
    "achievementsPopup": ref(POPUPS + "/AchievementsPopup", "ROOT_AchievementsPopup"),
    "achievementsMessagePopup": ref(POPUPS + "/AchievementsMessagePopup", "AchievementsMessagePopup"),
}


# --- The story achievements ---

def story_achievements_config():
    achievements = [{"type": "StoryAchievement", "title": title, "description": description,
                     "stages": [{"goal": 1, "iconFileName": "story_%s.png" % art}]}
                    for title, description, art in STORY_ACHIEVEMENTS]
    return {"name": "StoryAchievementsConfig", "components": [{"type": "StoryAchievementsConfig"}] + achievements}


def poster(index, title, picture_name):
    path = "StoryAchievementsRoot/Board/Poster_%s" % picture_name
    x = (index - 1) * 520
    return obj("Poster_" + picture_name, rect(size=[420, 600], pos=[x, -20]), [
        {"type": "StoryAchievementDisplay", "achievementTitle": title,
         "label": ref(path + "/NamePlate"), "labelText": ref(path + "/NamePlate/Text", "Text"),
         "lockedIcon": ref(path + "/Locked", "Image"), "unlockedIcon": ref(path + "/Unlocked", "Image")}], [
        picture("Locked", STORY_ART + "poster_%s_locked.png" % picture_name, rect(size=[360, 480], pos=[0, 40])),
        picture("Unlocked", STORY_ART + "poster_%s.png" % picture_name, rect(size=[360, 480], pos=[0, 40]), active=False),
        obj("NamePlate", rect(size=[400, 96], pos=[0, -250]), [
            {"type": "Image", "color": WHITE, "raycastTarget": False,
             "sprite": {"texture": STORY_ART + "name_plate.png", "border": [20, 20, 20, 20]}, "imageType": 1}], [
            label("Text", title, 38, rect([0, 0], [1, 1], [-30, -16]), translated=False)], active=False)])


def story_scene():
    root = "StoryAchievementsRoot"
    menu = root + "/StoryAchievementsMenu"
    size = [2048, 1152]
    board = obj("Board", FILL, [{"type": "Image", "color": WHITE, "raycastTarget": True,
                                 "sprite": {"texture": STORY_ART + "corkboard.png"}}],
                [label("Header", "ui_story_achievements_header", 64, rect([0.5, 1], [0.5, 1], [1200, 110], [0, -90]), "#FFF6E0FF")]
                + [poster(i, title, art) for i, (title, _, art) in enumerate(STORY_ACHIEVEMENTS)])
    counter = obj("Coins", rect([1, 1], [1, 1], [260, 84], [-170, -80]), [
        {"type": "Image", "color": WHITE, "raycastTarget": False,
         "sprite": {"texture": "art/ui/rewards/counter_pill.png", "border": [24, 24, 24, 24]}, "imageType": 1}], [
        picture("Icon", "art/ui/rewards/diamond.png", rect(size=[80, 80], pos=[-95, 4])),
        obj("Count", rect(size=[150, 70], pos=[30, 0]), [
            {"type": "Root.Text", "text": "0", "fontSize": 44, "alignment": 4, "color": WHITE, "raycastTarget": False}])])
    menu_obj = obj("StoryAchievementsMenu", FILL, [
        {"type": "StoryAchievementsMenu", "_isInitCamera": False,
         "backButton": ref(menu + "/BackButton", "Root.Button"), "coinsCount": ref(menu + "/Coins/Count", "Root.Text"),
         "StartSlot": ref(menu + "/BackButton", "SelectableButton")}], [
        button(menu + "/BackButton", STORY_ART + "back_button.png", rect([0, 1], [0, 1], [140, 140], [110, -100])),
        counter], active=False)
    return {"objects": [obj(root, {"sizeDelta": size}, [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 60},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": size, "matchWidthOrHeight": 0.5},
        {"type": "CanvasCameraSetter"}], [board, menu_obj])]}


# --- The state machines ---

def row_controller():
    return {
        "parameters": [{"name": "unlock", "type": "trigger"}, {"name": "unlocked", "type": "trigger"}],
        "clips": {
            "Unlock": {"length": 0.5, "curves": [
                {"property": "scale", "keys": [[0, [1, 1]], [0.2, [1.06, 1.06]], [0.5, [1, 1]]]},
                {"path": "Medallion", "property": "scale", "keys": [[0, [0.8, 0.8]], [0.3, [1.2, 1.2]], [0.5, [1, 1]]]}],
                "events": [{"time": 0.5, "function": "OnUnlockAnimationEnd"}]},
            "Unlocked": {"length": 0.1, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.1, [1, 1]]]}]},
        },
        "layers": [{"name": "Base", "default": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Unlock", "clip": "Unlock"}, {"name": "Unlocked", "clip": "Unlocked"}],
                    "transitions": [
                        {"from": "*", "to": "Unlock", "conditions": [{"parameter": "unlock", "mode": "if"}]},
                        {"from": "*", "to": "Unlocked", "conditions": [{"parameter": "unlocked", "mode": "if"}]}]}],
    }


def star_controller():
    return {
        "parameters": [{"name": "unlock", "type": "trigger"}, {"name": "unlocked", "type": "trigger"}],
        "clips": {
            "Unlock": {"length": 0.4, "curves": [
                {"path": "On", "property": "active", "keys": [[0, True]]},
                {"property": "scale", "keys": [[0, [0.4, 0.4]], [0.25, [1.3, 1.3]], [0.4, [1, 1]]]}],
                "events": [{"time": 0.4, "function": "OnUnlockAnimationEnd"}]},
            "Unlocked": {"length": 0.05, "curves": [
                {"path": "On", "property": "active", "keys": [[0, True]]},
                {"property": "scale", "keys": [[0, [1, 1]], [0.05, [1, 1]]]}]},
            "Locked": {"length": 0.05, "curves": [
                {"path": "On", "property": "active", "keys": [[0, False]]},
                {"property": "scale", "keys": [[0, [1, 1]], [0.05, [1, 1]]]}]},
        },
        "layers": [{"name": "Base", "default": "Locked",
                    "states": [{"name": "Locked", "clip": "Locked"}, {"name": "Unlock", "clip": "Unlock"},
                               {"name": "Unlocked", "clip": "Unlocked"}],
                    "transitions": [
                        {"from": "*", "to": "Unlock", "conditions": [{"parameter": "unlock", "mode": "if"}]},
                        {"from": "*", "to": "Unlocked", "conditions": [{"parameter": "unlocked", "mode": "if"}]}]}],
    }


def notice_controller():
    """Pops in, stays, and shrinks away; the opening clips end in OnOpenAnimationFinish (the
    notice then closes itself), the closing clip in OnAnimationFinish (the next queued
    notice). Over gameplay it pops with a bounce, as a story notice it grows in gently."""
    hold = 2.2

    def opening(bounce):
        keys = [[0, [0.3, 0.3]], [0.25, [1.08, 1.08]], [0.4, [1, 1]], [hold, [1, 1]]] if bounce else \
            [[0, [0.85, 0.85]], [0.4, [1, 1]], [hold, [1, 1]]]
        return {"length": hold, "curves": [{"path": "Banner", "property": "scale", "keys": keys}],
                "events": [{"time": hold, "function": "OnOpenAnimationFinish"}]}
    return {
        "parameters": [{"name": n, "type": "trigger"} for n in ("InGameplayState", "InState", "OutState")],
        "clips": {
            "InGameplay": opening(True),
            "In": opening(False),
            "Out": {"length": 0.25, "curves": [{"path": "Banner", "property": "scale", "keys": [[0, [1, 1]], [0.25, [0, 0]]]}],
                    "events": [{"time": 0.25, "function": "OnAnimationFinish"}]},
        },
        "layers": [{"name": "Base", "default": "Hidden",
                    "states": [{"name": "Hidden"}, {"name": "InGameplay", "clip": "InGameplay"}, {"name": "In", "clip": "In"},
                               {"name": "Shown"}, {"name": "Out", "clip": "Out"}],
                    "transitions": [
                        {"from": "*", "to": "InGameplay", "conditions": [{"parameter": "InGameplayState", "mode": "if"}]},
                        {"from": "*", "to": "In", "conditions": [{"parameter": "InState", "mode": "if"}]},
                        {"from": "*", "to": "Out", "conditions": [{"parameter": "OutState", "mode": "if"}]},
                        {"from": "InGameplay", "to": "Shown", "hasExitTime": True, "exitTime": 1},
                        {"from": "In", "to": "Shown", "hasExitTime": True, "exitTime": 1},
                        {"from": "Out", "to": "Hidden", "hasExitTime": True, "exitTime": 1}]}],
    }


# --- Writing ---

def update_base(doc):
    for popup in (achievements_popup(), message_popup()):
        doc.upsert_child(doc.object_at(POPUPS), popup, before="ButtonBlocker")
    manager = doc.component(doc.object_at("MainManager"), "ROOT_UIManager")
    for key, value in UI_MANAGER_FIELDS.items():
        doc.set_member(manager, key, value)


def update_config(doc):
    doc.upsert_object(story_achievements_config(), after="UIConfig")


def main(argv):
    """--check writes nothing and fails when a file differs from what this script makes."""
    data, check = json_splice.arguments(argv)
    edits = [(os.path.join(data, "scenes", "base.json"), update_base),
             (os.path.join(data, "scenes", "config.json"), update_config)]
    changed = [path for path, edit in edits if json_splice.update(path, edit, check)]
    files = [(os.path.join(data, "scenes", "story_achievements.json"), story_scene())]
    for name, node in (("achievement_row", row_controller()), ("achievement_star", star_controller()),
                       ("achievement_notice", notice_controller())):
        files.append((os.path.join(data, "animation", name + ".controller.json"), node))
    changed += [path for path, node in files if json_splice.write(path, node, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
