#!/usr/bin/env python3
"""The front end's scene objects: the main menu (MainMenuRoot in data/scenes/main.json), its
popups in data/scenes/base.json (privacy policy, previous game, story journal, scene preview)
with the UI manager's fields that point at them, and the publishing settings of
data/scenes/config.json's MainConfig.

  tools/scenes/frontend.py [--check] [DATA_DIR]      (default: data/ next to tools/)

Upserts by name through json_splice: each run replaces this script's own objects and fields
and leaves every other object alone, so running it twice changes nothing. --check writes
nothing and exits 1 when a scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
POPUPS = "UICanvas/Popups"
MENU = "MainMenuRoot"
ART = "art/menu/"

sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import FILL, button_label_size, fit, rect, ref  # noqa: E402
import json_splice  # noqa: E402


def obj(name, r, components=None, children=None, active=True):
    o = {"name": name, "rect": r}
    if components: o["components"] = components
    if children: o["children"] = children
    if not active: o["active"] = False
    return o


def text(name, key, size, r, color="#3B2A1EFF", translate=True, align=4, active=True):
    comps = [{"type": "Text", "text": key, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}]
    if translate and key: comps.append({"type": "Translator"})
    return obj(name, r, comps, active=active)


def image(name, r, sprite=None, color="#FFFFFFFF", kind="Image", border=None, active=True, children=None):
    comp = {"type": kind, "color": color, "raycastTarget": False}
    if sprite:
        comp["sprite"] = {"texture": sprite, "border": border} if border else sprite
        if border: comp["imageType"] = 1
    return obj(name, r, [comp], children, active)


def button(path, r, sprite, children, active=True, border=None, kind="Root.Button", color="#FFFFFFFF"):
    """A button at path (its last part names it) that the controllers select and press."""
    bg = {"type": "Image", "color": color, "sprite": {"texture": sprite, "border": border} if border else sprite}
    if border: bg["imageType"] = 1
    return obj(path.rsplit("/", 1)[-1], r, [
        bg, {"type": kind},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}], children, active)


def popup(name, components, panel_size, panel_children):
    """A popup of the popup layer: its own canvas, a panel in the middle."""
    return {"name": name, "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}] + components,
            "children": [image("Panel", rect(size=panel_size), ART + "popup_panel.png", border=[28, 28, 28, 28],
                               children=panel_children)]}


# --- The main menu --------------------------------------------------------------------------

def grey_button(path, key, size, pos, skin):
    """The play and language buttons: authored grey, the game skin colours them."""
    name = path.rsplit("/", 1)[-1]
    font = button_label_size(size[1])
    return obj(name, rect(size=size, pos=pos), [
        {"type": "SkinableButton", "skinType": skin, "targetGraphic": ref(path + "/Background", "Root.Image"),
         "background": ref(path + "/Background", "Root.Image"), "text": ref(path + "/Label", "Root.Text")},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}], [
        obj("Background", FILL, [{"type": "Root.Image", "sprite": {"texture": "art/ui/button.png", "border": [16, 16, 16, 16]},
                                  "imageType": 1, "color": [0.5, 0.5, 0.5, 1]}]),
        # The label fills its button from its own size down: the skin's size is a small button's.
        obj("Label", rect([0, 0], [1, 1], [-40, -16]), [{"type": "Root.Text", "text": key, "fontSize": font, "alignment": 4,
                             "color": "#202020FF", "raycastTarget": False, "bestFit": True, "minFontSize": font // 2},
                            {"type": "Translator"}])])


def round_button(path, icon, anchor, pos, active=True):
    return button(path, rect(anchor, anchor, [150, 150], pos), ART + "button_round.png",
                  [image("Icon", rect(size=[84, 84]), ART + icon)], active)


def main_menu():
    m = MENU
    comp = {
        "type": "ROOT_MainMenu", "_isInitCamera": False,
        "StartSlot": ref(m + "/PlayButton", "SelectableButton"),
        "welcomeText": ref(m + "/WelcomeText", "Text"),
        "playerName": ref(m + "/PlayerName", "Root.Text"),
        "logo": ref(m + "/Logo"),
        "changeProfileButton": ref(m + "/ChangeProfileButton", "Root.Button"),
        "playButton": ref(m + "/PlayButton", "SkinableButton"),
        "settingsButton": ref(m + "/SettingsButton", "Root.Button"),
        "languageButton": ref(m + "/LanguageButton", "SkinableButton"),
        "publisherServicesButton": ref(m + "/PublisherServicesButton", "Root.Button"),
        "otherGamesButton": ref(m + "/OtherGamesButton", "Root.Button"),
        "cloudSaveButton": ref(m + "/CloudSaveButton", "Root.Button"),
        "profileRect": ref(m + "/ChangeProfileButton", "RectTransform"),
        "startPanelRect": ref(m + "/PlayButton", "RectTransform"),
    }
    children = [
        # The menu's background on a child of its own: hiding backgrounds hides only the picture.
        dict(image("Background", FILL, ART + "title_background.png"),
             components=[{"type": "Image", "color": "#FFFFFFFF", "raycastTarget": False, "sprite": ART + "title_background.png"},
                         {"type": "MainMenuBackground"}]),
        # Hung from the top edge: on wide screens the canvas is lower and the centre rows move up.
        image("Logo", rect([0.5, 1], [0.5, 1], [330, 220], [0, -122]), ART + "logo.png", children=[
            fit(text("Title", "ui_game_title", 34, rect(size=[300, 50], pos=[0, -48]), "#FFF4DCFF"))]),
        text("WelcomeText", "ui_main_menu_welcome", 38, rect([0.5, 1], [0.5, 1], [1200, 48], [0, -262]), "#FFF4DCFF"),
        obj("PlayerName", rect([0.5, 1], [0.5, 1], [1600, 70], [0, -330]),
            [{"type": "Root.Text", "text": "", "fontSize": 56, "alignment": 4, "color": "#FFF4DCFF", "raycastTarget": False}]),
        grey_button(m + "/PlayButton", "ui_play", [520, 140], [0, 60], 2),
        grey_button(m + "/LanguageButton", "ui_language", [520, 110], [0, -140], 28),
        round_button(m + "/ChangeProfileButton", "icon_profile.png", [0, 0], [120, 120]),
        round_button(m + "/SettingsButton", "icon_settings.png", [1, 0], [-120, 120]),
        round_button(m + "/PublisherServicesButton", "icon_journal.png", [1, 1], [-120, -120], active=False),
        round_button(m + "/OtherGamesButton", "icon_movie.png", [0, 1], [120, -120], active=False),
        round_button(m + "/CloudSaveButton", "icon_profile.png", [1, 0], [-300, 120], active=False),
    ]
    return {"name": m, "rect": {"sizeDelta": [2048, 1152]}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 100},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [2048, 1152], "matchWidthOrHeight": 0.5},
        {"type": "CanvasCameraSetter"}, comp], "children": children}


# --- Popups ---------------------------------------------------------------------------------

def label_button(path, key, size, pos, sprite=ART + "button_blue.png", font=40, active=True, translate=True):
    label = text("Label", key, font, rect([0, 0], [1, 1], [-24, 0]), "#FFFFFFFF")
    if translate and not key:
        # The label's key comes later (a link entry's text): it still follows the language.
        label["components"].append({"type": "Translator"})
    return button(path, rect(size=size, pos=pos), sprite, [label], active)


def privacy():
    p = POPUPS + "/PrivacyPolicyPopup"
    panel = p + "/Panel"
    comp = {"type": "PrivacyPolicyPopup", "message": ref(panel + "/Message", "Text"), "disclaimer": ref(panel + "/Disclaimer", "Text"),
            "linkButtonTemplate": ref(panel + "/Templates/LinkButton"), "linkButtonsParent": ref(panel + "/Links", "RectTransform"),
            "acceptButton": ref(panel + "/PrivacyAcceptButton", "Root.Button"),
            "header": ref(panel + "/Header", "Text"), "StartSlot": ref(panel + "/PrivacyAcceptButton", "SelectableButton")}
    children = [
        text("Header", "ui_privacy_title", 60, rect(size=[1100, 90], pos=[0, 320])),
        text("Message", "ui_privacy_message", 40, rect(size=[1100, 260], pos=[0, 130])),
        text("Disclaimer", "ui_privacy_disclaimer", 30, rect(size=[1100, 100], pos=[0, -50]), "#6B5240FF"),
        obj("Links", rect(size=[1100, 100], pos=[0, -170]), [
            {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}]),
        obj("Templates", rect(size=[0, 0]), children=[
            label_button(panel + "/Templates/LinkButton", "", [420, 90], [0, 0], font=34)], active=False),
        label_button(panel + "/PrivacyAcceptButton", "ui_privacy_accept", [480, 120], [0, -310], ART + "button_play.png", 48),
    ]
    return popup("PrivacyPolicyPopup", [comp], [1300, 820], children)


def previous_game():
    p = POPUPS + "/PreviousGameInfoPopup"
    panel = p + "/Panel"
    comp = {"type": "PreviousGameInfoPopup", "_descriptionText": ref(panel + "/Content/Description", "Text"),
            "_chapterIcon": ref(panel + "/Content/ChapterIcon", "Image"), "_actionButton": ref(panel + "/Content/PreviousGameActionButton", "Root.Button"),
            "closeButton": [ref(panel + "/CloseButton", "Root.Button")],
            "StartSlot": ref(panel + "/Content/PreviousGameActionButton", "SelectableButton")}
    # No contentLayoutRectTransform: opening parks it below the screen for an entry animation,
    # and these popups open without one.
    content = obj("Content", FILL, children=[
        text("Header", "ui_previous_game_title", 56, rect(size=[1000, 80], pos=[0, 280])),
        image("ChapterIcon", rect(size=[360, 240], pos=[-260, 40]), ART + "logo.png"),
        text("Description", "", 36, rect(size=[520, 300], pos=[220, 40]), translate=False),
        label_button(panel + "/Content/PreviousGameActionButton", "ui_previous_game_action", [480, 120], [0, -250], ART + "button_play.png", 44),
    ])
    close = button(panel + "/CloseButton", rect([1, 1], [1, 1], [110, 110], [-40, -40]), ART + "button_round.png",
                   [text("X", "X", 56, FILL, "#FFFFFFFF", translate=False)])
    return popup("PreviousGameInfoPopup", [comp], [1200, 760], [content, close])


def journal_row(path, name, kind, active=False):
    b = path + "/Buttons"

    def half(side, key, x):
        s = side.capitalize()
        return button(b + "/" + s + "Button", rect(size=[300, 90], pos=[x, 0]), ART + "button_blue.png", [
            fit(text(s + "Label", key, button_label_size(90), rect([0, 0], [1, 1], [-90, 0], [-20, 0]), "#FFFFFFFF")),
            image(s + "Lock", rect([1, 0.5], [1, 0.5], [56, 56], [-44, 0]), ART + "icon_lock.png"),
            obj(s + "Eye", rect([1, 0.5], [1, 0.5], [56, 56], [-44, 0]),
                [{"type": "SkinableImage", "sprite": ART + "icon_eye.png", "raycastTarget": False}])])
    comp = {"type": kind, "introButton": ref(b + "/IntroButton", "Root.Button"), "outroButton": ref(b + "/OutroButton", "Root.Button"),
            "introButtonText": ref(b + "/IntroButton/IntroLabel"), "outroButtonText": ref(b + "/OutroButton/OutroLabel"),
            "introLockedIcon": ref(b + "/IntroButton/IntroLock"), "outroLockedIcon": ref(b + "/OutroButton/OutroLock"),
            "introEyeIcon": ref(b + "/IntroButton/IntroEye", "SkinableImage"), "outroEyeIcon": ref(b + "/OutroButton/OutroEye", "SkinableImage"),
            "levelNumberText": ref(path + "/Title", "Text"), "_buttonsParent": ref(b, "RectTransform")}
    return obj(name, rect(size=[1240, 120]), [
        {"type": "Image", "sprite": {"texture": ART + "journal_row.png", "border": [16, 16, 16, 16]}, "imageType": 1, "color": "#FFFFFFFF",
         "raycastTarget": False},
        {"type": "LayoutElement", "preferredHeight": 120, "preferredWidth": 1240}, comp], [
        fit(text("Title", "", 40, rect([0, 0.5], [0, 0.5], [520, 90], [290, 0]), translate=False, align=3)),
        obj("Buttons", rect([1, 0.5], [1, 0.5], [660, 110], [-350, 0]),
            [{"type": "SelectableButton", "FrameTargetRect": ref(b, "RectTransform"), "DontRequireVisibility": True}],
            [half("intro", "ui_storyJournal_intro", -160), half("outro", "ui_storyJournal_outro", 160)])], active)


def journal():
    p = POPUPS + "/StoryJournalPopup"
    panel = p + "/Panel"
    view = panel + "/ScrollView"
    t = panel + "/Templates"
    comp = {"type": "TM_StoryJournalPopup", "layoutGroup": ref(view + "/Content", "VerticalLayoutGroup"),
            "rowTemplate": ref(t + "/LevelRow", "ROOT_StoryJournalRow"),
            "introRowTemplate": ref(t + "/IntroRow", "ROOT_IntroStoryJournalRow"),
            "outroRowTemplate": ref(t + "/OutroRow", "ROOT_OutroStoryJournalRow"),
            "header": ref(panel + "/Header", "Text"),
            "closeButton": [ref(panel + "/CloseButton", "Root.Button")],
            "_scenePreviewButton": ref(panel + "/ScenePreviewButton", "Root.Button"),
            "_scenePreviewPopup": ref(POPUPS + "/ScenePreviewPopup", "ScenePreviewPopup")}
    children = [
        text("Header", "ui_storyJournal_title", 60, rect([0.5, 1], [0.5, 1], [1000, 90], [0, -70])),
        # The same cutscenes as a gallery of pictures; in the corner facing the close button.
        button(panel + "/ScenePreviewButton", rect([0, 1], [0, 1], [110, 110], [40, -40]), ART + "button_round.png",
               [image("Icon", rect(size=[64, 64]), ART + "icon_movie.png")]),
        obj("ScrollView", rect([0, 0], [1, 1], [-80, -200], [0, -50]), [
            {"type": "RectMask"}, {"type": "ScrollRect", "content": ref(view + "/Content", "RectTransform"), "horizontal": False,
                                   "vertical": True, "movementType": 2}], [
            obj("Content", rect([0, 1], [1, 1], [0, 0], [0, 0], [0.5, 1]), [
                {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": [0, 0, 10, 10]},
                {"type": "ContentSizeFitter", "verticalFit": 2}])]),
        obj("Templates", rect(size=[0, 0]), children=[
            journal_row(t + "/LevelRow", "LevelRow", "ROOT_StoryJournalRow", True),
            journal_row(t + "/IntroRow", "IntroRow", "ROOT_IntroStoryJournalRow", True),
            journal_row(t + "/OutroRow", "OutroRow", "ROOT_OutroStoryJournalRow", True)], active=False),
        button(panel + "/CloseButton", rect([1, 1], [1, 1], [110, 110], [-40, -40]), ART + "button_round.png",
               [text("X", "X", 56, FILL, "#FFFFFFFF", translate=False)]),
    ]
    return popup("StoryJournalPopup", [comp], [1400, 940], children)


def preview_slot(path, name, kind):
    def half(side, x):
        s = side
        h = path + "/" + s + "Button"
        return obj(s + "Button", rect(size=[300, 220], pos=[x, 20]), [
            {"type": "Image", "color": "#FFFFFFFF", "sprite": ART + "preview_frame.png"}, {"type": "Root.Button"}], [
            image(s + "CurtainTm", FILL, ART + "curtain.png"),
            image(s + "CurtainMl", rect([0, 0], [1, 1], [-40, -40]), ART + "curtain.png", color="#C8A0FFFF"),
            image(s + "LockIcon", rect(size=[80, 80]), ART + "icon_lock.png"),
            image(s + "MovieIcon", rect(size=[80, 80]), ART + "icon_movie.png"),
            image(s + "WatchedIcon", rect([1, 1], [1, 1], [56, 56], [-34, -34]), ART + "icon_eye.png"),
            text(s + "Title", "", 30, rect([0.5, 0], [0.5, 0], [300, 50], [0, -40]), "#FFF4DCFF", translate=False),
            text(s + "TitleMl", "", 30, rect([0.5, 0], [0.5, 0], [300, 50], [0, -40]), "#E0C8FFFF", translate=False),
            text(s + "NumberMl", "", 44, rect([0.5, 1], [0.5, 1], [120, 60], [0, -40]), "#E0C8FFFF", translate=False)])
    fields = {"type": kind}
    for s in ("intro", "outro"):
        h = path + "/" + s + "Button"
        fields[s + "Button"] = ref(h, "Root.Button")
        for part in ("CurtainTm", "CurtainMl", "LockIcon", "MovieIcon", "WatchedIcon"):
            fields[s + part] = ref(h + "/" + s + part, "Image")
        for part in ("Title", "TitleMl", "NumberMl"):
            fields[s + part] = ref(h + "/" + s + part, "Text")
    return obj(name, rect(size=[680, 360]), [
        {"type": "LayoutElement", "preferredWidth": 680, "preferredHeight": 360},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}, fields],
        [half("intro", -165), half("outro", 165)])


def scene_preview():
    p = POPUPS + "/ScenePreviewPopup"
    panel = p + "/Panel"
    view = panel + "/ScrollView"
    t = panel + "/Templates"
    comp = {"type": "ScenePreviewPopup", "slotTemplate": ref(t + "/LevelSlot"), "introSlotTemplate": ref(t + "/PrologueSlot"),
            "outroSlotTemplate": ref(t + "/EpilogueSlot"), "scrollLeftButton": ref(panel + "/ScrollLeftButton", "Root.Button"),
            "scrollRightButton": ref(panel + "/ScrollRightButton", "Root.Button"), "header": ref(panel + "/Header", "Text"),
            "closeButton": [ref(panel + "/CloseButton", "Root.Button")]}
    scroller = {"type": "ScenePreviewRectScroller", "_containerRect": ref(view, "RectTransform"),
                "scenePreviewPopup": ref(p, "ScenePreviewPopup")}
    children = [
        text("Header", "ui_scene_preview_title", 60, rect([0.5, 1], [0.5, 1], [1000, 90], [0, -70])),
        obj("ScrollView", rect([0, 0], [1, 1], [-300, -220], [0, -40]), [
            {"type": "RectMask"}, {"type": "ScrollRect", "content": ref(view + "/Content", "RectTransform"), "horizontal": True,
                                   "vertical": False, "movementType": 2}], [
            obj("Content", rect([0, 0], [0, 1], [0, 0], [0, 0], [0, 0.5]), [
                {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": 3, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": [20, 20, 0, 0]},
                {"type": "ContentSizeFitter", "horizontalFit": 2}])]),
        obj("Templates", rect(size=[0, 0]), children=[
            preview_slot(t + "/LevelSlot", "LevelSlot", "ScenePreviewSlot"),
            preview_slot(t + "/PrologueSlot", "PrologueSlot", "IntroScenePreviewSlot"),
            preview_slot(t + "/EpilogueSlot", "EpilogueSlot", "OutroScenePreviewSlot")], active=False),
        button(panel + "/ScrollLeftButton", rect([0, 0.5], [0, 0.5], [110, 110], [75, -40]), ART + "button_round.png",
               [image("Icon", rect(size=[64, 64]), ART + "icon_left.png")]),
        button(panel + "/ScrollRightButton", rect([1, 0.5], [1, 0.5], [110, 110], [-75, -40]), ART + "button_round.png",
               [image("Icon", rect(size=[64, 64]), ART + "icon_right.png")]),
        button(panel + "/CloseButton", rect([1, 1], [1, 1], [110, 110], [-40, -40]), ART + "button_round.png",
               [text("X", "X", 56, FILL, "#FFFFFFFF", translate=False)]),
    ]
    return popup("ScenePreviewPopup", [comp, scroller], [1900, 900], children)


UI_FIELDS = {
    "privacyPolicyPopup": ref(POPUPS + "/PrivacyPolicyPopup", "PrivacyPolicyPopup"),
    "previousGameInfoPopup": ref(POPUPS + "/PreviousGameInfoPopup", "PreviousGameInfoPopup"),
    "storyJournalPopup": ref(POPUPS + "/StoryJournalPopup", "TM_StoryJournalPopup"),
}

# The default publishing manager reads these from the main configuration. The sample asks for
# consent on first start, as a shipped build must.
PUBLISHING = {
    "ROOT_MainConfig": {
        "requirePrivacyPolicy": True,
        "privacyPolicyLinks": [{"text": "ui_privacy_policy_link", "link": "https://example.com/privacy"},
                               {"text": "ui_terms_link", "link": "https://example.com/terms"}],
        "allowLanguageButton": True, "showFacebookButton": False, "facebookAddress": "https://example.com/community"},
    # No level limit; a rate-us occasion counts after the café's third level.
    "ROOT_DefaultPublishingManager": {"_lastLevel": "", "rateUsAfterLevels": [{"levelId": "1_3", "requiredStars": 0}]},
}


# --- Upserts --------------------------------------------------------------------------------

def update_main(doc):
    doc.upsert_object(main_menu())


def update_base(doc):
    for p in (privacy(), previous_game(), journal(), scene_preview()):
        doc.upsert_child(doc.object_at(POPUPS), p)
    for key, value in UI_FIELDS.items():
        doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), key, value)


def update_config(doc):
    for kind, fields in PUBLISHING.items():
        for key, value in fields.items():
            doc.set_member(doc.component(doc.object_at("MainConfig"), kind), key, value)


def main(argv):
    data, check = json_splice.arguments(argv)
    scenes = os.path.join(data, "scenes")
    changed = [path for path, edit in ((os.path.join(scenes, "main.json"), update_main),
                                       (os.path.join(scenes, "base.json"), update_base),
                                       (os.path.join(scenes, "config.json"), update_config))
               if json_splice.update(path, edit, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
