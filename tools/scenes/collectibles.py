#!/usr/bin/env python3
"""The collectibles screen: the additive scene data/scenes/collectibles.json, built from the
collectibles sheet (data/main/Collectibles.json: id, parent id, price, required level, name and
description keys, picture, place), and in data/scenes/base.json the collectibles menu, the
purchase and payment popups (the payment popup is the time-management offer, with the
level's critter and crown goals), the purchase and reward managers and the UI manager's fields that
point at them; in data/scenes/config.json the price sign's skin templates.

  tools/scenes/collectibles.py [DATA_DIR] [--check]

--check writes nothing and fails when a file differs from what the script makes.

A row whose parent id names no row above it is reported and left out, with the rows below it.
The scene file is this script's own; base.json is upserted by name through json_splice, every
other byte staying as it was. Running it twice changes nothing.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
from generic_popups import FILL, rect, ref  # noqa: E402
import json_splice  # noqa: E402
from popup_animations import ANIMATOR  # noqa: E402

ART = "art/collectibles/"
REWARD_ART = "art/ui/rewards/"
CANVAS_SIZE = [2048, 1152]
ROOT = "Collectibles"
PLACE = ROOT + "/Place"
CANVAS = "UICanvas"
POPUPS = CANVAS + "/Popups"
WHITE, INK = "#FFFFFFFF", "#4A2F1BFF"
ITEM_SIZE = [256, 256]
# Skin types of the price sign (ui/SkinTypes.h): affordable until the first refresh says otherwise.
SIGN_TEXT_SKIN, SIGN_IMAGE_SKIN = 46, 1000


def read_rows(data):
    with open(os.path.join(data, "main", "Collectibles.json"), encoding="utf-8") as f:
        values = json.load(f)["values"]
    head = values[0]
    rows = []
    for line, cells in enumerate(values[1:], start=2):
        cells = cells + [""] * (len(head) - len(cells))
        rows.append(dict(zip(head, cells), line=line))
    return rows


def tree(rows):
    """Rows by parent, in sheet order; rows whose parent is unknown are reported and dropped."""
    known, children, kept = set(), {}, []
    for row in rows:
        item, parent = row["#id"].strip(), row["#parent"].strip()
        if not item:
            print("Collectibles row %d has no id; it is left out." % row["line"], file=sys.stderr)
            continue
        if item in known:
            print("Collectibles row %d repeats the id %s; it is left out." % (row["line"], item), file=sys.stderr)
            continue
        if parent and parent not in known:
            print("Collectibles row %d (%s): its parent %s is not above it; it is left out."
                  % (row["line"], item, parent), file=sys.stderr)
            continue
        known.add(item)
        children.setdefault(parent, []).append(row)
        kept.append(row)
    return children


def label(name, key, size, r, color=INK, translated=False, skin=None):
    comps = [{"type": "SkinableText" if skin is not None else "Root.Text", "text": key, "fontSize": size, "alignment": 4,
              "color": color, "raycastTarget": False}]
    if skin is not None:
        comps[0]["skinType"] = skin
    if translated:
        comps.append({"type": "Translator"})
    return {"name": name, "rect": r, "components": comps}


def picture(name, sprite, r, kind="Root.Image", raycast=False, active=True, extra=None):
    comp = {"type": kind, "color": WHITE, "raycastTarget": raycast, "sprite": {"texture": sprite}}
    if extra:
        comp.update(extra)
    o = {"name": name, "rect": r, "components": [comp]}
    if not active:
        o["active"] = False
    return o


def item(row, path, parent_xy, children):
    x, y = float(row["#x"] or 0), float(row["#y"] or 0)
    tap = path + "/" + row["#id"] + "_tap"
    components = [
        {"type": "Root.Image", "color": WHITE, "raycastTarget": False, "sprite": {"texture": ART + row["#sprite"]}},
        {"type": "Collectible", "collectibleName": row["#name"], "collectibleDescription": row["#description"],
         "price": int(row["#price"] or 0), "requiredLevel": row["#requiredLevel"],
         "priceLabel": ref(tap + "/Sign/Price", "SkinableText"),
         "lockIcon": ref(tap + "/Lock", "Image"),
         "priceLabelBackground": ref(tap + "/Sign", "SkinableImage"),
         "onPurchaseBehaviour": 0},
    ]
    tap_area = {"name": row["#id"] + "_tap", "rect": rect(size=[150, 150]), "components": [
        {"type": "Image", "color": WHITE, "sprite": {"texture": ART + "spot.png"}},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(tap, "RectTransform"), "DontRequireVisibility": True},
        {"type": "ClickCallback"}], "children": [
        picture("Sign", ART + "sign_can.png", rect(size=[150, 64], pos=[0, -120]), kind="SkinableImage",
                extra={"imageSkinType": SIGN_IMAGE_SKIN}),
        picture("Lock", ART + "lock.png", rect(size=[56, 64], pos=[0, -120]), kind="Image", active=False),
    ]}
    tap_area["children"][0]["children"] = [label("Price", row["#price"], 40, FILL, WHITE, skin=SIGN_TEXT_SKIN)]
    return {"name": row["#id"], "rect": rect(size=ITEM_SIZE, pos=[x - parent_xy[0], y - parent_xy[1]]),
            "components": components, "children": [tap_area] + children}


def items(children, parent_id, parent_path, parent_xy):
    built = []
    for row in children.get(parent_id, []):
        path = parent_path + "/" + row["#id"]
        xy = (float(row["#x"] or 0), float(row["#y"] or 0))
        built.append(item(row, path, parent_xy, items(children, row["#id"], path, xy)))
    return built


TILE_COLUMNS, TILE_ROWS = 4, 2


def background():
    """The garden in the tiles tools/make_collectible_art.py cuts it into; it takes the taps
    that miss an item, so none reaches the map below."""
    tiles = [{"name": "Tile_%d_%d" % (c, r),
              "rect": {"anchorMin": [c / TILE_COLUMNS, 1 - (r + 1) / TILE_ROWS],
                       "anchorMax": [(c + 1) / TILE_COLUMNS, 1 - r / TILE_ROWS], "sizeDelta": [2, 2]},
              "components": [{"type": "Root.Image", "color": WHITE, "raycastTarget": False,
                              "sprite": {"texture": ART + "background_%d_%d.png" % (c, r)}}]}
             for r in range(TILE_ROWS) for c in range(TILE_COLUMNS)]
    return {"name": "Background", "rect": FILL, "components": [
        {"type": "Root.Image", "color": "#BFD9ECFF", "raycastTarget": True}], "children": tiles}


STORY_ART = "art/story_achievements/"


def story_achievements_button():
    """The way from the garden to the story posters, in the corner the menu leaves free."""
    path = ROOT + "/StoryAchievementsButton"
    return {"name": "StoryAchievementsButton", "rect": rect([1, 0], [1, 0], [300, 360], [-190, 220]), "components": [
        {"type": "Image", "color": "#F3EAD7FF", "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]},
         "imageType": 1},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True},
        {"type": "ClickCallback"},
        {"type": "StoryAchievementsButton"}], "children": [
        picture("Poster", STORY_ART + "poster_festival.png", rect(size=[180, 240], pos=[0, 40])),
        label("Label", "ui_story_achievements_header", 34, rect(size=[280, 80], pos=[0, -130]), translated=True)]}


def collectibles_scene(rows):
    children = tree(rows)
    place = {"name": "Place", "rect": FILL, "components": [{"type": "ROOT_CollectiblesParent"}],
             "children": items(children, "", PLACE, (0.0, 0.0))}
    root = {"name": ROOT, "rect": {"sizeDelta": CANVAS_SIZE}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 60},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": CANVAS_SIZE, "matchWidthOrHeight": 0.5},
        {"type": "CanvasCameraSetter"},
        {"type": "ROOT_CollectiblesSceneManager"}], "children": [
        background(),
        place,
        story_achievements_button()]}
    return {"objects": [root]}


# --- The base scene's part ---

def ui_button(path, r, sprite, children, border=18):
    return {"name": path.rsplit("/", 1)[-1], "rect": r, "components": [
        {"type": "Image", "color": WHITE, "sprite": {"texture": sprite, "border": [border] * 4}, "imageType": 1},
        {"type": "Root.Button"},
        {"type": "SelectableButton", "FrameTargetRect": ref(path, "RectTransform"), "DontRequireVisibility": True}],
        "children": children}


def collectibles_menu():
    path = CANVAS + "/CollectiblesMenu"
    return {"name": "CollectiblesMenu", "active": False, "rect": FILL, "components": [
        {"type": "CollectiblesMenu", "_isInitCamera": False, "backButton": ref(path + "/CollectiblesBackButton", "Root.Button"),
         "coinsCount": ref(path + "/Balance/Count", "Root.Text"),
         "StartSlot": ref(path + "/CollectiblesBackButton", "SelectableButton")}], "children": [
        ui_button(path + "/CollectiblesBackButton", rect([0, 1], [0, 1], [220, 110], [150, -90]), REWARD_ART + "play_button.png",
                  [label("Label", "ui_back", 40, FILL, WHITE, translated=True)]),
        {"name": "Balance", "rect": rect([1, 1], [1, 1], [260, 100], [-170, -90]), "components": [
            {"type": "Image", "color": WHITE, "raycastTarget": False,
             "sprite": {"texture": REWARD_ART + "counter_pill.png", "border": [22, 22, 22, 22]}, "imageType": 1}],
         "children": [picture("Icon", REWARD_ART + "diamond.png", rect(size=[72, 72], pos=[-80, 0]), kind="Image"),
                      label("Count", "0", 48, rect(size=[150, 80], pos=[30, 0]), WHITE)]},
        label("Title", "ui_collectibles_title", 56, rect([0.5, 1], [0.5, 1], [900, 100], [0, -90]), WHITE, translated=True),
    ]}


def popup_canvas(name, components, children):
    return {"name": name, "rect": FILL, "components": [{"type": "Canvas", "sortingOrder": 0}, ANIMATOR] + components,
            "children": children}


def panel_image(name, r, raycast=True):
    return {"name": name, "rect": r, "components": [
        {"type": "Image", "color": "#F3EAD7FF", "raycastTarget": raycast,
         "sprite": {"texture": "art/ui/panel.png", "border": [12, 12, 12, 12]}, "imageType": 1}]}


def answer(path, r, color, label_name, key, icon_name=None):
    children = [label(label_name, key, 40, rect(size=[300, 80]), WHITE, translated=False)]
    if icon_name:
        children.append(picture(icon_name, REWARD_ART + "diamond.png", rect(size=[48, 48]), kind="SkinableImage",
                                active=False))
    o = ui_button(path, r, "art/ui/panel.png", children, border=12)
    o["components"][0]["color"] = color
    return o


def purchase_popup():
    p = POPUPS + "/PurchasePopup"
    panel = p + "/Panel"
    pn = panel_image("Panel", rect(size=[1100, 760]))
    pn["children"] = [
        label("titleText", "", 56, rect(size=[1000, 90], pos=[0, 300])),
        panel_image("ImageBackground", rect(size=[300, 300], pos=[-300, 60]), raycast=False),
        picture("ImageFrame", REWARD_ART + "slot_frame.png", rect(size=[320, 320], pos=[-300, 60]), kind="Image",
                extra={"imageType": 1}),
        picture("Image", "", rect(size=[260, 260], pos=[-300, 60]), kind="Image", extra={"preserveAspect": True}),
        label("descriptionText", "", 36, rect(size=[560, 240], pos=[190, 100])),
        label("comingSoonDesc", "", 36, rect(size=[560, 240], pos=[190, 100])),
        {"name": "Cost", "rect": rect(size=[300, 90], pos=[190, -90]), "children": [
            label("costLabel", "0", 56, rect(size=[160, 90], pos=[-40, 0])),
            picture("PremiumIcon", REWARD_ART + "diamond.png", rect(size=[72, 72], pos=[80, 0]), kind="Image"),
            picture("CoinIcon", REWARD_ART + "coin.png", rect(size=[72, 72], pos=[80, 0]), kind="Image", active=False)]},
        answer(panel + "/PurchaseConfirmButton", rect(size=[380, 110], pos=[220, -270]), "#3C8D4FFF", "okText", "PURCHASE"),
        answer(panel + "/PurchaseCancelButton", rect(size=[380, 110], pos=[-220, -270]), "#A8433AFF", "cancelText", "CANCEL"),
    ]
    pn["children"][3]["components"][0]["sprite"] = None
    comp = {"type": "ROOT_PurchasePopup",
            "closeButton": [ref(panel + "/PurchaseConfirmButton", "Root.Button"),
                            ref(panel + "/PurchaseCancelButton", "Root.Button")],
            "titleText": ref(panel + "/titleText", "Root.Text"),
            "descriptionText": ref(panel + "/descriptionText", "Root.Text"),
            "okText": ref(panel + "/PurchaseConfirmButton/okText", "Root.Text"),
            "cancelText": ref(panel + "/PurchaseCancelButton/cancelText", "Root.Text"),
            "confirmButton": ref(panel + "/PurchaseConfirmButton", "Root.Button"),
            "declineButton": ref(panel + "/PurchaseCancelButton", "Root.Button"),
            "costLabel": ref(panel + "/Cost/costLabel", "Root.Text"),
            "image": ref(panel + "/Image", "Image"),
            "imageBackground": ref(panel + "/ImageBackground", "Image"),
            "imageFrame": ref(panel + "/ImageFrame", "Image"),
            "premiumCurrencyIcon": ref(panel + "/Cost/PremiumIcon"),
            "coinIcon": ref(panel + "/Cost/CoinIcon"),
            "comingSoonDesc": ref(panel + "/comingSoonDesc", "Root.Text"),
            "StartSlot": ref(panel + "/PurchaseCancelButton", "SelectableButton")}
    return popup_canvas("PurchasePopup", [comp], [pn])


def payment_popup():
    p = POPUPS + "/PaymentPopup"
    panel = p + "/Panel"
    pn = panel_image("Panel", rect(size=[1100, 700]))
    pn["children"] = [
        label("titleText", "", 56, rect(size=[1000, 90], pos=[0, 260])),
        label("descriptionText", "", 40, rect(size=[1000, 220], pos=[0, 80])),
        {"name": "ExchangePanel", "active": False, "rect": rect(size=[1000, 240], pos=[0, 80]), "children": [
            label("FirstHeader", "", 40, rect(size=[1000, 60], pos=[0, 80])),
            label("SecondHeader", "", 36, rect(size=[1000, 60], pos=[0, 10])),
            picture("CurrencyImage", REWARD_ART + "diamond.png", rect(size=[72, 72], pos=[-60, -70]), kind="Image"),
            label("Amount", "0", 48, rect(size=[160, 80], pos=[60, -70]))]},
        {"name": "InfoPanel", "active": False, "rect": rect(size=[800, 80], pos=[0, -80]), "children": [
            label("InfoText", "", 40, rect(size=[600, 80], pos=[-40, 0])),
            picture("InfoImage", REWARD_ART + "diamond.png", rect(size=[64, 64], pos=[300, 0]), kind="Image")]},
        goal_display("CritterGoal", -90), goal_display("ObjectiveGoal", 90),
        answer(panel + "/PaymentConfirmButton", rect(size=[420, 110], pos=[230, -240]), "#3C8D4FFF", "confirmText", "",
               icon_name="confirmImage"),
        answer(panel + "/PaymentCancelButton", rect(size=[420, 110], pos=[-230, -240]), "#A8433AFF", "cancelText", "",
               icon_name="cancelImage"),
    ]
    comp = {"type": "TM_PaymentPopup",
            "titleText": ref(panel + "/titleText", "Root.Text"),
            "descriptionText": ref(panel + "/descriptionText", "Root.Text"),
            "confirmButton": ref(panel + "/PaymentConfirmButton", "Root.Button"),
            "confirmText": ref(panel + "/PaymentConfirmButton/confirmText", "Root.Text"),
            "confirmImage": ref(panel + "/PaymentConfirmButton/confirmImage", "SkinableImage"),
            "cancelButton": ref(panel + "/PaymentCancelButton", "Root.Button"),
            "cancelText": ref(panel + "/PaymentCancelButton/cancelText", "Root.Text"),
            "cancelImage": ref(panel + "/PaymentCancelButton/cancelImage", "SkinableImage"),
            "infoPanel": ref(panel + "/InfoPanel"),
            "infoPanelText": ref(panel + "/InfoPanel/InfoText", "Root.Text"),
            "infoPanelImage": ref(panel + "/InfoPanel/InfoImage", "Image"),
            "exchangePanel": ref(panel + "/ExchangePanel"),
            "firstHeader": ref(panel + "/ExchangePanel/FirstHeader", "Root.Text"),
            "secondHeader": ref(panel + "/ExchangePanel/SecondHeader", "Root.Text"),
            "firstCurrencyImage": ref(panel + "/ExchangePanel/CurrencyImage", "Image"),
            "firstCurrencyAmmountText": ref(panel + "/ExchangePanel/Amount", "Root.Text"),
            "critterGoal": ref(panel + "/CritterGoal", "ROOT_ContentBonus"),
            "objectiveGoal": ref(panel + "/ObjectiveGoal", "ROOT_ContentBonus"),
            "StartSlot": ref(panel + "/PaymentCancelButton", "SelectableButton")}
    return popup_canvas("PaymentPopup", [comp], [pn])


def goal_display(name, x):
    """A level goal of the out-of-chances offer: its icon (the skin's, set when it opens) with a
    tick or a cross; hidden until the offer shows it."""
    path = POPUPS + "/PaymentPopup/Panel/" + name
    return {"name": name, "active": False, "rect": rect(size=[150, 64], pos=[x, -152]),
            "components": [{"type": "ROOT_ContentBonus", "_icon": ref(path + "/Icon", "Image"),
                            "_tickObject": ref(path + "/Tick"), "_crossObject": ref(path + "/Cross")}],
            "children": [picture("Icon", REWARD_ART + ("critter.png" if name == "CritterGoal" else "objective.png"),
                                 rect(size=[64, 64], pos=[-35, 0]), kind="Image"),
                         picture("Tick", "art/ui/checkmark.png", rect(size=[48, 48], pos=[40, 0]), kind="Image"),
                         picture("Cross", REWARD_ART + "close_button.png", rect(size=[48, 48], pos=[40, 0]), kind="Image",
                                 active=False)]}


# --- The price sign's looks, as skin templates of the configuration scene ---
# TextSkinType CollectibleSignPriceCanPurchase 46 / CannotPurchase 47; ImageSkinType
# CollectiblesCostBackgroundCanPurchase 1000 / CannotPurchase 1001.
SKINS = "UIConfig/SkinTemplates"


def sign_skins():
    def image(name, texture, skin_type):
        return {"name": name, "rect": rect(size=[150, 64]), "components": [
            {"type": "Root.Image", "sprite": {"texture": ART + texture}, "color": WHITE},
            {"type": "ImageSkinTemplate", "_image": ref(SKINS + "/" + name, "Root.Image"), "imageSkinTypes": [skin_type],
             "changeSprite": True, "changeColor": True}]}

    def text(name, color, skin_type):
        return {"name": name, "rect": rect(size=[150, 64]), "components": [
            {"type": "Root.Text", "text": name, "fontSize": 40, "color": color, "fontStyle": 1},
            {"type": "TextSkinTemplate", "_text": ref(SKINS + "/" + name, "Root.Text"), "textSkinTypes": [skin_type]}]}

    return [image("Image_CollectibleSignCanPurchase", "sign_can.png", 1000),
            image("Image_CollectibleSignCannotPurchase", "sign_cannot.png", 1001),
            text("Text_CollectibleSignCanPurchase", WHITE, 46),
            text("Text_CollectibleSignCannotPurchase", "#5A5550FF", 47)]


def update_config(doc):
    for template in sign_skins():
        doc.upsert_child(doc.object_at(SKINS), template)


UI_MANAGER_FIELDS = {
    "collectiblesMenu": ref(CANVAS + "/CollectiblesMenu", "CollectiblesMenu"),
    "PurchasePopup": ref(POPUPS + "/PurchasePopup", "ROOT_PurchasePopup"),
    "paymentPopup": ref(POPUPS + "/PaymentPopup", "TM_PaymentPopup"),
}


def update_base(doc):
    doc.upsert_child(doc.object_at(CANVAS), collectibles_menu(), before="Popups")
    # The button blocker stays last so that it covers every popup.
    for popup in (purchase_popup(), payment_popup()):
        doc.upsert_child(doc.object_at(POPUPS), popup, before="ButtonBlocker")
    manager = doc.object_at("MainManager")
    doc.upsert_component(manager, {"type": "ROOT_PurchaseManager"})
    doc.upsert_component(manager, {"type": "ROOT_RewardManager", "timeBetweenSendingRewards": 0.1,
                                   "flyingRewardPrefab": ref(CANVAS + "/RewardTemplates/FlyingCoin")})
    for key, value in UI_MANAGER_FIELDS.items():
        doc.set_member(doc.component(manager, "ROOT_UIManager"), key, value)


def main(argv):
    data, check = json_splice.arguments(argv)
    scene_path = os.path.join(data, "scenes", "collectibles.json")
    changed = [scene_path] if json_splice.write(scene_path, collectibles_scene(read_rows(data)), check) else []
    edits = [(os.path.join(data, "scenes", "base.json"), update_base),
             (os.path.join(data, "scenes", "config.json"), update_config)]
    changed += [path for path, edit in edits if json_splice.update(path, edit, check)]
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
