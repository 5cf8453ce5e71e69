#!/usr/bin/env python3
"""The match-3 duel's scene objects: in data/scenes/base.json one root object "Mechanic_M3"
beside the other mechanics' managers, and data/scenes/3_arena.json, the arena's location
scene, whose root carries the duel's gameplay core, beside the duel's in-game menu with its two
HUD layouts. The templates of the level button, the spell button and its cost entry, the nine
tiles and the cleared tile go to data/templates, the tiles' hint animation to data/animation.

  tools/scenes/match3.py [--check] [DATA_DIR]

The managers listed here are upserted by type, so their fields here are the ones the scene
gets; a component or child another generator adds to Mechanic_M3 stays. The arena scene is
this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402
from merge import button, image, rect, ref, text  # noqa: E402
from speaker_spot import speaker_spot  # noqa: E402

ROOT = "Mechanic_M3"
LOCATION = "3_arena"

TILE_TEMPLATES = ["M3_SkullTile", "M3_FireTile", "M3_IceTile", "M3_CoinTile", "M3_DiamondTile",
                  "M3_ChaosManaTile", "M3_SunManaTile", "M3_MoonManaTile", "M3_StarManaTile"]

# The configuration manager before what registers with it; the main manager, which starts the
# sheet loading, last.
MANAGERS = [
    {"type": "M3_ConfigManager"},
    {"type": "M3_MainConfig"},
    # No tunable values, tutorials or side objectives of the duel's own; the framework finds
    # each under the mechanic's key.
    {"type": "M3_MechanicValues"},
    {"type": "M3_BalanceConfig"},
    {"type": "M3_BalanceManager"},
    {"type": "M3_TutorialManager"},
    {"type": "M3_ObjectivesManager"},
    {"type": "M3_EventManager"},
    {"type": "M3_SpellsManager"},
    {"type": "M3_TurnCountDownManager"},
    {"type": "M3_PieceMovementManager"},
    # The duel's board: the tile templates in the types' order, the board laid out under the
    # Board child, the matching beside it, and the end of a duel.
    {"type": "M3_TilesManager", "nodePiecesPrefabs": TILE_TEMPLATES},
    {"type": "M3_BoardManager", "tilesManager": {"ref": ROOT, "component": "M3_TilesManager"},
     "boardParent": {"ref": ROOT + "/Board/Tiles"}, "backgroundParent": {"ref": ROOT + "/Board/Background"},
     "flyingObjectsParent": {"ref": ROOT + "/Board/FlyingObjects"}},
    {"type": "M3_MatchCascade"},
    {"type": "M3_levelFinishManager"},
    # The debug tools' hooks for duel levels.
    {"type": "M3_DebugManager"},
    {"type": "M3_LevelManager", "OutroDelay": 0.5},
    # The navigation bar copies the level button template under this object; the in-game menu
    # is the one the arena's scene registers.
    {"type": "M3_UIManager", "_levelButton": {"ref": ROOT + "/LevelButtonTemplates/M3_LevelButton"}},
    {"type": "M3_BriefingManager"},
    {"type": "M3_MainManager"},
]


def board():
    # Pivot and anchors at the top left: row 0 is the top row and rows grow downwards; the
    # tiles' and backgrounds' areas turn about their middle.
    def area(name, pivot=(0, 1)):
        return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": list(pivot)}}
    return {"name": "Board", "children": [area("Background", (0.5, 0.5)), area("Tiles", (0.5, 0.5)),
                                          area("FlyingObjects")]}


# --- The duel's in-game menu and its two HUD layouts ----------------------------------------

MENU = "IngameMenu"
# As the orchard's: canvas units are a hundredth of a world unit at the base camera's size.
REFERENCE = [1820, 1024]
TILES = "art/match3/tiles/"
# The pools in the order the panels and the spell costs list them.
POOLS = [("chaos", "chaos_mana"), ("sun", "sun_mana"), ("moon", "moon_mana"), ("star", "star_mana")]
HEALTH = "#D8453BFF"
FIRE = "#EC6024FF"
ICE = "#82C8F0FF"
POOL_COLOURS = {"chaos": "#96283CFF", "sun": "#F4AA28FF", "moon": "#7882C8FF", "star": "#5AC8AAFF"}


def bar(name, path, r, colour, handle=False):
    """A slider that shows a value and takes no input; the handle is where collected tiles fly."""
    fill = path + "/" + name + "/FillArea/Fill"
    slider = {"type": "Slider", "interactable": False, "value": 0, "maxValue": 1,
              "fillRect": ref(fill, "RectTransform")}
    children = [{"name": "FillArea", "rect": rect([0, 0], [1, 1], [-8, -8]), "children": [
        {"name": "Fill", "rect": rect([0, 0], [0, 1], [0, 0], pivot=(0, 0.5)),
         "components": [image("art/hud/bar_fill.png", colour, [10, 10, 10, 10])]}]}]
    if handle:
        slider["handleRect"] = ref(path + "/" + name + "/HandleArea/Handle", "RectTransform")
        children.append({"name": "HandleArea", "rect": rect([0, 0], [1, 1], [0, 0]), "children": [
            {"name": "Handle", "rect": rect([0, 0], [0, 1], [4, 0])}]})
    return {"name": name, "rect": r,
            "components": [image("art/hud/bar_frame.png", border=[14, 14, 14, 14]), slider], "children": children}


def mana_bar(path, pool, r):
    """A pool's icon, its bar and its count."""
    name, tile = pool
    bar_path = path + "/" + name.capitalize() + "Mana"
    return {"name": name.capitalize() + "Mana", "rect": r,
            "components": [{"type": "M3_ManaSliderUI", "manaSlider": ref(bar_path + "/Bar", "Slider"),
                            "manaCount": ref(bar_path + "/Count", "Text"), "manaIcon": ref(bar_path + "/Icon", "Image")}],
            "children": [{"name": "Icon", "rect": rect([0, 0.5], [0, 0.5], [40, 40], (20, 0)),
                          "components": [image(TILES + tile + ".png")]},
                         bar("Bar", bar_path, rect([0, 0.5], [1, 0.5], [-110, 26], (-5, 0)), POOL_COLOURS[name], True),
                         {"name": "Count", "rect": rect([1, 0.5], [1, 0.5], [60, 40], (-30, 0)),
                          "components": [text("0", 28)]}]}


def heart(r):
    return {"name": "Heart", "rect": r, "components": [image("art/match3/hud/heart.png")]}


def counter(path, name, tile, r):
    """A coin or diamond count beside its tile's picture; collected tiles fly to the label, and
    hiding the label (the computer's panel) hides the picture with it."""
    return {"name": name, "rect": r, "components": [text("0", 32, alignment=3)], "children": [
        {"name": "Icon", "rect": rect([0, 0.5], [0, 0.5], [44, 44], (-28, 0)), "components": [image(TILES + tile + ".png")]}]}


def stats_panel(path, vertical, mirrored):
    """One duellist's panel. Column (vertical HUD): name, health, the four pools, the meters,
    the coins and diamonds, then the spells stacked. Bar (horizontal HUD): name, health and
    meters on the left, the pools in the middle, the spells in a 2 by 2 grid on the right."""
    if vertical:
        parts = [
            {"name": "Name", "rect": rect([0, 1], [1, 1], [-20, 50], (0, -35)), "components": [text("", 34)]},
            heart(rect([0, 1], [0, 1], [40, 40], (30, -85))),
            bar("Health", path, rect([0, 1], [1, 1], [-70, 34], (20, -85)), HEALTH, True),
            *[mana_bar(path, pool, rect([0, 1], [1, 1], [-20, 44], (0, -135 - 48 * i))) for i, pool in enumerate(POOLS)],
            bar("Fire", path, rect([0, 1], [1, 1], [-60, 22], (0, -335)), FIRE),
            bar("Ice", path, rect([0, 1], [1, 1], [-60, 22], (0, -365)), ICE),
            counter(path, "Coins", "coin", rect([0, 1], [0.5, 1], [-70, 50], (40, -410))),
            counter(path, "Diamonds", "diamond", rect([0.5, 1], [1, 1], [-70, 50], (40, -410))),
        ]
        spells = {"name": "Spells", "rect": rect([0, 0], [1, 1], [-20, -470], (0, -225)), "components": [
            {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "padding": [0, 0, 0, 0],
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}]}
        mana_rect = rect([0, 1], [1, 1], [-20, 192], (0, -207))
    else:
        # Made to fit half of the narrowest screen (4:3, 1365 canvas units wide).
        parts = [
            {"name": "Name", "rect": rect([0, 1], [0, 1], [170, 44], (95, -28)), "components": [text("", 30)]},
            counter(path, "Coins", "coin", rect([0, 1], [0, 1], [56, 44], (262, -28))),
            counter(path, "Diamonds", "diamond", rect([0, 1], [0, 1], [56, 44], (362, -28))),
            heart(rect([0, 1], [0, 1], [34, 34], (28, -72))),
            bar("Health", path, rect([0, 1], [0, 1], [350, 30], (215, -72)), HEALTH, True),
            bar("Fire", path, rect([0, 1], [0, 1], [185, 20], (110, -106)), FIRE),
            bar("Ice", path, rect([0, 1], [0, 1], [185, 20], (300, -106)), ICE),
            *[mana_bar(path, pool, rect([0, 1], [0, 1], [195, 44], (108 + 197 * (i % 2), -150 - 50 * (i // 2))))
              for i, pool in enumerate(POOLS)],
        ]
        spells = {"name": "Spells", "rect": rect([1, 0], [1, 1], [236, -16], (-126, 0)), "components": [
            {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": 1, "padding": [0, 0, 0, 0],
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}]}
        mana_rect = rect([0, 1], [0, 1], [394, 100], (207, -175))
    parts.append({"name": "ManaArea", "rect": mana_rect})
    parts.append(spells)
    side = "Opponent" if mirrored else "Player"
    fields = {"type": "M3_CharacterStatsUI",
              "characterNameText": ref(path + "/Name", "Text"),
              "characterHealthSlider": ref(path + "/Health", "Slider"),
              "manaSliders": {pool[0] + "Slider": ref(path + "/" + pool[0].capitalize() + "Mana", "M3_ManaSliderUI")
                              for pool in POOLS},
              "coinNumber": ref(path + "/Coins", "Text"),
              "diamondNumber": ref(path + "/Diamonds", "Text"),
              "fireSlider": ref(path + "/Fire", "Slider"), "iceSlider": ref(path + "/Ice", "Slider"),
              "manaParent": ref(path + "/ManaArea", "RectTransform"),
              "spellsParent": ref(path + "/Spells", "RectTransform"),
              "SpellButtonUIPrefab": ref(MENU + "/Templates/" + (SPELL_BUTTON if vertical else SMALL_SPELL_BUTTON))}
    holder = {"type": "M3_CharacterHud", "characterNameText": fields["characterNameText"],
              "characterHealthSlider": fields["characterHealthSlider"], "coinNumber": fields["coinNumber"],
              "diamondNumber": fields["diamondNumber"], "fireSlider": fields["fireSlider"], "iceSlider": fields["iceSlider"]}
    return {"name": side + "Stats",
            "components": [image("art/hud/hud_panel.png", "#FFFFFFF2", [16, 16, 16, 16], raycast=True), fields, holder],
            "children": parts}


def hud(name, vertical):
    path = MENU + "/" + name
    player, opponent = path + "/PlayerStats", path + "/OpponentStats"
    if vertical:
        # A column on each side; the board takes the middle.
        hud_rect = rect([0, 0], [1, 1], [0, 0])
        panels = [dict(stats_panel(player, True, False), rect=rect([0, 0], [0, 1], [340, -40], (190, 0))),
                  dict(stats_panel(opponent, True, True), rect=rect([1, 0], [1, 1], [340, -40], (-190, 0)))]
        area = rect([0, 0], [1, 1], [-800, -140], (0, -40))
        buttons = [button(path + "/MenuButton", "art/hud/menu_button.png", rect([0.5, 1], [0.5, 1], [72, 72], (-50, -50))),
                   button(path + "/HintButton", "art/match3/hud/hint.png", rect([0.5, 1], [0.5, 1], [72, 72], (50, -50)))]
    else:
        # A bar along the bottom, the player's half on the left; the board takes the room above.
        hud_rect = rect([0, 0], [1, 1], [0, 0])
        panels = [dict(stats_panel(player, False, False), rect=rect([0, 0], [0.5, 0], [-30, 272], (5, 151))),
                  dict(stats_panel(opponent, False, True), rect=rect([0.5, 0], [1, 0], [-30, 272], (-5, 151)))]
        area = rect([0, 0], [1, 1], [-200, -410], (0, 135))
        buttons = [button(path + "/MenuButton", "art/hud/menu_button.png", rect([0, 1], [0, 1], [72, 72], (52, -52))),
                   button(path + "/HintButton", "art/match3/hud/hint.png", rect([1, 1], [1, 1], [72, 72], (-52, -52)))]
    fields = {"type": "M3_HUD",
              "BoardBordersController": ref(path + "/BoardArea", "BoardBordersController"),
              "menuButton": ref(path + "/MenuButton", "Root.Button"),
              "hintButton": ref(path + "/HintButton", "Root.Button"),
              "characterStats": ref(player, "M3_CharacterStatsUI"),
              "opponentStats": ref(opponent, "M3_CharacterStatsUI")}
    return {"name": name, "rect": hud_rect, "components": [fields], "children": [
        # The board is laid out in this frame; it draws nothing itself.
        {"name": "BoardArea", "rect": area, "components": [{"type": "BoardBordersController"}]},
        *panels, *buttons]}


SPELL_BUTTON, SMALL_SPELL_BUTTON = "M3_SpellButton", "M3_SpellButtonSmall"
MANA_COST, SMALL_MANA_COST = "M3_ManaCost", "M3_ManaCostSmall"


def spell_button(name, cost, size, name_size, costs_height):
    """A spell's button: its name over its four costs, copied into a panel for each spell."""
    width, height = size
    return {"name": name, "rect": {"sizeDelta": list(size)}, "components": [
        image("art/hud/hud_panel.png", "#F6E2B8FF", [16, 16, 16, 16], raycast=True),
        {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": height},
        {"type": "Root.Button", "targetGraphic": ref(".", "Image")},
        {"type": "SelectableButton", "FrameTargetRect": ref(".", "RectTransform"), "DontRequireVisibility": True},
        {"type": "M3_SpellButtonUI", "spellNameText": ref("Name", "Text"), "button": ref(".", "Root.Button"),
         "manaCostsParent": ref("Costs", "RectTransform"), "manaCostPrefab": ref("Templates/" + cost)}],
        "children": [
            {"name": "Name", "rect": rect([0, 1], [1, 1], [-12, height - costs_height - 6], (0, -(height - costs_height) / 2)),
             "components": [text("", name_size)]},
            {"name": "Costs", "rect": rect([0, 0], [1, 0], [-10, costs_height], (0, costs_height / 2 + 3)), "components": [
                {"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": 4, "padding": [0, 0, 0, 0],
                 "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                 "childForceExpandHeight": False}]},
            {"name": "Templates", "active": False, "rect": rect([0, 0], [0, 0], [0, 0]),
             "children": [{"template": cost, "name": cost}]}]}


def mana_cost(name, size, font):
    """One cost entry: the pool's stone and the amount."""
    width, height = size
    icon = dict(image(TILES + "chaos_mana.png"), type="SkinableImage")
    return {"name": name, "rect": {"sizeDelta": list(size)}, "components": [
        {"type": "LayoutElement", "preferredWidth": width, "preferredHeight": height},
        {"type": "M3_ManaCostUI", "manaImage": ref("Icon", "SkinableImage"), "costText": ref("Cost", "Text")}],
        "children": [{"name": "Icon", "rect": rect([0, 0.5], [0, 0.5], [height - 6, height - 6], (height / 2, 0)),
                      "components": [icon]},
                     {"name": "Cost", "rect": rect([1, 0.5], [1, 0.5], [width - height, height], (-(width - height) / 2, 0)),
                      "components": [text("0", font)]}]}


# --- The board's tiles ----------------------------------------------------------------------

# Each tile template with its face and its class, in the types' order.
TILE_KINDS = [("M3_SkullTile", "skull", "M3_SkullNode"), ("M3_FireTile", "fire", "M3_FireNode"),
              ("M3_IceTile", "ice", "M3_IceNode"), ("M3_CoinTile", "coin", "M3_CoinNode"),
              ("M3_DiamondTile", "diamond", "M3_DiamondNode"), ("M3_ChaosManaTile", "chaos_mana", "M3_ChaosManaNodePiece"),
              ("M3_SunManaTile", "sun_mana", "M3_SunManaNodePiece"), ("M3_MoonManaTile", "moon_mana", "M3_MoonManaNode"),
              ("M3_StarManaTile", "star_mana", "M3_StarManaNodePiece")]
assert [name for name, _, _ in TILE_KINDS] == TILE_TEMPLATES
HINT_CONTROLLER = "m3_tile_hint"


def tile(name, face, cls):
    """One cell wide, anchored at the board's top left; the Hint child's ring shows nothing
    until the hint fades it in."""
    return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [1, 1]}, "components": [
        {"type": "SpriteRenderer", "sprite": {"texture": TILES + face + ".png"}, "size": [1, 1]},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Animator"}, {"type": cls}],
        "children": [{"name": "Hint", "components": [
            {"type": "SpriteRenderer", "sprite": {"texture": TILES + "hint_ring.png"}, "size": [1, 1],
             "color": "#FFFFFF00", "sortingOrder": 1},
            {"type": "Animator", "controller": HINT_CONTROLLER}]}]}


def destroyed_tile():
    """The cleared tile's picture on its way to the HUD; the board sets its sprite."""
    return {"name": "M3_DestroyedTile", "active": False,
            "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
            "components": [{"type": "Image"}, {"type": "M3_DestroyedPiece"}]}


def hint_controller():
    """"ActivateHint" pulses the ring twice, swelling past the cell, and lets it go again; a
    second hint while it pulses starts it over."""
    pulse = {"length": 1.2, "curves": [
        {"property": "alpha", "keys": [[0, 0], [0.3, 1], [0.6, 0.25], [0.9, 1], [1.2, 0]]},
        {"property": "scale", "keys": [[0, [1, 1]], [0.3, [1.15, 1.15]], [0.6, [1, 1]], [0.9, [1.15, 1.15]], [1.2, [1, 1]]]}]}
    idle = {"length": 0.1, "curves": [{"property": "alpha", "keys": [[0, 0]]}, {"property": "scale", "keys": [[0, [1, 1]]]}]}
    return {"parameters": [{"name": "ActivateHint", "type": "trigger"}], "clips": {"Idle": idle, "Hint": pulse},
            "layers": [{"name": "Base", "default": "Idle",
                        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Hint", "clip": "Hint"}],
                        "transitions": [
                            {"from": "*", "to": "Hint", "conditions": [{"parameter": "ActivateHint", "mode": "if"}]},
                            {"from": "Hint", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}]}


TEMPLATES = {SPELL_BUTTON: lambda: spell_button(SPELL_BUTTON, MANA_COST, (300, 100), 28, 46),
             SMALL_SPELL_BUTTON: lambda: spell_button(SMALL_SPELL_BUTTON, SMALL_MANA_COST, (230, 60), 22, 26),
             MANA_COST: lambda: mana_cost(MANA_COST, (68, 40), 24),
             SMALL_MANA_COST: lambda: mana_cost(SMALL_MANA_COST, (54, 26), 20),
             "M3_DestroyedTile": destroyed_tile}
TEMPLATES.update({name: (lambda n=name, f=face, c=cls: tile(n, f, c)) for name, face, cls in TILE_KINDS})


def ingame_menu():
    return {"name": MENU, "rect": {"sizeDelta": REFERENCE}, "components": [
        {"type": "Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": REFERENCE, "matchWidthOrHeight": 1},
        {"type": "M3_IngameMenu", "spellButtonPrefab": ref(MENU + "/Templates/" + SPELL_BUTTON)}],
        "children": [hud("HUD Horizontal", False), hud("HUD Vertical", True),
                     {"name": "Templates", "active": False, "rect": rect([0, 0], [0, 0], [0, 0]),
                      "children": [{"template": t, "name": t} for t in (SPELL_BUTTON, SMALL_SPELL_BUTTON)]}]}


# --- The level button on the navigation bar ------------------------------------------------

def level_button():
    """The orchard's button with the duel's class: number, three stars and a bonus icon per
    side objective, lit by the score animation's events of the orchard's controller."""
    from merge import level_button as orchard_button
    b = orchard_button()
    b["name"] = "M3_LevelButton"
    for component in b["components"]:
        if component["type"] == "MRG_LevelButton":
            component["type"] = "M3_LevelButton"
    return b


def has_object(doc, name):
    return any(o.value.get("name") == name for o in doc.root.members["objects"][1].elements)


def update_base(doc):
    if not has_object(doc, ROOT):
        doc.upsert_object({"name": ROOT, "components": MANAGERS}, after="Mechanic_MRG")
    if "components" not in doc.object_at(ROOT).members:
        doc.set_member(doc.object_at(ROOT), "components", [MANAGERS[0]])
    for component in MANAGERS:
        doc.upsert_component(doc.object_at(ROOT), component)
    doc.upsert_child(doc.object_at(ROOT), board())
    # The duel's page of the level debug panel has no buttons; it stays hidden until the debug
    # tools show it.
    doc.upsert_child(doc.object_at(ROOT), {"name": "M3_DebugPanel", "active": False,
                                           "components": [{"type": "M3_DebugPanel"}]})
    doc.upsert_child(doc.object_at(ROOT), {"name": "LevelButtonTemplates", "children": [
        {"template": "M3_LevelButton", "name": "M3_LevelButton", "active": False}]})


def arena():
    # The gameplay core's object starts switched off: the level manager switches it on when it
    # takes the level's main gameplay.
    return {"objects": [{
        "name": LOCATION,
        "transform": {"position": [0, 0, 0]},
        "components": [
            {"type": "SpriteRenderer", "size": [28, 18], "color": "#6B4A3AFF", "sortingOrder": -2},
        ],
        "children": [
            {"name": "Gameplay", "active": False, "components": [{"type": "M3_GameplayCore"}]},
            # Where the intro's speaker stands; she leaves before the duel shows.
            *speaker_spot(LOCATION),
        ],
    }, ingame_menu()]}


def main(argv):
    data, check = json_splice.arguments(argv)
    base = os.path.join(data, "scenes", "base.json")
    location = os.path.join(data, "scenes", LOCATION + ".json")
    changed = []
    if json_splice.update(base, update_base, check):
        changed.append(base)
    if json_splice.write(location, arena(), check):
        changed.append(location)
    files = [(os.path.join(data, "templates", "M3_LevelButton.json"), level_button())]
    files += [(os.path.join(data, "templates", name + ".json"), make()) for name, make in TEMPLATES.items()]
    files.append((os.path.join(data, "animation", HINT_CONTROLLER + ".controller.json"), hint_controller()))
    for path, value in files:
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
