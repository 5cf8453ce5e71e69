#!/usr/bin/env python3
"""The settings and pause popup and the profile popups in data/scenes/base.json.

  tools/scenes/settings.py [--check] [BASE.json [FIXTURE.json]]

Upserts, by name, the objects SettingsPopup (with its state machine of two stages,
data/animation/settings_popup.controller.json), NewProfilePopup, ChangeProfilePopup,
AreYouSurePopup and SaveChoicePopup under the popup layer (right after its dim, so the
confirmation popup and the button blocker stay above them) and the UI manager's fields that
point at them, and sets the how-to-play hints of the main configuration in the config.json
beside BASE.json. Every other object and field is left alone; running it twice changes nothing.
The same popups also go, beside a UI manager and the popup layer, into a scene of their own
for the tests (tests/fixtures/scenes/settings_popups.json). --check writes nothing and exits 1
when either file is not what this script makes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import FILL, button_label_size, fit, image, rect, ref  # noqa: E402
import json_splice  # noqa: E402
from popup_animations import ANIMATOR  # noqa: E402

ROOT = "UICanvas/Popups"
ART = "art/ui/settings/"
PANEL = {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}
BUTTON = {"texture": "art/ui/button.png", "border": [16, 16, 16, 16]}
INK = "#3B2A1AFF"

# Button skins (ButtonSkinType).
NORMAL, CLOSE, PROFILE, CONFIRMATION, CANCEL, EMPTY_PROFILE = 1, 3, 5, 6, 7, 11


def label(name, key, size, r, color=INK, alignment=4, translated=True, active=True):
    o = {"name": name, "rect": r, "components": [
        {"type": "Root.Text", "text": key, "fontSize": size, "alignment": alignment, "color": color, "raycastTarget": False}]}
    if translated:
        # Translated once the translations are in; code writes finished texts itself.
        o["components"].append({"type": "Translator"})
    if not active:
        o["active"] = False
    return o


def one_line(o, smallest):
    """A text kept on one line that shrinks to its rectangle, down to `smallest`."""
    o["components"][0].update({"wrap": False, "bestFit": True, "minFontSize": smallest})
    return o


def icon(name, picture, r, active=True):
    o = {"name": name, "rect": r, "components": [{"type": "Root.Image", "sprite": ART + picture, "raycastTarget": False}]}
    if not active:
        o["active"] = False
    return o


def skin_button(path, r, skin, key, badge=None, color="#FFFFFFFF", text_size=40, active=True, extra=None):
    """A skinned game button at path: background, translated label and an optional badge.
    text_size None: the size a label across the button takes (button_label_size)."""
    if text_size is None:
        text_size = button_label_size(r["sizeDelta"][1])
    children = [{"name": "Background", "rect": FILL, "components": [
        {"type": "Root.Image", "sprite": BUTTON, "imageType": 1, "color": "#E9DCC0FF"}]}]
    label_rect = rect([0, 0], [1, 1], [-40, 0])
    if badge:
        children.append(icon("Icon", badge, rect([0, 0.5], [0, 0.5], [64, 64], [46, 0])))
        label_rect = rect([0, 0], [1, 1], [-110, 0], [36, 0])
    if key is not None:
        # Sized by its plate, not by the skin's small-button size.
        fitted = label("Label", key, text_size, label_rect, "#202020FF")
        fitted["components"][0].update({"bestFit": True, "minFontSize": text_size // 2})
        children.append(fitted)
    elif skin == CLOSE:
        children.append(label("Cross", "X", 48, FILL, "#FFFFFFFF", translated=False))
    comps = [{"type": "SkinableButton", "skinType": skin,
              "targetGraphic": ref(path + "/Background", "Root.Image"), "background": ref(path + "/Background", "Root.Image")},
             {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}]
    if key is not None:
        comps[0]["text"] = ref(path + "/Label", "Root.Text")
    o = {"name": path.rsplit("/", 1)[-1], "rect": r, "components": comps, "children": children + (extra or [])}
    if not active:
        o["active"] = False
    return o


def toggle(path, r, key, badge=None, group=None, text_size=36, box_size=60):
    """A check box row: badge, label and the box on the right."""
    box = path + "/Box"
    comp = {"type": "Checkbox", "isOn": True, "targetGraphic": ref(box, "Image"), "graphic": ref(box + "/Checkmark", "Image")}
    if group:
        comp["group"] = ref(group, "ToggleGroup")
    children = []
    left = 20
    if badge:
        children.append(icon("Icon", badge, rect([0, 0.5], [0, 0.5], [64, 64], [40, 0])))
        left = 90
    children += [
        label("Label", key, text_size, rect([0, 0], [1, 1], [-left - box_size - 30, 0], [(left - box_size - 30) / 2, 0]), INK,
              alignment=3),
        {"name": "Box", "rect": rect([1, 0.5], [1, 0.5], [box_size, box_size], [-box_size / 2 - 10, 0]),
         "components": [{"type": "Image", "sprite": BUTTON, "imageType": 1, "color": "#FFFFFFFF"}],
         "children": [{"name": "Checkmark", "rect": rect([0, 0], [1, 1], [-10, -10]),
                       "components": [{"type": "Image", "sprite": "art/ui/checkmark.png", "raycastTarget": False}]}]},
    ]
    return {"name": path.rsplit("/", 1)[-1], "rect": r,
            "components": [comp, {"type": "SelectableCheckbox"}, {"type": "Image", "color": "#00000001"}],
            "children": children}


def slider(path, r, key, badge):
    """A volume row: badge, label and a slider 0..1."""
    s = path + "/Slider"
    return {"name": path.rsplit("/", 1)[-1], "rect": r, "children": [
        icon("Icon", badge, rect([0, 0.5], [0, 0.5], [64, 64], [40, 0])),
        label("Label", key, 36, rect([0, 0.5], [0, 0.5], [200, 60], [180, 0]), INK, alignment=3),
        {"name": "Slider", "rect": rect([1, 0.5], [1, 0.5], [360, 40], [-210, 0]), "components": [
            {"type": "Slider", "value": 0.5, "fillRect": ref(s + "/Fill Area/Fill", "RectTransform"),
             "handleRect": ref(s + "/Handle Area/Handle", "RectTransform"), "targetGraphic": ref(s + "/Handle Area/Handle", "Image")},
            {"type": "SelectableSlider"}], "children": [
            {"name": "Background", "rect": rect([0, 0], [1, 1], [0, -14]),
             "components": [{"type": "Image", "color": "#B9A27FFF", "sprite": PANEL, "imageType": 1}]},
            {"name": "Fill Area", "rect": rect([0, 0], [1, 1], [-24, -14]), "children": [
                {"name": "Fill", "rect": rect([0, 0], [0.5, 1], [0, 0]),
                 "components": [{"type": "Image", "color": "#5FA84FFF", "sprite": BUTTON, "imageType": 1, "raycastTarget": False}]}]},
            {"name": "Handle Area", "rect": rect([0, 0], [1, 1], [-24, 0]), "children": [
                {"name": "Handle", "rect": rect([0.5, 0], [0.5, 1], [40, 8]),
                 "components": [{"type": "Image", "color": "#FFFFFFFF", "sprite": "art/ui/knob.png"}]}]},
        ]},
    ]}


def panel(name, r, children, active=True):
    o = image(name, r, "#F3EAD7FF", raycast=True, sprite="art/ui/panel.png")
    o["children"] = children
    if not active:
        o["active"] = False
    return o


def how_to_play_registered():
    """The how-to-play panel's component exists only once its screen registers it."""
    path = os.path.join(REPO, "src", "screens", "RewardComponents.cpp")
    try:
        with open(path) as f:
            return "Register<HowToPlayPanel>" in f.read()
    except OSError:
        return False


SETTINGS_CONTROLLER = "settings_popup"
SECOND_STAGE = ("SettingsContent", "HowToPlayPanel")


def settings_controller():
    """The popup's two stages: "InState" from closed scales the whole popup in (the column);
    "InState" again, from the column, unfolds the second stage's panels sideways; "OutToHalfState"
    folds them back and, at the clip's end, the popup hides them ("OnPanelClosed"); "OutState"
    from any stage scales the popup out and ends in its close ("OnAnimationFinish")."""
    def panels(frm, to):
        return [{"path": n, "property": "scale", "keys": [[0, frm], [0.2, to]]} for n in SECOND_STAGE]
    clips = {
        "ColumnIn": {"length": 0.25, "curves": [{"property": "scale", "keys": [[0, [0.85, 0.85]], [0.25, [1, 1]]]}],
                     "events": [{"time": 0.25, "function": "OnOpenAnimationFinish"}]},
        "PanelIn": {"length": 0.2, "curves": panels([0.2, 1], [1, 1])},
        "PanelOut": {"length": 0.2, "curves": panels([1, 1], [0.2, 1]), "events": [{"time": 0.2, "function": "OnPanelClosed"}]},
        "Out": {"length": 0.2, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.2, [0.85, 0.85]]]}],
                "events": [{"time": 0.2, "function": "OnAnimationFinish"}]},
    }

    def on(trigger, frm, to):
        return {"from": frm, "to": to, "conditions": [{"parameter": trigger, "mode": "if"}]}

    def after(frm, to):
        return {"from": frm, "to": to, "hasExitTime": True, "exitTime": 1}
    states = [{"name": "Hidden"}, {"name": "ColumnIn", "clip": "ColumnIn"}, {"name": "Half"},
              {"name": "PanelIn", "clip": "PanelIn"}, {"name": "Full"}, {"name": "PanelOut", "clip": "PanelOut"},
              {"name": "Out", "clip": "Out"}]
    transitions = [on("OutState", "*", "Out"), on("Reset", "*", "Hidden"),
                   on("InState", "Hidden", "ColumnIn"), on("InState", "Out", "ColumnIn"),
                   on("InState", "Half", "PanelIn"), on("InState", "PanelOut", "PanelIn"),
                   on("OutToHalfState", "PanelIn", "PanelOut"), on("OutToHalfState", "Full", "PanelOut"),
                   after("ColumnIn", "Half"), after("PanelIn", "Full"), after("PanelOut", "Half"), after("Out", "Hidden")]
    return {"parameters": [{"name": t, "type": "trigger"} for t in ("InState", "OutState", "OutToHalfState", "Reset")],
            "clips": clips, "layers": [{"name": "Base", "default": "Hidden", "states": states, "transitions": transitions}]}


def settings_popup():
    p = ROOT + "/SettingsPopup"
    col = p + "/PauseContent"
    column = [("ContinueButton", "ui_continue", None, CONFIRMATION), ("BackToMapButton", "ui_back_to_map", None, NORMAL),
              ("MainMenuButton", "ui_main_menu", None, NORMAL), ("RestartButton", "ui_restart", None, NORMAL),
              ("SettingsPanelButton", "ui_settings", "icon_difficulty.png", NORMAL),
              ("HowToPlayButton", "ui_how_to_play", "icon_help.png", NORMAL),
              ("LanguageButton", "ui_language", "icon_language.png", NORMAL), ("CreditsButton", "ui_credits", None, NORMAL),
              ("QuitButton", "ui_quit", None, CANCEL)]
    stack = col + "/Buttons"
    buttons = [skin_button(stack + "/" + n, rect(size=[480, 84]), skin, key, badge) for n, key, badge, skin in column]
    # Hidden in this build; the popup keeps them hidden.
    hidden = [skin_button(stack + "/" + n, rect(size=[480, 84]), NORMAL, key, active=False)
              for n, key in (("SupportButton", "ui_support"), ("FacebookPageButton", "ui_facebook"),
                             ("MoreStoriesButton", "ui_more_stories"), ("CloudButton", "ui_cloud"), ("SaveButton", "ui_save"))]
    # A stack: the buttons a place does not show leave no gap.
    stack_object = {"name": "Buttons", "rect": rect([0.5, 1], [0.5, 1], [480, 860], [0, -110], [0.5, 1]),
                    "components": [{"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": 1, "childControlWidth": True,
                                    "childControlHeight": False, "childForceExpandWidth": True, "childForceExpandHeight": False}],
                    "children": buttons + hidden}
    # The popup writes the title's key for its role; a dynamic translator follows it.
    title = label("Title", "ui_pause_title", 56, rect(size=[520, 80], pos=[0, 430]))
    title["components"][-1]["translatorType"] = 1
    pause = panel("PauseContent", rect(size=[600, 1000], pos=[-380, 0]),
                  [title, stack_object,
                   skin_button(col + "/ReturnButton", rect(size=[84, 84], pos=[262, 452]), CLOSE, None)])

    sc = p + "/SettingsContent"
    diff = sc + "/Difficulty"
    difficulty = {"name": "Difficulty", "rect": rect(size=[680, 170], pos=[0, -200]), "components": [
        {"type": "CanvasGroup"}, {"type": "ToggleGroup"}], "children": [
        icon("Icon", "icon_difficulty.png", rect([0, 1], [0, 1], [64, 64], [40, -32])),
        label("Label", "ui_difficulty", 36, rect([0, 1], [0, 1], [400, 60], [290, -32]), INK, alignment=3)] + [
        toggle(diff + "/" + n, rect(size=[220, 70], pos=[-230 + 230 * i, -40]), key, group=diff, text_size=28, box_size=48)
        for i, (n, key) in enumerate((("EasyToggle", "ui_difficulty_easy"), ("MediumToggle", "ui_difficulty_medium"),
                                      ("HardToggle", "ui_difficulty_hard")))]}
    user = sc + "/UserIdPanel"
    settings = panel("SettingsContent", rect(size=[760, 1000], pos=[330, 0]), [
        label("Title", "ui_settings", 56, rect(size=[680, 80], pos=[0, 430])),
        slider(sc + "/Music", rect(size=[680, 90], pos=[0, 320]), "ui_music", "icon_music.png"),
        slider(sc + "/Sound", rect(size=[680, 90], pos=[0, 220]), "ui_sound", "icon_sound.png"),
        toggle(sc + "/HintsToggle", rect(size=[680, 90], pos=[0, 110]), "ui_show_hints", "icon_help.png"),
        toggle(sc + "/TutorialsToggle", rect(size=[680, 90], pos=[0, 10]), "ui_show_tutorials", "icon_tutorials.png"),
        dict(toggle(sc + "/FullscreenToggle", rect(size=[680, 90], pos=[0, -80]), "ui_fullscreen"), active=False),
        difficulty,
        # No service hands this game a user id, so the line would stand empty: it stays hidden.
        {"name": "UserIdPanel", "active": False, "rect": rect(size=[680, 80], pos=[0, -360]), "children": [
            label("UserIdLabel", "ui_user_id", 30, rect([0, 0.5], [0, 0.5], [200, 60], [100, 0]), INK, alignment=3),
            label("UserIdText", "", 30, rect([0, 0.5], [0, 0.5], [260, 60], [330, 0]), INK, alignment=3, translated=False),
            skin_button(user + "/CopyUserIdButton", rect([1, 0.5], [1, 0.5], [180, 70], [-90, 0]), NORMAL, "ui_copy", text_size=32)]},
        label("VersionOnPopup", "", 26, rect(size=[680, 40], pos=[0, -460]), "#7A6A55FF", translated=False),
    ], active=False)

    htp = p + "/HowToPlayPanel"
    how_comps = []
    if how_to_play_registered():
        how_comps.append({"type": "HowToPlayPanel", "_hintPrefab": ref(htp + "/List/Content/Hint"),
                          "_hintsParent": ref(htp + "/List/Content")})
    how = panel("HowToPlayPanel", rect(size=[760, 1000], pos=[330, 0]), [
        label("Title", "ui_how_to_play", 56, rect(size=[680, 80], pos=[0, 430])),
        {"name": "List", "rect": rect(size=[640, 820], pos=[-20, -30]), "components": [
            {"type": "RectMask"},
            {"type": "ScrollRect", "content": ref(htp + "/List/Content", "RectTransform"), "horizontal": False,
             "verticalScrollbar": ref(htp + "/Scrollbar", "Scrollbar")}], "children": [
            {"name": "Content", "rect": {"sizeDelta": [0, 0], "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
             "components": [{"type": "VerticalLayoutGroup", "padding": [10, 10, 10, 10], "spacing": 16, "childControlWidth": True,
                             "childControlHeight": False, "childForceExpandHeight": False},
                            {"type": "ContentSizeFitter", "verticalFit": 2}], "children": [
                # The hint's own picture is the row's card, its badge under the left margin.
                {"name": "Hint", "active": False, "rect": {"sizeDelta": [620, 150]},
                 "components": [{"type": "Root.Image", "raycastTarget": False, "enabled": False}], "children": [
                    fit(label("Text", "", 30, rect([0, 0], [1, 1], [-150, -10], [65, 0]), INK, alignment=3))]}]}]},
        {"name": "Scrollbar", "rect": rect([1, 0], [1, 1], [24, -180], [-30, -30]), "components": [
            {"type": "Image", "color": "#B9A27FFF", "sprite": PANEL, "imageType": 1},
            {"type": "Scrollbar", "direction": 2, "handleRect": ref(htp + "/Scrollbar/Handle", "RectTransform")}],
         "children": [{"name": "Handle", "rect": FILL, "components": [{"type": "Image", "color": "#6B5238FF", "sprite": BUTTON,
                                                                          "imageType": 1}]}]},
    ] + [], active=False)
    how["components"] += how_comps

    comp = {"type": "ROOT_SettingsPopup",
            "closeButton": [ref(stack + "/ContinueButton", "SkinableButton")],
            "_retrunBtn": ref(col + "/ReturnButton", "SkinableButton"),
            "pauseContent": ref(col), "settingsContent": ref(sc),
            "howToPlaySlider": ref(htp + "/Scrollbar", "Scrollbar"),
            "musicSlider": ref(sc + "/Music/Slider", "Slider"), "soundSlider": ref(sc + "/Sound/Slider", "Slider"),
            "fullscreenToggle": ref(sc + "/FullscreenToggle", "Checkbox"),
            "showHintToggle": ref(sc + "/HintsToggle", "Checkbox"),
            "showTutorialsToggle": ref(sc + "/TutorialsToggle", "Checkbox"),
            "difficultyToggles": [ref(diff + "/" + n, "Checkbox") for n in ("EasyToggle", "MediumToggle", "HardToggle")],
            "difficultyContent": ref(diff, "CanvasGroup"),
            "isLanguageButtonAllowed": True,
            "userIdText": ref(user + "/UserIdText", "Root.Text"), "userIdPanel": ref(user),
            "copyUserIdButton": ref(user + "/CopyUserIdButton", "SkinableButton"),
            "versionLabel": ref(p + "/VersionLabel", "Root.Text"),
            "versionLabelOnPopup": ref(sc + "/VersionOnPopup", "Root.Text"),
            "buttonBlocker": ref(ROOT + "/ButtonBlocker", "ROOT_ButtonBlocker"),
            "titleText": ref(col + "/Title", "Root.Text"),
            "StartSlot": ref(stack + "/ContinueButton", "SelectableButton")}
    for n in ("ContinueButton", "MainMenuButton", "RestartButton", "HowToPlayButton", "LanguageButton", "CreditsButton",
              "QuitButton", "SupportButton", "MoreStoriesButton", "CloudButton", "SaveButton"):
        comp[n[0].lower() + n[1:]] = ref(stack + "/" + n, "SkinableButton")
    comp["mapButton"] = ref(stack + "/BackToMapButton", "SkinableButton")
    comp["settingsButton"] = ref(stack + "/SettingsPanelButton", "SkinableButton")
    comp["facebookPageButton"] = ref(stack + "/FacebookPageButton", "SkinableButton")
    if how_comps:  # without it the how-to-play button would empty the second stage
        comp["howToPlayPanel"] = ref(htp, "HowToPlayPanel")
    children = [pause, settings, how,
                label("VersionLabel", "", 26, rect([1, 0], [1, 0], [420, 40], [-220, 30]), "#FFFFFFCC", alignment=5, translated=False)]
    animator = {"type": "Animator", "controller": SETTINGS_CONTROLLER, "updateMode": "unscaledTime"}
    return {"name": "SettingsPopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, animator, comp],
            "children": children}


def new_profile_popup():
    p = ROOT + "/NewProfilePopup"
    pp = p + "/Panel"
    field = pp + "/NewProfileNameInput"
    comp = {"type": "NewProfilePopup", "nameInput": ref(field, "InputField"),
            "acceptButton": ref(pp + "/NewProfileOkButton", "SkinableButton"),
            "backButton": ref(pp + "/NewProfileBackButton", "SkinableButton"),
            "accepButtonText": ref(pp + "/NewProfileOkButton/Label", "Root.Text"),
            "tipText": ref(field + "/Tip", "Root.Text"), "systemMessageText": ref(pp + "/Message", "Root.Text"),
            "minCharacters": 3, "maxCharacters": 20,
            "StartSlot": ref(pp + "/NewProfileOkButton", "SelectableButton")}
    children = [
        label("Title", "ui_new_profile_title", 56, rect(size=[900, 90], pos=[0, 220])),
        icon("Badge", "icon_profile.png", rect(size=[110, 110], pos=[-400, 100])),
        {"name": "NewProfileNameInput", "rect": rect(size=[720, 110], pos=[40, 90]), "components": [
            {"type": "Image", "color": "#FFFFFFFF", "sprite": BUTTON, "imageType": 1, "raycastTarget": True},
            {"type": "InputField", "characterLimit": 20, "textComponent": ref(field + "/Text", "Root.Text"),
             "placeholder": ref(field + "/Placeholder", "Root.Text")},
            {"type": "SelectableButton", "FrameTargetRect": ref(field, "RectTransform"), "DontRequireVisibility": True}],
         # The placeholder is the default name (written by the popup); the tip sits at the far end.
         # A long name stays on one line and shrinks into the field.
         "children": [one_line(label("Text", "", 48, rect([0, 0], [1, 1], [-40, -10]), "#202020FF", alignment=3, translated=False), 20),
                      one_line(label("Placeholder", "", 48, rect([0, 0], [1, 1], [-40, -10]), "#9A8A7599", alignment=3,
                                     translated=False), 20),
                      label("Tip", "ui_profile_name_tip", 30, rect([0, 0], [1, 1], [-40, -10]), "#9A8A75FF", alignment=5)]},
        label("Message", "", 34, rect(size=[900, 70], pos=[0, -10]), "#B03A2EFF", translated=False),
        skin_button(pp + "/NewProfileOkButton", rect(size=[360, 110], pos=[200, -190]), CONFIRMATION, "ui_create_profile", text_size=None),
        skin_button(pp + "/NewProfileBackButton", rect(size=[360, 110], pos=[-200, -190]), CANCEL, "ui_back", text_size=None),
    ]
    return {"name": "NewProfilePopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, ANIMATOR, comp],
            "children": [panel("Panel", rect(size=[1100, 620]), children)]}


def change_profile_popup():
    p = ROOT + "/ChangeProfilePopup"
    pp = p + "/Panel"
    places = []
    for n in range(1, 5):
        path = pp + "/ProfileSlot_" + str(n)
        x, y = (-270 if n % 2 else 270), (150 if n <= 2 else -40)
        extra = [icon("Avatar", "icon_profile.png", rect([0, 0.5], [0, 0.5], [96, 96], [70, 0])),
                 {"name": "Checkmark", "active": False, "rect": rect([1, 1], [1, 1], [56, 56], [-36, -30]),
                  "components": [{"type": "Image", "sprite": "art/ui/checkmark.png", "raycastTarget": False}]},
                 skin_button(path + "/DeleteProfileButton_" + str(n), rect([1, 0], [1, 0], [150, 54], [-90, 36]), CANCEL,
                             "ui_delete", text_size=28)]
        button = skin_button(path, rect(size=[500, 160], pos=[x, y]), EMPTY_PROFILE, "ui_empty_profile", extra=extra)
        # The name is the button's first text: it carries the profile's name, untranslated, as
        # large as the place's other labels, above the delete button's top; the longest name a
        # player can type shrinks to fit.
        button["children"][1] = one_line(label("Label", "ui_empty_profile", button_label_size(160), rect([0, 0], [1, 1], [-200, -40], [20, 20]),
                                               "#202020FF", translated=False), 12)
        button["children"][0]["components"][0]["sprite"] = {"texture": ART + "profile_place.png", "border": [24, 24, 24, 24]}
        places.append(button)
    comp = {"type": "ChangeProfilePopup",
            "profilesLayout": [ref(pp + "/ProfileSlot_" + str(n)) for n in range(1, 5)],
            "newProfileButton": ref(pp + "/NewProfileButton", "SkinableButton"),
            "deleteProfileButton": ref(pp + "/DeleteProfileButton", "SkinableButton"),
            "okButton": ref(pp + "/ChangeProfileOkButton", "SkinableButton"),
            "closeButton": [ref(pp + "/CloseButton", "SkinableButton")],
            "StartSlot": ref(pp + "/ChangeProfileOkButton", "SelectableButton")}
    children = [label("Title", "ui_change_profile_title", 56, rect(size=[1000, 90], pos=[0, 300]))] + places + [
        skin_button(pp + "/NewProfileButton", rect(size=[330, 100], pos=[-370, -250]), NORMAL, "ui_new_profile", "icon_profile.png", text_size=None),
        skin_button(pp + "/DeleteProfileButton", rect(size=[330, 100], pos=[0, -250]), CANCEL, "ui_delete_profile", text_size=None),
        skin_button(pp + "/ChangeProfileOkButton", rect(size=[330, 100], pos=[370, -250]), CONFIRMATION, "ui_ok", text_size=None),
        skin_button(pp + "/CloseButton", rect(size=[84, 84], pos=[560, 330]), CLOSE, None),
    ]
    return {"name": "ChangeProfilePopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, ANIMATOR, comp],
            "children": [panel("Panel", rect(size=[1240, 780]), children)]}


def are_you_sure_popup():
    p = ROOT + "/AreYouSurePopup"
    pp = p + "/Panel"
    comp = {"type": "AreYouSurePopup", "titleLabel": ref(pp + "/Title", "Root.Text"), "profileLabel": ref(pp + "/Profile", "Root.Text"),
            "yesButton": ref(pp + "/YesButton", "SkinableButton"), "noButton": ref(pp + "/NoButton", "SkinableButton"),
            "StartSlot": ref(pp + "/NoButton", "SelectableButton")}
    children = [label("Title", "", 46, rect(size=[900, 200], pos=[0, 110]), translated=False),
                label("Profile", "", 52, rect(size=[900, 90], pos=[0, 0]), "#7A3B1EFF", translated=False),
                skin_button(pp + "/YesButton", rect(size=[330, 100], pos=[200, -170]), CONFIRMATION, "ui_yes", text_size=None),
                skin_button(pp + "/NoButton", rect(size=[330, 100], pos=[-200, -170]), CANCEL, "ui_no", text_size=None)]
    return {"name": "AreYouSurePopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, ANIMATOR, comp],
            "children": [panel("Panel", rect(size=[1000, 560]), children)]}


def save_choice_popup():
    p = ROOT + "/SaveChoicePopup"
    pp = p + "/Panel"

    def save_panel(name, caption, x):
        path = pp + "/" + name
        return {"name": name, "rect": rect(size=[460, 420], pos=[x, -20]),
                "components": [{"type": "Image", "color": "#FFF8EAFF", "sprite": PANEL, "imageType": 1},
                               {"type": "ROOT_SaveInfoPanel", "levelText": ref(path + "/Level", "Root.Text"),
                                "premiumCurrencyImage": ref(path + "/Currency", "Root.Image"),
                                "premiumCurrencyText": ref(path + "/CurrencyCount", "Root.Text")}],
                "children": [label("Caption", caption, 40, rect(size=[420, 70], pos=[0, 160])),
                             label("Level", "", 40, rect(size=[420, 70], pos=[0, 70]), translated=False),
                             {"name": "Currency", "rect": rect(size=[72, 72], pos=[-60, -30]),
                              "components": [{"type": "Root.Image", "sprite": "art/ui/star.png", "raycastTarget": False}]},
                             label("CurrencyCount", "0", 44, rect(size=[160, 72], pos=[50, -30]), translated=False, alignment=3)]}

    comp = {"type": "ROOT_SaveChoicePopup", "deviceButton": ref(pp + "/DeviceButton", "SkinableButton"),
            "cloudButton": ref(pp + "/CloudButton", "SkinableButton"),
            "deviceSaveInfoPanel": ref(pp + "/DevicePanel", "ROOT_SaveInfoPanel"),
            "cloudSaveInfoPanel": ref(pp + "/CloudPanel", "ROOT_SaveInfoPanel")}
    children = [label("Title", "ui_save_choice_title", 52, rect(size=[1000, 90], pos=[0, 270])),
                save_panel("DevicePanel", "ui_save_device", -260), save_panel("CloudPanel", "ui_save_cloud", 260),
                skin_button(pp + "/DeviceButton", rect(size=[330, 100], pos=[-260, -280]), CONFIRMATION, "ui_choose"),
                skin_button(pp + "/CloudButton", rect(size=[330, 100], pos=[260, -280]), CONFIRMATION, "ui_choose")]
    return {"name": "SaveChoicePopup", "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, ANIMATOR, comp],
            "children": [panel("Panel", rect(size=[1140, 740]), children)]}


OBJECTS = [settings_popup, new_profile_popup, change_profile_popup, are_you_sure_popup, save_choice_popup]
UI_FIELDS = {
    "settingsPopup": ref(ROOT + "/SettingsPopup", "ROOT_SettingsPopup"),
    "newProfilePopup": ref(ROOT + "/NewProfilePopup", "NewProfilePopup"),
    "changeProfilePopup": ref(ROOT + "/ChangeProfilePopup", "ChangeProfilePopup"),
    "saveChoicePopup": ref(ROOT + "/SaveChoicePopup", "ROOT_SaveChoicePopup"),
}


def update_base(doc):
    for i, make in enumerate(OBJECTS):
        # New ones go after the dim, or after the object of this script placed before them.
        names = [c.value.get("name") for c in doc.object_at(ROOT).members["children"][1].elements]
        anchor = next((earlier()["name"] for earlier in reversed(OBJECTS[:i]) if earlier()["name"] in names), "PopupDim")
        doc.upsert_child(doc.object_at(ROOT), make(), after=anchor)
    for key, value in UI_FIELDS.items():
        doc.set_member(doc.component(doc.object_at("MainManager"), "ROOT_UIManager"), key, value)


def fixture():
    """The popups in a scene of their own: a UI manager, the popup layer with its dim and
    blocker, and the layer above the blocker."""
    manager = {"type": "ROOT_UIManager", "popupDim": ref(ROOT + "/PopupDim"),
               "buttonBlocker": ref(ROOT + "/ButtonBlocker", "ROOT_ButtonBlocker"),
               "UITutorialBubbleCanvas": ref("UICanvas/Overlay/UITutorialBubbleCanvas"),
               "buttonsAboveButtonBlockerParent": ref("UICanvas/Overlay/AboveBlocker")}
    manager.update(UI_FIELDS)
    blocker = {"name": "ButtonBlocker", "active": False, "rect": FILL, "components": [{"type": "ROOT_ButtonBlocker"}],
               "children": [{"name": "Blocker", "rect": FILL, "components": [
                   {"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "Button", "transition": 0}]}]}
    popups = {"name": "Popups", "rect": FILL, "children": [
        {"name": "PopupDim", "active": False, "rect": FILL, "components": [{"type": "Image", "color": "#00000099"}]}] +
        [make() for make in OBJECTS] + [blocker]}
    overlay = {"name": "Overlay", "rect": FILL, "children": [{"name": "UITutorialBubbleCanvas", "rect": FILL},
                                                           {"name": "AboveBlocker", "rect": FILL}]}
    doc = {"objects": [{"name": "MainManager", "components": [{"type": "ROOT_EventManager"}, {"type": "ROOT_LangManager"},
                                                            {"type": "InputManager"}, manager]},
                       {"name": "UICanvas", "rect": {"sizeDelta": [2048, 1152]}, "components": [{"type": "Canvas"}],
                        "children": [popups, overlay]}]}
    return doc


# The main configuration's how-to-play hints: the café's, the workshop's and the orchard's, each a translated
# text over its card (tools/make_settings_art.py).
HOW_TO_PLAY_HINTS = [(key, ART + picture) for key, picture in (
    ("ui_how_to_play_cafe_serve", "howto_cafe_serve.png"), ("ui_how_to_play_cafe_patience", "howto_cafe_patience.png"),
    ("ui_how_to_play_cafe_oven", "howto_cafe_oven.png"), ("ui_how_to_play_workshop_parts", "howto_workshop_parts.png"),
    ("ui_how_to_play_workshop_complete", "howto_workshop_complete.png"),
    ("ui_how_to_play_orchard_merge", "howto_orchard_merge.png"), ("ui_how_to_play_orchard_locks", "howto_orchard_locks.png"))]


def update_config(doc):
    hints = [{"text": key, "sprite": picture} for key, picture in HOW_TO_PLAY_HINTS]
    doc.set_member(doc.component(doc.object_at("MainConfig"), "ROOT_MainConfig"), "howToPlayHints", hints)


def main(args):
    check = "--check" in args
    paths = [a for a in args if a != "--check"]
    base = paths[0] if paths else os.path.join(REPO, "data", "scenes", "base.json")
    test_scene = paths[1] if len(paths) > 1 else os.path.join(REPO, "tests", "fixtures", "scenes", "settings_popups.json")
    changed = [base] if json_splice.update(base, update_base, check) else []
    config = os.path.join(os.path.dirname(base), "config.json")
    if os.path.exists(config) and json_splice.update(config, update_config, check):
        changed.append(config)
    if json_splice.write(test_scene, fixture(), check):
        changed.append(test_scene)
    controller = os.path.join(os.path.dirname(os.path.dirname(base)), "animation", SETTINGS_CONTROLLER + ".controller.json")
    if json_splice.write(controller, settings_controller(), check):
        changed.append(controller)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
