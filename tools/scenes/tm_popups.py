#!/usr/bin/env python3
"""The time-management reward popup of a minigame played inside a level: the popup
"MinigameRewardPopup" under UICanvas/Popups of data/scenes/base.json (before the button
blocker), and its state machine data/animation/minigame_reward_popup.controller.json, whose
coins fly into the counter and count it up. The mechanic's UI manager points at the popup
(tools/scenes/time_management.py).

The café's last-customer banner: its state machine
data/animation/last_customer_popup.controller.json (in, a while shown, out by itself); the
popup object, last_customer_popup(), sits in the café's in-game menu, which
tools/scenes/time_management.py writes.

  tools/scenes/tm_popups.py [DATA_DIR] [--check]

The popup is upserted by name through json_splice, every other byte staying as it was.
Running it twice changes nothing; --check writes nothing and fails when a file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import rect, ref  # noqa: E402
import json_splice  # noqa: E402

POPUPS = "UICanvas/Popups"
NAME = "MinigameRewardPopup"
POPUP = POPUPS + "/" + NAME
PANEL = POPUP + "/Panel"
COIN_ART = "art/ui/rewards/diamond.png"
COUNTER_AT = [-110, 0]
# Where each star's coin starts (below the panel) and when it leaves, staggered.
COINS = [([-160, -170], 0.0), ([0, -190], 0.2), ([160, -170], 0.4)]
FLIGHT = 0.5
CONTROLLER = "minigame_reward_popup"


def image(name, r, texture, color="#FFFFFFFF", active=True, sliced=False):
    comp = {"type": "Root.Image", "color": color, "raycastTarget": False, "sprite": {"texture": texture}}
    if sliced:
        comp["sprite"]["border"] = [12, 12, 12, 12]
        comp["imageType"] = 1
    o = {"name": name, "rect": r, "components": [comp]}
    if not active:
        o["active"] = False
    return o


def popup():
    coins = [image("Coin" + str(i + 1), rect(size=[70, 70], pos=start), COIN_ART, color="#FFFFFF00", active=False)
             for i, (start, _) in enumerate(COINS)]
    counter = {"name": "Counter", "rect": rect(size=[420, 120]), "children": [
        image("Icon", rect(size=[96, 96], pos=COUNTER_AT), COIN_ART),
        {"name": "Count", "rect": rect(size=[240, 100], pos=[70, 0]), "components": [
            {"type": "Root.Text", "text": "0", "fontSize": 64, "alignment": 4, "color": "#2A6FD0FF",
             "raycastTarget": False}]}]}
    panel = image("Panel", rect(size=[520, 180], pos=[0, 330]), "art/ui/panel.png", color="#F3EAD7FF", sliced=True)
    panel["children"] = [counter, {"name": "Coins", "rect": rect(size=[0, 0]), "children": coins}]
    comp = {"type": "TM_MinigameGameplayRewardPopup",
            "_premiumCurrencyCounter": ref(PANEL + "/Counter"),
            "_premiumCurrencyContainer": ref(PANEL + "/Coins"),
            "coinsLabel": ref(PANEL + "/Counter/Count", "Root.Text"),
            # A reward shown over a running level: it neither dims it nor is dimmed.
            "showPopupDim": False}
    return {"name": NAME, "active": True, "rect": rect([0, 0], [1, 1], [0, 0]), "components": [
        {"type": "Canvas", "sortingOrder": 0},
        # Unscaled: the open popup stops the game clock.
        {"type": "Animator", "controller": CONTROLLER, "updateMode": "unscaledTime"},
        comp],
        "children": [panel]}


def popup_layers(shown_clip):
    """The popups' one layer: hidden, in, shown and out, driven by the popup's three triggers."""
    shown = {"name": "Shown", "clip": "Shown"} if shown_clip else {"name": "Shown"}
    return [{"name": "Base", "default": "Hidden",
             "states": [{"name": "Hidden"}, {"name": "In", "clip": "In"}, shown, {"name": "Out", "clip": "Out"}],
             "transitions": [
                 {"from": "*", "to": "In", "conditions": [{"parameter": "InState", "mode": "if"}]},
                 {"from": "*", "to": "Out", "conditions": [{"parameter": "OutState", "mode": "if"}]},
                 {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Reset", "mode": "if"}]},
                 {"from": "In", "to": "Shown", "hasExitTime": True, "exitTime": 1},
                 {"from": "Out", "to": "Hidden", "hasExitTime": True, "exitTime": 1}]}]


def controller():
    triggers = ["InState", "OutState", "Reset"]
    clips = {
        "In": {"length": 0.25, "curves": [{"path": "Panel", "property": "scale", "keys": [[0, [0.6, 0.6]], [0.25, [1, 1]]]}],
               "events": [{"time": 0.25, "function": "OnOpenAnimationFinish"}]},
        "Out": {"length": 0.2, "curves": [{"path": "Panel", "property": "scale", "keys": [[0, [1, 1]], [0.2, [0.8, 0.8]]]}],
                "events": [{"time": 0.2, "function": "OnAnimationFinish"}]},
    }
    layers = popup_layers(shown_clip=False)
    for i, (start, delay) in enumerate(COINS):
        n = str(i + 1)
        path = "Panel/Coins/Coin" + n
        trigger = "CollectCoin" + n
        triggers.append(trigger)
        end = delay + FLIGHT
        clips["Coin" + n + "Idle"] = {"length": 0.1, "curves": [
            {"path": path, "property": "alpha", "keys": [[0, 0], [0.1, 0]]},
            {"path": path, "property": "position", "keys": [[0, start], [0.1, start]]}]}
        # Each coin lands on the counter's icon and counts one star's share.
        clips["Coin" + n] = {"length": end, "curves": [
            {"path": path, "property": "position", "keys": [[0, start], [delay, start], [end, COUNTER_AT]]},
            {"path": path, "property": "alpha", "keys": [[0, 0], [delay, 1], [end - 0.05, 1], [end, 0]]},
            {"path": path, "property": "active", "keys": [[0, True], [end - 0.01, True], [end, False]]}],
            "events": [{"time": end, "function": "IncrementCoinCountOnLabel"}]}
        layers.append({"name": "Coin" + n, "default": "Idle",
                       "states": [{"name": "Idle", "clip": "Coin" + n + "Idle"}, {"name": "Fly", "clip": "Coin" + n}],
                       "transitions": [
                           {"from": "Idle", "to": "Fly", "conditions": [{"parameter": trigger, "mode": "if"}]},
                           {"from": "Fly", "to": "Idle", "hasExitTime": True, "exitTime": 1}]})
    return {"parameters": [{"name": t, "type": "trigger"} for t in triggers], "clips": clips, "layers": layers}


LAST_CUSTOMER = "LastCustomerPopup"
LAST_CUSTOMER_CONTROLLER = "last_customer_popup"
LAST_CUSTOMER_SHOWN = 1.6  # seconds the banner stays before it leaves by itself


def last_customer_popup():
    """The banner the day's end opens as the last guest comes in: it neither pauses nor dims
    the café nor takes its taps, and it leaves by its own clip."""
    banner = image("Banner", rect([0.5, 0.5], [0.5, 0.5], [560, 130], [0, 255]), "art/ui/panel.png",
                   color="#F3EAD7F2", sliced=True)
    banner["children"] = [{"name": "Text", "rect": rect([0, 0], [1, 1], [-40, -20]), "components": [
        {"type": "Text", "text": "ui_tm_last_customer", "fontSize": 52, "alignment": 4, "color": "#B0402AFF",
         "raycastTarget": False},
        {"type": "Translator"}]}]
    return {"name": LAST_CUSTOMER, "rect": rect([0, 0], [1, 1], [0, 0]), "components": [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": "Animator", "controller": LAST_CUSTOMER_CONTROLLER, "updateMode": "unscaledTime"},
        {"type": "LastCustomerPopup", "showPopupDim": False, "pauseGame": False, "blockGameplayControl": False}],
        "children": [banner]}


def last_customer_controller():
    clips = {
        "In": {"length": 0.3, "curves": [{"path": "Banner", "property": "scale", "keys": [[0, [0.5, 0.5]], [0.3, [1, 1]]]}],
               "events": [{"time": 0.0, "function": "PlayLastCustomerSound"},
                          {"time": 0.3, "function": "OnOpenAnimationFinish"}]},
        # The banner's stay ends in its own close.
        "Shown": {"length": LAST_CUSTOMER_SHOWN, "curves": [
            {"path": "Banner", "property": "scale", "keys": [[0, [1, 1]], [LAST_CUSTOMER_SHOWN, [1, 1]]]}],
                  "events": [{"time": LAST_CUSTOMER_SHOWN, "function": "Close"}]},
        "Out": {"length": 0.25, "curves": [{"path": "Banner", "property": "scale", "keys": [[0, [1, 1]], [0.25, [0.6, 0.6]]]}],
                "events": [{"time": 0.25, "function": "OnAnimationFinish"}]},
    }
    layers = popup_layers(shown_clip=True)
    return {"parameters": [{"name": t, "type": "trigger"} for t in ("InState", "OutState", "Reset")],
            "clips": clips, "layers": layers}


def update_base(doc):
    # The button blocker stays last so that it covers every popup.
    doc.upsert_child(doc.object_at(POPUPS), popup(), before="ButtonBlocker")


def main(argv):
    data, check = json_splice.arguments(argv)
    base_path = os.path.join(data, "scenes", "base.json")
    changed = [base_path] if json_splice.update(base_path, update_base, check) else []
    for name, node in ((CONTROLLER, controller()), (LAST_CUSTOMER_CONTROLLER, last_customer_controller())):
        path = os.path.join(data, "animation", name + ".controller.json")
        if json_splice.write(path, node, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
