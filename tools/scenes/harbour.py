#!/usr/bin/env python3
"""Writes the harbour's location scene, data/scenes/5_harbour.json, whole: the quay where the
time-management levels of episode 2 are played.

It owns the file: the quay's backdrop and dressing, the walking graph and the story's places
(PathTargets: gangway, stall, pier), the customers' places at the gangway, two kiosk spots with
their queues and the cash box that heads their checkout line, the fish stall and the tea urn
with the items they make, the second day's smoker (a cooker), the worker's spawn "Spawn_mia",
the empty "Customers" and "Operatives" parents, the gameplay core, the location connector, the camera configuration and
the mechanic's in-game menu (the HUD of tools/scenes/time_management.py). It also writes the
levels' own objects, data/templates/5_1.json to 5_3.json, and the festival pitch's two tents. The
east pier's places, which the second day opens, come from tools/scenes/harbour_targets.py; the
festival pitch of the third day from tools/scenes/harbour_pitch.py.
Names of order targets and items are the ones the harbour_gameplay sheets use.

The places are built by tools/scenes/cafe.py's helpers, which read the scene's root, its nodes
and its art folder from that module: they are pointed at the harbour's before anything is built.
Components and fields the code does not register are left out and named, as cafe.py does.
--check exits 1 when the scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import cafe as place  # noqa: E402
import harbour_targets  # noqa: E402
import json_splice  # noqa: E402
from time_management import tm_ingame_menu  # noqa: E402
import harbour_items  # noqa: E402
import harbour_people  # noqa: E402
import harbour_pitch  # noqa: E402

ROOT = "5_harbour"
ART = "art/harbour/"
N, E, S, W = place.N, place.E, place.S, place.W
AUTO = 2  # the model's payment type: paid as served, no checkout

# Guests walk the quay's front line (y -3.3) from the gangway to the kiosk spots; the worker
# walks behind the stall (y -1.5). The same proportions as the café, whose camera frames them.
NODES = {
    "GangwayNode": (-8.2, -1.6), "EntryNode": (-7.4, -3.3), "Kiosk1Node": (-5.1, -3.3), "KioskNode": (-2.6, -3.3),
    "Kiosk2Node": (-1.6, -3.3), "GapNode": (0.4, -3.3), "PierNode": (3.0, -3.3),
    "Queue1Node": (-5.1, -4.4), "Queue2Node": (-1.6, -4.55),
    "CashNode": (-5.1, -1.5), "StallNode": (-3.3, -1.5), "UrnNode": (-1.6, -1.5), "StallEndNode": (0.4, -1.5),
}
LINKS = [
    ("GangwayNode", E, "EntryNode"), ("EntryNode", E, "Kiosk1Node"), ("Kiosk1Node", E, "KioskNode"),
    ("KioskNode", E, "Kiosk2Node"), ("Kiosk2Node", E, "GapNode"), ("GapNode", E, "PierNode"),
    ("Kiosk1Node", S, "Queue1Node"), ("Kiosk2Node", S, "Queue2Node"),
    ("CashNode", E, "StallNode"), ("StallNode", E, "UrnNode"), ("UrnNode", E, "StallEndNode"),
    ("StallEndNode", S, "GapNode"),
]


def sprite(texture, pivot=(0.5, 0.0), ppu=60):
    return {"texture": ART + texture, "pixelsPerUnit": ppu, "pivot": list(pivot)}


def use_harbour():
    place.ROOT, place.NODES, place.LINKS, place.sprite = ROOT, NODES, LINKS, sprite
    # Made when cafe.py was read, under the café's root.
    place.SPAWN = place.ref("CustomerPlaces/CustomerSpawn", "CustomerTarget")
    place.DESPAWN = place.ref("CustomerPlaces/CustomerDespawn", "CustomerTarget")
    place.FORCE_DESPAWN = place.ref("CustomerPlaces/CustomerForceDespawn", "CustomerTarget")


def backdrop():
    # The pictures are 24 units wide; past 2960 x 1440 the in-game view grows sideways beyond
    # them, so the sea and the quay's planks go on at each side, mirrored so the hills meet.
    # Under the quay (its picture ends 4.4 below its top, at y -5.6) the planks go on, turned
    # upside down so the boards meet, to y -10: below the lowest view's bottom (-8.4 at 4:3),
    # where the root's sea showed as a strip between the quay and the HUD.
    def picture(name, texture, x, y, z, pivot, mirrored=False, upside_down=False):
        renderer = {"type": "SpriteRenderer", "sprite": sprite(texture, (0.5, pivot), 30), "sortingOrder": -4}
        if mirrored:
            renderer["flipX"] = True
        if upside_down:
            renderer["flipY"] = True
        return place.obj(name, (x, y, z), [renderer])
    sides = [picture(name + side, texture, x, y, z, pivot, mirrored=True, upside_down=upside_down)
             for name, texture, y, z, pivot, upside_down in (("BackdropSide", "backdrop.png", -1.4, 0.2, 0.0, False),
                                                             ("QuaySide", "quay.png", -1.2, 0.1, 1.0, False),
                                                             ("QuayFootSide", "quay.png", -7.8, 0.1, 0.5, True))
             for side, x in (("Left", -24), ("Right", 24))]
    return [
        picture("Backdrop", "backdrop.png", 0, -1.4, 0.2, 0.0),
        picture("Quay", "quay.png", 0, -1.2, 0.1, 1.0),
        picture("QuayFoot", "quay.png", 0, -7.8, 0.1, 0.5, upside_down=True),
        place.obj("QuaySides", (0, 0, 0), children=sides),
        place.obj("Bollard", (6.2, -2.4, -2.4), [place.renderer("bollard.png")]),
        place.obj("Crates", (-7.0, -1.3, -1.3), [place.renderer("crates.png")]),
    ]


def story_targets():
    return place.obj("PathTargets", (0, 0, 0), children=[
        place.obj("gangway", place.at("GangwayNode"), [place.path_target("ROOT_PathTarget", "GangwayNode", E)]),
        place.obj("stall", place.at("StallNode"), [place.path_target("ROOT_PathTarget", "StallNode", S)]),
        place.obj("pier", place.at("PierNode"), [place.path_target("ROOT_PathTarget", "PierNode", W)]),
    ])


def customer_places():
    return place.obj("CustomerPlaces", (0, 0, 0), children=[
        place.obj("CustomerSpawn", place.at("GangwayNode"), [place.path_target("CustomerTarget", "GangwayNode", E),
                                                             place.path_target("FollowerTarget", "EntryNode", E)],
                  tag="Spawn"),
        place.obj("CustomerDespawn", place.at("GangwayNode"), [place.path_target("CustomerTarget", "GangwayNode", W)],
                  tag="Despawn"),
        place.obj("CustomerForceDespawn", place.at("GangwayNode"), [place.path_target("CustomerTarget", "GangwayNode", W)],
                  tag="ForceDespawn"),
    ])


def order_targets():
    # As in the café: the kiosk spots are the cash box's checkout lines, and the cash box's own
    # order target heads that queue.
    # Sailors at the tea urn's spot pay as they are served (payment Auto) and never queue at the
    # cash box; those by the cash box pay there (Here).
    hurried = place.counter_spot("Kiosk_2", "Kiosk2Node", "UrnNode", "Queue_2", "Queue2Node")
    hurried["children"][0]["components"][0]["paymentType"] = AUTO
    return place.obj("OrderTargets", (0, 0, 0), children=[
        place.counter_spot("Kiosk_1", "Kiosk1Node", "CashNode", "Queue_1", "Queue1Node"), hurried,
        place.obj("CashBox", place.at("CashNode"), [
            place.path_target("CheckoutRegister", "CashNode", S), place.tap_area((1.2, 1.2)), place.renderer("crates.png"),
            place.path_target("TM_OrderTarget", "Kiosk1Node", N, orderTargetType=place.DEFAULT, paymentType=place.HERE_,
                              spawnPoint=place.SPAWN, despawnPoint=place.DESPAWN, forcedDespawnPoint=place.FORCE_DESPAWN,
                              queueDestination=True,
                              queueTargets=[place.ref("OrderTargets/Kiosk_1_Place/Kiosk_1", "TM_OrderTarget"),
                                            place.ref("OrderTargets/Kiosk_2_Place/Kiosk_2", "TM_OrderTarget")]),
        ]),
    ])


def makers():
    return [
        place.maker("FishStall", (-3.3, -2.3, -2.3), "fish_stall.png", "StallNode", "fish", place.FOOD, "fish.png",
                    (3.2, 2.8)),
        place.maker("TeaUrn", (0.4, -1.2, -1.2), "tea_urn.png", "StallEndNode", "tea", place.DRINK, "tea.png", (1.4, 2.0)),
    ]


SMOKER_AT = "RopeNode"  # on the back line past the urn, where the festival's rope reel stands on day 5_3


def smoker():
    # The cooker of day 5_2: Mia hangs a herring in the smokehouse barrel, takes it out smoked,
    # and it chars when left too long. Its times are the balance's harbour times; it has a dial.
    # Shown by 5_2's script only (the rope reel takes its place on the festival's eve). Its tap
    # area is narrower than its picture, clear of the moored boat's.
    x, y = place.NODES[SMOKER_AT]
    door = (0.0, 0.62, -0.01)
    return place.obj("Smoker", (x, y + 0.3, y + 0.3), [
        place.renderer("smoker.png"), place.tap_area((0.9, 1.6)),
        place.path_target("OperativeTarget", SMOKER_AT, N, operativeRole=0),
        {"type": "ItemCooker", "useTimerDisplay": True,
         "items": [place.ref("Smoker/" + shown, "Item") for shown in ("herring_raw", "herring", "herring_burned")],
         "cookerRecipes": [{"output": place.ref("Smoker/herring", "Item"), "raw": place.ref("Smoker/herring_raw", "Item"),
                            "stages": [place.ref("Smoker/herring_raw", "Item")],
                            "burned": place.ref("Smoker/herring_burned", "Item")}]},
        {"type": "SimpleTogglable", "initState": False},
    ], [
        place.obj("Dial", (0.0, 1.95, -0.02), [place.renderer("cooker_dial.png", 0, (0.5, 0.5))],
                  [place.obj("Arrow", (0, 0, -0.01), [place.renderer("cooker_arrow.png", 0, (0.5, 0.5))])]),
        # One look shows at a time: the cooker switches their renderers.
        place.item("herring", place.FOOD, "herring.png", door, shown=True, maker="Smoker"),
        place.item("herring_raw", place.VIRTUAL, "herring_raw.png", door, shown=True),
        place.item("herring_burned", place.VIRTUAL, "herring_burned.png", door, shown=True),
    ])


def east_of_pier(front):
    """The front line goes on east of the pier through every day's places, west to east: each
    day shows only its own, but they share the one walking graph."""
    chain = ["PierNode"] + sorted(front, key=lambda node: place.NODES[node][0])
    return [(a, E, b) for a, b in zip(chain, chain[1:])]


def layer():
    # Before the graph: these add their nodes to it.
    days = [*harbour_items.layer(), *harbour_targets.layer(place), *harbour_pitch.layer()]
    place.LINKS.extend(link for link in east_of_pier(harbour_items.FRONT + harbour_targets.FRONT) if link not in place.LINKS)
    spawn = place.obj("WorkerPlaces", (0, 0, 0), children=[
        place.obj("Spawn_mia", place.at("StallNode"), [{"type": "SpawnPoint", "spawn": place.node_ref("StallNode")}])])
    return [
        *days,
        *backdrop(), place.path_graph(), story_targets(), place.obj("StoryGrid", (0, -8.4, 0), [{"type": "StoryGrid"}]),
        customer_places(), order_targets(), *makers(), smoker(), spawn, place.camera_config(),
        place.obj("Customers", (0, 0, 0)), place.obj("Operatives", (0, 0, 0)),
        place.obj("GameplayCore", (0, 0, 0), [{"type": "TM_GameplayCore"}, {"type": "BubbleSpeaker"}]),
        place.obj("LocationConnector", (0, 0, 0), [{"type": "TM_LocationConnector", "customerGlobalSpawnPoint": place.SPAWN,
                                                    "customerGlobalDespawnPoint": place.DESPAWN,
                                                    "customerGlobalForceDespawnPoint": place.FORCE_DESPAWN}]),
        *harbour_people.objects(),
    ]


def scene():
    use_harbour()
    objects = layer()
    place.check_graph(place.target_nodes(objects))
    left_out = set()
    objects = place.loadable(objects, place.registered_components(), left_out)
    if left_out:
        print("not registered yet, left out: " + ", ".join(sorted(left_out)))
    # Not a togglable itself: the scenes manager wraps the loaded scene in one of its name.
    root = place.obj(ROOT, (0, 0, 0), [{"type": "SpriteRenderer", "size": [24, 17.2], "color": "#3C8CCBFF", "sortingOrder": -5}],
                     objects)
    return {"objects": [root, tm_ingame_menu()]}


# Each level's own objects: the crates of the day's catch, piled higher as the festival nears
# (on the second day clear of the pier's boat, lodge and chapel, on the third past the tent cart).
LEVEL_CRATES = {"5_1": [(6.9, -1.3)], "5_2": [(1.8, -4.8), (2.7, -4.8)], "5_3": [(9.2, -1.3), (10.2, -1.3), (9.7, -0.3)]}


def level_template(level_id):
    return {"name": level_id, "children": [
        place.obj("Crates_%d" % i, (x, y, y), [place.renderer("crates.png")]) for i, (x, y) in enumerate(LEVEL_CRATES[level_id])]}


def main(argv):
    data, check = json_splice.arguments(argv)
    files = [(os.path.join(data, "scenes", ROOT + ".json"), scene())]
    files += [(os.path.join(data, "templates", level + ".json"), level_template(level)) for level in LEVEL_CRATES]
    files += [(os.path.join(data, "templates", name + ".json"), tent) for name, tent in harbour_pitch.templates().items()]
    return json_splice.finish([path for path, value in files if json_splice.write(path, value, check)], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
