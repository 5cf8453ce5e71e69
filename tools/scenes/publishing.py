#!/usr/bin/env python3
"""The publisher's build in the sample content: its publishing manager's settings on
data/scenes/config.json's MainConfig (beside the default manager, switched off: only a run
that asks for it, `game --publishing standin`, puts it in the default's place), and the
full-screen AdPlaceholderPopup of data/scenes/base.json that covers the game while an ad of
the stand-in SDK shows.

  tools/scenes/publishing.py [--check] [DATA_DIR]      (default: data/ next to tools/)

Upserts through json_splice, so running it twice changes nothing; --check writes nothing and
exits 1 when a scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
POPUPS = "UICanvas/Popups"

sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import FILL  # noqa: E402
import json_splice  # noqa: E402

# The privacy popup shows the same links under either manager.
PRIVACY_LINKS = [{"text": "ui_privacy_policy_link", "link": "https://example.com/privacy"},
                 {"text": "ui_terms_link", "link": "https://example.com/terms"}]

TEMPLATE = "MainConfig/CrosspromotionButtonTemplate"

# Two games of the product family: one out (its button shows while it is not installed), one
# still to come (its button always shows).
CROSSPROMOTED = [
    {"CrosspromotionGameName": 2, "ButtonShowConditions": [0], "CrosspromotionLevelTriggerpoint": 1, "GameReleased": True,
     "PackageName": "com.example.veld2", "OpenURL": ""},
    {"CrosspromotionGameName": 4, "ButtonShowConditions": [0], "CrosspromotionLevelTriggerpoint": 2, "GameReleased": False,
     "PackageName": "com.example.nurb1", "OpenURL": ""},
]

QUILLMOOR = {"type": "QuillmoorPublishingManager", "enabled": False, "QMADS": True, "detailedLogging": False,
             "interstitialPlacementId": "interstitial_default", "levelsPerEpisode": 10,
             "privacyPolicyParams": PRIVACY_LINKS, "rateLevels": ["1_3"], "sendTestCrashEventsOnInit": False, "_lastLevel": "",
             "crosspromotionButtonPrefab": {"ref": TEMPLATE}, "crosspromotionDatas": CROSSPROMOTED}


def crosspromotion_button_template():
    """A map button, copied once per cross-promoted game; the game's icon goes on its Icon."""
    return {"name": "CrosspromotionButtonTemplate", "active": False,
            "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [150, 150], "anchoredPosition": [-110, 420]},
            "components": [
                {"type": "Image", "color": "#2E6E8EFF", "raycastTarget": True},
                {"type": "Root.Button", "icon": {"ref": TEMPLATE + "/Icon", "component": "Root.Image"}}],
            "children": [
                {"name": "Icon", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [96, 96]},
                 "components": [{"type": "Root.Image", "color": "#FFFFFFFF", "raycastTarget": False}]}]}


def ad_placeholder():
    """Covers the whole screen; it neither pauses nor sounds: the ad's own pause does both."""
    return {"name": "AdPlaceholderPopup", "rect": FILL, "active": False, "components": [
        {"type": "Canvas", "sortingOrder": 0},
        {"type": "Popup", "showPopupDim": False, "pauseGame": False, "playGenericPopupSound": False},
        {"type": "Image", "color": "#101018F0", "raycastTarget": True}], "children": [
        {"name": "Label", "rect": FILL, "components": [
            {"type": "Text", "text": "AD", "fontSize": 96, "alignment": 4, "color": "#FFFFFFFF", "raycastTarget": False}]}]}


def update_config(doc):
    main = doc.object_at("MainConfig")
    components = [c.value for c in main.members["components"][1].elements if c.value.get("type") != QUILLMOOR["type"]]
    at = next(i for i, c in enumerate(components) if c.get("type") == "ROOT_DefaultPublishingManager") + 1
    doc.set_member(main, "components", components[:at] + [QUILLMOOR] + components[at:])
    doc.upsert_child(doc.object_at("MainConfig"), crosspromotion_button_template())


def update_base(doc):
    doc.upsert_child(doc.object_at(POPUPS), ad_placeholder())


def main(argv):
    data, check = json_splice.arguments(argv)
    scenes = os.path.join(data, "scenes")
    changed = [path for path, edit in ((os.path.join(scenes, "config.json"), update_config),
                                       (os.path.join(scenes, "base.json"), update_base))
               if json_splice.update(path, edit, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
