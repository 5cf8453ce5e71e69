#!/usr/bin/env python3
"""Writes the café's time-management layer into its location scene, data/scenes/1_cafe.json.

Objects are upserted by name under the scene's root "1_cafe" (replaced where they stand, added
at the end otherwise); every other object of the file is left as it is, and running the script
twice changes nothing. It owns:
- the walking graph (PathGraph) and the story's path targets (PathTargets: door, counter, bar,
  table, which the intro walks to), since the time-management places hang on the same nodes;
- the furniture the levels use: the coffee machine, both tables and their chairs (seats), and
  the new cake stand, oven and juice fridge with the items they make, and the crate of bottles
  that restocks the fridge;
- the customers' places: the spawn, despawn and forced-despawn spots at the door (also tagged
  "Spawn", "Despawn", "ForceDespawn"), the counter spots with their queues, the tables, the
  checkout register, and the empty "Customers" and "Operatives" parents;
- the worker's spawn place "Spawn_mia", the critters "Mouse_Window" and "Mouse_Plant", the
  location connector, and the gameplay core with the "All Clean" label's speaker;
- the minigames the levels play ("Minigames", each from its kind's template with its coin
  reward), the order item that launches one ("OrderMinigames"), and the stations that launch
  one when Mia works there ("CoffeeMachineLauncher", "OvenLauncher");
- the go-to minigame "Minigame_GoTo" over the bar, with its three places and their buttons (the
  coffee machine's opens the pump), and 1_2's "Minigame_GoToErrand" of the kind outside the
  mechanic, with two;
- the café's camera configuration "CameraConfig": its own in-game views, framed for the HUD
  at the bottom;
- the room's sides "RoomSides": the wall, the floor and the wallpaper's colour on past both
  edges of the room's pictures, for the screens wider than the widest in-game view.
Names of order targets, items and critters are the ones the gameplay document's sheets use.

Components and fields are written only when the game's code registers them (the
registrations under src/ are read): what the code does not register yet is left out and named on
the console, and the next run after it lands writes it.

Before writing, the graph is checked the way the game builds its guide trees (shortest paths
spread from each target's node over the links into each node): every target must be reachable
from every node.
--check exits 1 when the scene would change.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

SOURCES = os.path.join(HERE, "..", "..", "src")
ROOT = "1_cafe"
N, E, S, W = 0, 1, 2, 3
OPPOSITE = {N: S, E: W, S: N, W: E}

# Item kinds and order-target settings as the model numbers them.
FOOD, DRINK, VIRTUAL, MINIGAME = 1, 2, -1, 4
TABLE, DEFAULT = 1, 0
AT_DESK, HERE_ = 0, 1


def ref(path, component=None):
    out = {"ref": ROOT + "/" + path}
    if component:
        out["component"] = component
    return out


def node_ref(name):
    return ref("PathGraph/" + name, "Node")


def sprite(texture, pivot=(0.5, 0.0), ppu=60):
    return {"texture": "art/cafe/" + texture, "pixelsPerUnit": ppu, "pivot": list(pivot)}


def renderer(texture, order=0, pivot=(0.5, 0.0), flip=False):
    c = {"type": "SpriteRenderer", "sprite": sprite(texture, pivot), "sortingOrder": order}
    if flip:
        c["flipX"] = True
    return c


def obj(name, position, components=(), children=(), tag=None):
    o = {"name": name, "transform": {"position": list(position)}}
    if tag:
        o["tag"] = tag
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


# --- The walking graph ----------------------------------------------------------------------
# Customers walk the front line (y -3.3) from the door to the counter spots, the tables and the
# queues in front of them; the worker walks the bar behind the counter (y -1.5). Depth follows
# height.

NODES = {
    "DoorNode": (-8.2, -1.6), "EntryNode": (-7.4, -3.3), "Counter1Node": (-5.1, -3.3), "CounterNode": (-2.6, -3.3),
    "Counter2Node": (-1.6, -3.3), "GapNode": (0.4, -3.3), "AisleNode": (2.0, -3.3), "TableNode": (4.0, -3.3),
    "Table1RightNode": (6.4, -3.3), "Queue1Node": (-5.1, -4.4), "Queue2Node": (-1.6, -4.55),
    "Table2Node": (2.0, -2.45), "Table2RightNode": (3.5, -2.45),
    "TableQueueNode": (2.0, -4.4), "TableQueueFriendNode": (3.0, -4.4),
    "OvenNode": (-6.3, -1.5), "RegisterNode": (-5.1, -1.5), "CoffeeNode": (-3.3, -1.5), "BarNode": (-1.6, -1.5),
    "BarEndNode": (0.4, -1.5), "FridgeNode": (2.1, -1.5), "CrateNode": (5.9, -1.5),
}

# (from, direction, to): linked both ways.
LINKS = [
    ("DoorNode", E, "EntryNode"), ("EntryNode", E, "Counter1Node"), ("Counter1Node", E, "CounterNode"),
    ("CounterNode", E, "Counter2Node"), ("Counter2Node", E, "GapNode"), ("GapNode", E, "AisleNode"),
    ("AisleNode", E, "TableNode"), ("TableNode", E, "Table1RightNode"),
    ("Counter1Node", S, "Queue1Node"), ("Counter2Node", S, "Queue2Node"),
    ("AisleNode", N, "Table2Node"), ("Table2Node", E, "Table2RightNode"),
    ("AisleNode", S, "TableQueueNode"), ("TableQueueNode", E, "TableQueueFriendNode"),
    ("OvenNode", E, "RegisterNode"), ("RegisterNode", E, "CoffeeNode"), ("CoffeeNode", E, "BarNode"),
    ("BarNode", E, "BarEndNode"), ("BarEndNode", E, "FridgeNode"), ("FridgeNode", E, "CrateNode"),
    ("BarEndNode", S, "GapNode"),
]


def neighbours():
    table = {name: [None] * 4 for name in NODES}
    for a, d, b in LINKS:
        for x, dx, y in ((a, d, b), (b, OPPOSITE[d], a)):
            if table[x][dx] not in (None, y):
                raise SystemExit(f"{x} has two neighbours to the {'NESW'[dx]}")
            table[x][dx] = y
    return table


def path_graph():
    table = neighbours()
    children = []
    for name, (x, y) in NODES.items():
        links = [node_ref(n) if n else None for n in table[name]]
        children.append(obj(name, (x, y, y), [{"type": "Node", "_neighbours": links}]))
    return obj("PathGraph", (0, 0, 0), [{"type": "NodeGraph"}], children)


def distance(a, b):
    (ax, ay), (bx, by) = NODES[a], NODES[b]
    return abs(ax - bx) + abs(ay - by)


def guide_tree(destination, table):
    """The distances the game's guide tree gives towards destination: shortest paths over the
    links that lead into each node."""
    incoming = {n: [] for n in NODES}
    for n in NODES:
        for d in range(4):
            if table[n][d]:
                incoming[table[n][d]].append(n)
    tree = {destination: 0.0}
    frontier = [destination]
    while frontier:
        frontier.sort(key=tree.get)
        to = frontier.pop(0)
        for frm in incoming[to]:
            d = tree[to] + distance(frm, to)
            if frm not in tree or d < tree[frm]:
                tree[frm] = d
                frontier.append(frm)
    return tree


def check_graph(target_nodes):
    table = neighbours()
    problems = []
    for destination in sorted(set(target_nodes)):
        tree = guide_tree(destination, table)
        missing = [n for n in NODES if n not in tree]
        if missing:
            problems.append(f"{destination} cannot be reached from {', '.join(missing)}")
    if problems:
        raise SystemExit("walking graph:\n  " + "\n  ".join(problems))


# --- Places ---------------------------------------------------------------------------------

def path_target(kind, node, direction=S, **fields):
    c = {"type": kind, "node": node_ref(node), "workDirection": direction}
    c.update(fields)
    return c


def story_targets():
    # The intro's places, as the intro walks them.
    return obj("PathTargets", (0, 0, 0), children=[
        obj("door", (-8.2, -1.6, -1.6), [path_target("ROOT_PathTarget", "DoorNode", E)]),
        obj("table", (4.0, -3.3, -3.3), [path_target("ROOT_PathTarget", "TableNode", E, seat=ref("TableChair", "Chair"))]),
        obj("counter", (-2.6, -3.3, -3.3), [path_target("ROOT_PathTarget", "CounterNode", N)]),
        obj("bar", (-1.6, -1.5, -1.5), [path_target("ROOT_PathTarget", "BarNode", S)]),
    ])


def at(node):
    x, y = NODES[node]
    return (x, y, y)


SPAWN = ref("CustomerPlaces/CustomerSpawn", "CustomerTarget")
DESPAWN = ref("CustomerPlaces/CustomerDespawn", "CustomerTarget")
FORCE_DESPAWN = ref("CustomerPlaces/CustomerForceDespawn", "CustomerTarget")


def customer_places():
    # Guests come in and leave by the door; a companion waits a step behind at the entry.
    return obj("CustomerPlaces", (0, 0, 0), children=[
        obj("CustomerSpawn", at("DoorNode"), [path_target("CustomerTarget", "DoorNode", E),
                                              path_target("FollowerTarget", "EntryNode", E)], tag="Spawn"),
        obj("CustomerDespawn", at("DoorNode"), [path_target("CustomerTarget", "DoorNode", W)], tag="Despawn"),
        obj("CustomerForceDespawn", at("DoorNode"), [path_target("CustomerTarget", "DoorNode", W)], tag="ForceDespawn"),
    ])


def order_target(kind, node, target_type, payment, queue=(), **fields):
    """queue: the paths (below OrderTargets) of the spots directly behind this target."""
    c = path_target(kind, node, N, orderTargetType=target_type, paymentType=payment, spawnPoint=SPAWN, despawnPoint=DESPAWN,
                    forcedDespawnPoint=FORCE_DESPAWN, queueTargets=[ref("OrderTargets/" + q, "QueueTarget") for q in queue])
    c.update(fields)
    return c


def queue_spot(name, node):
    # A waiting spot in front of a counter spot, marked on the floor.
    x, y = NODES[node]
    return obj(name, (x, y, y), [path_target("QueueTarget", node, N), renderer("queue_mark.png", -3, (0.5, 0.5))])


def counter_spot(name, node, serve_node, queue, queue_node):
    # The holder is what the OrderTargets sheet switches off when it leaves a level's cell blank.
    place = name + "_Place"
    return obj(place, (0, 0, 0), children=[
        # A tap on the guest's spot sends the worker to serve there.
        obj(name, at(node), [order_target("TM_OrderTarget", node, DEFAULT, HERE_, [place + "/" + queue], queueDestination=True),
                             path_target("TM_ServicePoint", serve_node, S), tap_area((1.4, 2.2))]),
        queue_spot(queue, queue_node),
    ])


def table_queue():
    # Room for a table's group of two: the guest's spot and the companion's beside it.
    spot = queue_spot("TableQueue", "TableQueueNode")
    spot["components"].append(path_target("FollowerTarget", "TableQueueFriendNode", N))
    return spot


def table_spot(name, node, companion_node, serve_node, chairs, area, queue=()):
    # A table for two: the guest sits on the first chair, the companion's follower spot leads to
    # the second; tables get dirty after use and are cleaned by the worker. A tap on the table
    # and its chairs sends the worker to serve or clean there; area is (x from, x to, y to) in
    # the room, from the node's height up, and the two tables' areas do not overlap.
    x0, x1, y1 = area
    x, y = NODES[node]
    tap = {"type": "BoxCollider2D", "size": [round(x1 - x0, 3), round(y1 - y, 3)],
           "offset": [round((x0 + x1) / 2 - x, 3), round((y1 - y) / 2, 3)]}
    return obj(name + "_Place", (0, 0, 0), children=[
        obj(name, at(node), [order_target("OrderTargetTable", node, TABLE, AT_DESK, queue, cleanable=True,
                                          queueDestination=bool(queue), chairs=[ref(chair, "Chair") for chair in chairs]),
                             path_target("FollowerTarget", companion_node, N),
                             path_target("TM_ServicePoint", serve_node, N), tap]),
    ])


def order_targets():
    # The counter spots double as the register's checkout lines (category CASH); the register's
    # own order target heads that queue, so table guests pay at a free counter spot.
    return obj("OrderTargets", (0, 0, 0), children=[
        counter_spot("Counter_1", "Counter1Node", "RegisterNode", "Queue_1", "Queue1Node"),
        counter_spot("Counter_2", "Counter2Node", "BarNode", "Queue_2", "Queue2Node"),
        # Both tables share one waiting spot: a group that comes while both are taken waits
        # there to be seated. Without it the only place to clear for the newcomer was a table,
        # and the guest seated there was sent away mid-order.
        table_queue(),
        table_spot("Table_1", "TableNode", "Table1RightNode", "TableNode", ["TableChair", "TableChairRight"], (3.8, 7.0, -2.3),
                   ["TableQueue"]),
        table_spot("Table_2", "Table2Node", "Table2RightNode", "Table2Node", ["BackTableChairLeft", "BackTableChairRight"],
                   (0.9, 3.7, -1.35), ["TableQueue"]),
        # A tap on the register sends the worker to take the waiting guests' money.
        obj("CheckoutRegister", at("RegisterNode"), [
            path_target("CheckoutRegister", "RegisterNode", S), tap_area((1.2, 1.6)),
            path_target("TM_OrderTarget", "Counter1Node", N, orderTargetType=DEFAULT, paymentType=HERE_,
                        spawnPoint=SPAWN, despawnPoint=DESPAWN, forcedDespawnPoint=FORCE_DESPAWN, queueDestination=True,
                        queueTargets=[ref("OrderTargets/Counter_1_Place/Counter_1", "TM_OrderTarget"),
                                      ref("OrderTargets/Counter_2_Place/Counter_2", "TM_OrderTarget")]),
        ]),
    ])


# --- Makers, items, stock ---------------------------------------------------------------------

def item(name, kind, picture, position=(0, 0, 0), shown=False, maker=False):
    """An item the worker carries; shown only where the scene itself must show it (the oven's
    stages), since the makers' own pictures show what they hold."""
    comps = [{"type": "Item", "itemType": kind, "inventorySprite": sprite(picture, (0.5, 0.5))}]
    if shown:
        comps.append(renderer(picture, 0, (0.5, 0.5)))
    if maker:
        comps.append({"type": "ItemMaker", "recipes": [{"output": ref(maker + "/" + name, "Item")}]})
    return obj(name, position, comps)


def tap_area(size):
    """A tap reaches a worker place through a collider over its picture (bottom-centre pivot)."""
    w, h = size
    return {"type": "BoxCollider2D", "size": [w, h], "offset": [0, round(h / 2, 3)]}


def maker(name, position, picture, node, output, kind, output_picture, size, extra=()):
    return obj(name, position, [
        renderer(picture),
        tap_area(size),
        path_target("OperativeTarget", node, N, operativeRole=0),
        {"type": "ItemMaker", "recipes": [{"output": ref(name + "/" + output, "Item")}]},
        *extra,
    ], [item(output, kind, output_picture)])


def coffee_machine():
    # The room's machine, now a maker: a tap sends the worker to pour a coffee.
    return maker("CoffeeMachine", (-3.3, -0.6, -2.31), "coffee_machine.png", "CoffeeNode", "coffee", DRINK, "cup.png",
                 (1.8, 1.5))


def cake_stand():
    # The pastry cabinet by the wall, right of the counter, clear of the barista's place at the bar.
    return maker("CakeStand", (0.5, -1.2, -1.2), "cake_stand.png", "BarEndNode", "cake", FOOD, "cake_slice.png",
                 (1.4, 2.3))


def juice_fridge():
    # The stock of level 1_3: the script sets and tops up its bottles, and the crate on the
    # counter refills it. The fridge's own item is what the crate's recipe makes: a bottle
    # put back on its shelves.
    return maker("JuiceFridge", (2.1, -1.2, -1.2), "fridge.png", "FridgeNode", "juice", DRINK, "juice.png",
                 (1.6, 2.6), [{"type": "TM_Stocker", "initialCount": 4, "maxCount": 6,
                               "restockers": [ref("JuiceCrate", "ItemMaker")]},
                              {"type": "Item", "itemType": VIRTUAL, "inventorySprite": sprite("juice.png", (0.5, 0.5))}])


def juice_crate():
    # The restock station: a crate of bottles against the wall between the mouse holes, behind
    # the front table. A tap sends the worker along the wall to it, and the bottles fly into
    # the fridge; the worker carries the crate's bottle meanwhile, as her tray shows.
    return obj("JuiceCrate", (5.9, -1.3, -1.3), [
        renderer("juice_crate.png"),
        tap_area((1.2, 1.0)),
        path_target("OperativeTarget", "CrateNode", N, operativeRole=0),
        {"type": "Item", "itemType": VIRTUAL, "inventorySprite": sprite("juice.png", (0.5, 0.5))},
        {"type": "ItemMaker", "recipes": [{"output": ref("JuiceFridge", "Item")}]},
    ])


def oven():
    # The cooker of level 1_2: raw dough rises into a muffin, which burns when left too long;
    # its times are the balance's "timer" times of the café, as it has a dial.
    # The muffin carries its own maker, which hands it to the worker once baked.
    door = (0.0, 0.68, -0.01)
    return obj("Oven", (-6.3, -0.2, -1.2), [
        renderer("oven.png"),
        tap_area((1.8, 1.6)),
        path_target("OperativeTarget", "OvenNode", N, operativeRole=0),
        {"type": "ItemCooker", "useTimerDisplay": True,
         "items": [ref("Oven/" + shown, "Item") for shown in ("muffin_raw", "muffin", "muffin_burned")],
         "cookerRecipes": [{"output": ref("Oven/muffin", "Item"), "raw": ref("Oven/muffin_raw", "Item"),
                            "stages": [ref("Oven/muffin_raw", "Item")], "burned": ref("Oven/muffin_burned", "Item")}]},
    ], [
        # The dial comes first: its arrow turns once round green, yellow and red while baking.
        obj("Dial", (0.0, 2.05, -0.02), [renderer("cooker_dial.png", 0, (0.5, 0.5))],
            [obj("Arrow", (0, 0, -0.01), [renderer("cooker_arrow.png", 0, (0.5, 0.5))])]),
        # One look shows at a time: the cooker switches their renderers and hides all three
        # when the scene starts, so the objects themselves stay active.
        item("muffin", FOOD, "muffin.png", door, shown=True, maker="Oven"),
        item("muffin_raw", VIRTUAL, "muffin_raw.png", door, shown=True),
        item("muffin_burned", VIRTUAL, "muffin_burned.png", door, shown=True),
    ])


# --- Minigames ------------------------------------------------------------------------------
# Each kind the levels play, made from its template, stands in a row of its own far right of
# the room, out of every view: the minigame popup's camera moves to the one that runs. The
# registry hides them when a level starts. Each carries its coin reward, which a launcher
# (an order item or a station) hands to the run.

MINIGAMES = ["Minigame_Trace", "Minigame_ClickButton", "Minigame_CorrectColorOrder", "Minigame_ButtonSequence",
             "Minigame_QTE", "Minigame_STRUGGLE", "Minigame_Slide", "Minigame_Gears", "Minigame_Aim", "Minigame_Slider",
             "Minigame_Search", "Minigame_SearchDifferences", "Minigame_Choose", "Minigame_SortItems",
             "Minigame_BuildPath", "Minigame_RotatePuzzle", "Minigame_DragAndDrop", "Minigame_PUMP"]
MINIGAMES_AT = (100.0, 0.0)
MINIGAME_SPACING = 20.0
# The popup's opening, 1024 x 768 at the popup camera's 100 pixels a unit: a backdrop behind
# each minigame fills it, so no minigame shows the empty world around its own pieces.
BACKDROP = {"type": "SpriteRenderer", "size": [10.24, 7.68], "color": "#F6EBD4FF", "sortingOrder": -20}


def minigames():
    x, y = MINIGAMES_AT
    return obj("Minigames", (0, 0, 0), children=[
        {"template": name, "name": name, "transform": {"position": [x + MINIGAME_SPACING * i, y, 0]},
         "components": [{"type": "ROOT_CoinReward"}],
         "children": [obj("Backdrop", (0, 0, 0.5), [dict(BACKDROP)])]}
        for i, name in enumerate(MINIGAMES)] + in_room_minigames())


# The hack-and-slash fight is no popup: it is played in the café itself with the worker as
# its operative. Its first room is the room behind the counter, on the worker's line, so the
# fight starts where the gameplay camera already looks and the café's floor is that room's;
# the second lies past the plant, where the camera follows her. The camera and the worker
# come back when it ends.
FIGHT_LINE_Y = -1.5


def in_room_minigames():
    return [{"template": "Minigame_HackNSlash", "name": "Minigame_HackNSlash",
             "transform": {"position": [0.0, FIGHT_LINE_Y, 0]},
             "components": [{"type": "ROOT_CoinReward"}],
             "overrides": [{"path": "Room1/Floor", "type": "SpriteRenderer", "enabled": False}]}]


def order_minigame(name, minigame, picture):
    """An order item of the Minigame kind: serving it to the guest who ordered it runs the
    minigame with its reward, and the order is served when the run is won."""
    return obj(name, (0, 0, 0), [
        {"type": "Item", "itemType": MINIGAME, "inventorySprite": {"texture": picture, "pixelsPerUnit": 400,
                                                                    "pivot": [0.5, 0.5]}},
        {"type": "MinigameLauncher", "singleMinigame": ref("Minigames/" + minigame, "ROOT_Minigame"),
         "reward": ref("Minigames/" + minigame, "ROOT_CoinReward")},
    ])


def order_random_minigame(name, minigames, picture):
    """An order item whose launcher draws one of several minigames for each run, with the
    item's own coin reward: the reward reads the drawn kind's star times at every draw."""
    return obj(name, (0, 0, 0), [
        {"type": "Item", "itemType": MINIGAME, "inventorySprite": {"texture": picture, "pixelsPerUnit": 400,
                                                                    "pivot": [0.5, 0.5]}},
        {"type": "ROOT_CoinReward"},
        {"type": "MinigameLauncher", "useMultipleMinigames": True,
         "minigames": [ref("Minigames/" + minigame, "ROOT_Minigame") for minigame in minigames],
         "reward": ref("OrderMinigames/" + name, "ROOT_CoinReward")},
    ])


def order_minigames():
    return obj("OrderMinigames", (0, 0, 0), children=[
        order_minigame("tracing", "Minigame_Trace", "Art/MinigamePreviews/MinigameTrace.png"),
    ])


# --- Minigame stations ---------------------------------------------------------------------------
# A sign over a station's own furniture: a tap sends Mia there, the day pauses and the sign's
# minigame plays with the station's coin reward. Each is hidden until its level's script
# switches it on (TOGGLE), so a station plays only in the level it belongs to.

def launcher_station(name, position, node, picture, ppu, size, launcher, own_reward=False):
    components = [
        {"type": "SpriteRenderer", "sprite": {"texture": picture, "pixelsPerUnit": ppu, "pivot": [0.5, 0.0]},
         "sortingOrder": 2},
        tap_area(size),
        path_target("OperativeTarget", node, N, operativeRole=0),
        {"type": "SimpleTogglable", "initState": False},
    ]
    if own_reward:
        components.append({"type": "ROOT_CoinReward"})
    components.append(dict({"type": "MinigameLauncher"}, **launcher))
    return obj(name, position, components)


def coffee_machine_launcher():
    # 1_1's latte art beside the coffee machine, clear of its tap area and of its hint pointer.
    return launcher_station("CoffeeMachineLauncher", (-2.2, 1.0, -2.32), "CoffeeNode",
                            "Art/MinigamePreviews/MinigameDragAndDrop.png", 320, (0.8, 0.6),
                            {"singleMinigame": ref("Minigames/Minigame_DragAndDrop", "ROOT_Minigame"),
                             "reward": ref("Minigames/Minigame_DragAndDrop", "ROOT_CoinReward")})


OVEN_MINIGAMES = ["Minigame_SortItems", "Minigame_BuildPath", "Minigame_RotatePuzzle"]


def oven_launcher():
    # 1_2's cooker draws one of its three minigames at each run; its own reward reads the
    # drawn kind's star times at every draw.
    return launcher_station("OvenLauncher", (-5.5, 1.6, -1.21), "OvenNode",
                            "Art/MinigamePreviews/MinigameBuildPath.png", 600, (0.72, 0.5),
                            {"useMultipleMinigames": True,
                             "minigames": [ref("Minigames/" + m, "ROOT_Minigame") for m in OVEN_MINIGAMES],
                             "reward": ref("OvenLauncher", "ROOT_CoinReward")}, own_reward=True)


# --- The go-to minigame ------------------------------------------------------------------------
# Played on the café floor itself: it stands over the bar behind the counter, so the popup's
# camera, which moves to it, shows the room there, with a send button over each of its three
# places. Its places are work places of their own (no job on them), hidden with the minigame
# between runs, so no tap or hint of the day reaches them.

GOTO_AT = (-1.6, -1.2)
GOTO_PLACES = [("Register", "RegisterNode"), ("Coffee", "CoffeeNode"), ("Fridge", "FridgeNode")]
# At the coffee machine Mia primes its pump before she goes on: the pump plays in the popup,
# and the go-to has the popup back for the places still open.
GOTO_FURTHER = {"Coffee": "Minigame_PUMP"}
# 1_2's errand, the go-to kind outside the mechanic: the oven and the bar, at the room's left.
GLOBAL_GOTO_AT = (-4.0, -1.2)
GLOBAL_GOTO_PLACES = [("Oven", "OvenNode"), ("Bar", "BarNode")]
GOTO_BUTTON_RISE = 2.4
MINIGAME_LAYER = 9


def goto_minigame(path="Minigame_GoTo", kind="TM_MinigameGoTo", at=GOTO_AT, places=GOTO_PLACES, further=GOTO_FURTHER):
    gx, gy = at
    children, targets = [], []
    for name, node in places:
        x, y = NODES[node]
        children.append(obj(name + "Place", (round(x - gx, 3), round(y - gy, 3), 0),
                            [path_target("OperativeTarget", node, N, operativeRole=0)]))
        button = obj(name + "Button", (round(x - gx, 3), round(y + GOTO_BUTTON_RISE - gy, 3), -5.0), [
            {"type": "SpriteRenderer", "size": [0.8, 0.8], "color": "#6FBF5AFF", "sortingOrder": 40},
            {"type": "BoxCollider2D", "size": [0.8, 0.8]}, {"type": "ClickCallback"}, {"type": "MinigameElementButton"}])
        button["layer"] = MINIGAME_LAYER
        children.append(button)
        target = {"button": ref(path + "/" + name + "Button", "MinigameElementButton"),
                  "operativeTarget": ref(path + "/" + name + "Place", "OperativeTarget"), "onReachDelay": 1.0}
        if name in further:
            target["minigamePopup"] = ref("Minigames/" + further[name], "ROOT_Minigame")
        targets.append(target)
    return obj(path, (gx, gy, 0), [
        {"type": kind, "finishDelay": 1.0, "targets": targets,
         "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/" + kind + ".png",
                                   "TutorialTextId": "minigame_hint_go_to"}},
        {"type": "ROOT_CoinReward"},
    ], children)


def global_goto_minigame():
    return goto_minigame("Minigame_GoToErrand", "MinigameGoTo", GLOBAL_GOTO_AT, GLOBAL_GOTO_PLACES, {})


# --- Worker, critters, parents ----------------------------------------------------------------

def worker_places():
    return obj("WorkerPlaces", (0, 0, 0), children=[
        obj("Spawn_mia", at("CoffeeNode"), [{"type": "SpawnPoint", "spawn": node_ref("CoffeeNode")}]),
    ])


def critter(name, position):
    # The picture peeps out of its hole; the box is the tap area, on only while it is out.
    return obj(name, position, [
        {"type": "Critter", "showHole": True, "critter": ref("Critters/" + name + "/Picture"),
         "hole": ref("Critters/" + name + "/Hole")},
        {"type": "BoxCollider2D", "size": [0.9, 0.7], "offset": [0, 0.35]},
    ], [
        obj("Hole", (0, 0, 0.01), [renderer("mouse_hole.png")]),
        dict(obj("Picture", (0, 0.02, 0), [renderer("mouse.png")]), active=False),  # out only while shown
    ])


def critters():
    # A holder of their own: a critter switches its parent off when another mechanic plays here.
    return obj("Critters", (0, 0, 0), children=[
        critter("Mouse_Window", (4.3, -1.25, -1.19)),
        critter("Mouse_Plant", (7.5, -1.25, -1.19)),
    ])


# --- Camera ---------------------------------------------------------------------------------
# The room is played across its whole width, door (x -9.3) to plant (x 9.1), and from the
# queues' floor marks (y -4.9) up to the menu board (y 3.7). A HUD down the left would cover
# the door and the oven, so the café keeps the HUD at the bottom on every screen up to 3:1,
# and each view lifts the floor just clear of it: the bar with the level label and the star
# bar over its top edge is 158 reference pixels high. Screens down to portrait 9:16 are
# in range, so the view is never stretched past its narrowest aspect and the HUD never grows.
# At 4:3 the view is as wide as the door's outer edge (x -9.3) and its top is the wall's
# (y 5.6), so nothing of the room is cut and no bare band shows above the strip's frames; the
# room's backdrop (the wallpaper's colour, all the cutscenes' wider views show above the
# wall) reaches below the floor too, where the taller view meets the HUD.

def aspect(x, y, size, position):
    return {"aspectX": x, "aspectY": y, "cameraSize": size, "cameraPosition": list(position)}


def camera_config():
    return obj("CameraConfig", (0, 0, 0), [{
        "type": "ROOT_LocationCameraConfig", "overrideGlobalGameplayAspect": True,
        "maxGameplayAspect": aspect(2960, 1440, 5.8, (0, -1.95)),
        "keyGameplayAspects": [aspect(16, 9, 5.6, (0, -1.75)), aspect(16, 10, 6.0, (0, -1.4)),
                               aspect(4, 3, 7.0, (0, -1.4))],
        "minGameplayAspect": aspect(9, 16, 16.9, (0, 0.3)),
        "hudOrientationBorderX": 3, "hudOrientationBorderY": 1,
    }])


# --- Hint points ------------------------------------------------------------------------------

def hint_points():
    # Where the hint pointer stands for a place: just above its picture, clear of the oven's
    # dial and of the guests' bubbles, in front of everything. Places without a point get the
    # pointer a little above their own position.
    points = [
        ("CoffeeMachine", "CoffeeMachine", (-3.3, 1.1)),
        ("CakeStand", "CakeStand", (0.5, 1.3)),
        ("JuiceFridge", "JuiceFridge", (2.1, 1.6)),
        ("JuiceCrate", "JuiceCrate", (5.9, 0.1)),
        ("Oven", "Oven", (-7.3, 1.0)),
        ("CheckoutRegister", "OrderTargets/CheckoutRegister", (-5.1, 0.1)),
        ("Table_1", "OrderTargets/Table_1_Place/Table_1", (5.2, -1.5)),
        ("Table_2", "OrderTargets/Table_2_Place/Table_2", (2.4, -0.8)),
    ]
    return obj("HintPoints", (0, 0, 0), children=[
        obj(name + "_HintPoint", (x, y, -5.0), [{"type": "HintPoint", "_targetSceneObject": ref(target)}])
        for name, target, (x, y) in points
    ])


# --- Furniture with seats ---------------------------------------------------------------------

def furniture():
    chair = lambda name, x, y, flip=False: obj(name, (x, y, y), [renderer("chair.png", flip=flip), {"type": "Chair"}])
    return [
        obj("Table", (5.2, -2.7, -2.7), [renderer("table.png")]),
        chair("TableChair", 4.0, -2.9),
        chair("TableChairRight", 6.4, -2.9, True),
        obj("BackTable", (2.4, -1.9, -1.9), [renderer("table.png")]),
        chair("BackTableChairLeft", 1.3, -2.0),
        chair("BackTableChairRight", 3.5, -2.0, True),
    ]


def floor_front():
    # The floor picture is 4.4 units deep, down to y -5.6; a 4:3 view reaches y -8.4, where a strip
    # of wallpaper showed between the floor and the HUD. A second row of the same tiles carries the
    # floor on (its four rows keep the checker's order).
    return obj("FloorFront", (0, -5.6, 0.1), [{"type": "SpriteRenderer", "sortingOrder": -4,
                                               "sprite": {"texture": "art/cafe/floor.png", "pixelsPerUnit": 30,
                                                          "pivot": [0.5, 1.0]}}])


def room_sides():
    # The room's pictures are 24 units wide, as wide as a 20:9 view at the widest in-game size
    # (5.8) is not: past 2960 x 1440 the view keeps that size and grows sideways, and bare bands
    # showed at both edges. The wall, the floor's two rows and the wallpaper's colour go on at
    # each side (the pictures repeat whole, so the checker and the panels run on).
    def row(name, texture, y, pivot):
        return [obj(name + side, (x, y, 0.1 if texture == "floor.png" else 0.2), [{
            "type": "SpriteRenderer", "sortingOrder": -4,
            "sprite": {"texture": "art/cafe/" + texture, "pixelsPerUnit": 30, "pivot": [0.5, pivot]}}])
            for side, x in (("Left", -24), ("Right", 24))]
    backdrop = [obj("BackdropSide" + side, (x, 0, 0.3), [{"type": "SpriteRenderer", "size": [24, 17.2],
                                                            "color": "#F4D2B0FF", "sortingOrder": -5}])
                for side, x in (("Left", -24), ("Right", 24))]
    return obj("RoomSides", (0, 0, 0), children=[
        *backdrop, *row("WallSide", "wall.png", -1.4, 0.0), *row("FloorSide", "floor.png", -1.2, 1.0),
        *row("FloorFrontSide", "floor.png", -5.6, 1.0),
    ])


def layer():
    return [
        floor_front(), room_sides(), coffee_machine(), *furniture(), path_graph(), story_targets(),
        customer_places(), order_targets(), cake_stand(), oven(), juice_fridge(), juice_crate(), worker_places(), critters(),
        hint_points(), camera_config(), minigames(), order_minigames(), coffee_machine_launcher(), oven_launcher(),
        goto_minigame(), global_goto_minigame(),
        obj("Customers", (0, 0, 0)), obj("Operatives", (0, 0, 0)),
        # The level's main gameplay (score, stars, bonuses); its own speaker is where labels fall
        # back to, the "All Clean" label shows over the room's middle.
        obj("GameplayCore", (0, 0, 0), [{"type": "TM_GameplayCore"}, {"type": "BubbleSpeaker"}]),
        obj("AllCleanBonusSpeaker", (0.4, 0.6, 0), [{"type": "BubbleSpeaker"}]),
        # Hands the level manager the three customer spots when the café is the level's location.
        obj("LocationConnector", (0, 0, 0), [{"type": "TM_LocationConnector", "customerGlobalSpawnPoint": SPAWN,
                                              "customerGlobalDespawnPoint": DESPAWN,
                                              "customerGlobalForceDespawnPoint": FORCE_DESPAWN}]),
    ]


# --- What the code can load ----------------------------------------------------------------

def registered_components():
    """Registered component name -> its scene field names (its bases' included), read from the
    component registrations in src/ (r.Register<Class>("Name").Base<Other>().Field("f", ...))."""
    own, base_of, name_of = {}, {}, {}
    for folder, _, files in os.walk(SOURCES):
        for file in files:
            if not file.endswith(".cpp"):
                continue
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                text = f.read()
            for chunk in text.split("Register<")[1:]:
                m = re.match(r"\s*([\w:]+)\s*>\s*\(\s*\"(\w+)\"", chunk)
                if not m:
                    continue
                cls, name = m.group(1).split("::")[-1], m.group(2)
                chain = chunk[m.end():].split("\n}")[0]
                name_of[cls] = name
                own[name] = set(re.findall(r"\.(?:Field|Property)\s*(?:<[^(]*>)?\s*\(\s*\"(\w+)\"", chain))
                b = re.search(r"^\s*\)?\s*(?:\.\w+[^.]*)*?\.Base<\s*([\w:]+)\s*>", chain[:400])
                if b:
                    base_of[name] = b.group(1).split("::")[-1]
    fields = {}
    for name in own:
        seen, at = set(own[name]), name
        while at in base_of and name_of.get(base_of[at]) and name_of[base_of[at]] != at:
            at = name_of[base_of[at]]
            seen |= own.get(at, set())
        fields[name] = seen
    return fields


def loadable(objects, registry, left_out):
    """The objects with every component and field the code cannot load yet taken out."""
    for o in objects:
        if "template" in o:
            # The template's own parts are the template's: only what this node adds is checked.
            o["components"] = [c for c in o.get("components", []) if c["type"] in registry or left_out.add(c["type"])]
            loadable(o.get("children", []), registry, left_out)
            continue
        kept = []
        for c in o.get("components", []):
            kind = c["type"]
            if kind not in registry:
                left_out.add(kind)
                continue
            for field in [k for k in c if k not in ("type", "enabled")]:
                if field not in registry[kind]:
                    left_out.add(kind + "." + field)
                    del c[field]
            kept.append(c)
        o["components"] = kept
        loadable(o.get("children", []), registry, left_out)
    return objects


def target_nodes(objects):
    found = []
    for o in objects:
        for c in o.get("components", []):
            if "node" in c:
                found.append(c["node"]["ref"].rsplit("/", 1)[1])
        found += target_nodes(o.get("children", []))
    return found


def main(argv):
    data, check = json_splice.arguments(argv)
    objects = layer()
    check_graph(target_nodes(objects))
    left_out = set()
    objects = loadable(objects, registered_components(), left_out)
    if left_out:
        print("not registered yet, left out: " + ", ".join(sorted(left_out)))

    def update(doc):
        for o in objects:
            doc.upsert_child(doc.object_at(ROOT), o)
        # The scenes manager wraps the loaded scene in a togglable of the scene's name; one on
        # the root as well would be a second togglable of that name.
        components = doc.object_at(ROOT).members["components"][1]
        doc.replace(components, [c for c in components.value if c.get("type") != "SimpleTogglable"])
    path = os.path.join(data, "scenes", "1_cafe.json")
    return json_splice.finish([path] if json_splice.update(path, update, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
