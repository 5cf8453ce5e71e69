"""The harbour's festival-eve goods, played on day 5_3: what the sailors ask for besides fish and
tea, the worker's places that make them, the gull over the crates, and the minigames the day
plays. Called from harbour.py's layer() after the scene is pointed at the harbour, and before
the walking graph is written: it adds its own nodes to that graph.

- a coil of rope from the rope reel (a plain carried item) and a tide chart from the chart rack
  (an item the sailor reads), the rack a stock the script sets and tops up;
- a festival lantern, a compound: Mia takes a paper frame at the frames' table and finishes it
  with a candle at the candle box;
- ice from the ice chest on the pier, which flies straight into the waiting sailor's order;
- the way to the festival, a service asked at the kiosk and given without carrying anything;
- a knot tied for the sailor, an order item that runs the tracing minigame;
- the net-mending sign over the rope reel, a station that runs the drag-and-drop minigame;
- the torn net at the pier's end, a progress point: Mia mends it over several visits, and its
  picture goes from torn to mended as she works (a stageable);
- the festival bunting over the quay, a stageable that flutters by itself;
- the mooring ring in front of the net, a simple service: a sailor waits there for Mia to make
  his boat fast, and the ring shows only while someone waits;
- the gull peeping over the crates, the day's critter.
Everything but the gull is hidden until 5_3's script switches it on, so the first two days
show none of it. The net and the bunting hang under holders of their own that the script shows:
the gameplay's start shows every stageable itself.
"""
import cafe as place

N, E, S, W = place.N, place.E, place.S, place.W
DEFAULT, VIRTUAL, AUTO_SERVE, SERVICE, TEXT = 0, -1, -2, -3, 3
AUTO_PAY = 2

# The worker's line goes on east of the tea urn; the ice chest stands at the pier's end.
NODES = {"RopeNode": (1.7, -1.5), "ChartNode": (2.9, -1.5), "FrameNode": (4.1, -1.5), "CandleNode": (5.3, -1.5),
         "IceNode": (4.6, -3.3), "NetNode": (6.4, -3.3), "MooringNode": (6.4, -4.4)}
LINKS = [("StallEndNode", E, "RopeNode"), ("RopeNode", E, "ChartNode"), ("ChartNode", E, "FrameNode"),
         ("FrameNode", E, "CandleNode"), ("NetNode", S, "MooringNode")]
# The front line's nodes: harbour.py strings them east of the pier with the other days' ones.
FRONT = ["IceNode", "NetNode"]

# Switched on by 5_3's script (TOGGLE), in this order.
SHOWN_ON_FESTIVAL_EVE = ["RopeReel", "ChartRack", "LanternFrames", "CandleBox", "IceChest", "NetLauncher", "TornNetPlace",
                         "FestivalBunting"]
MINIGAMES = ["Minigame_Trace", "Minigame_DragAndDrop"]


def hidden():
    return {"type": "SimpleTogglable", "initState": False}


def item(name, kind, picture):
    return place.obj(name, (0, 0, 0), [{"type": "Item", "itemType": kind,
                                         "inventorySprite": place.sprite(picture, (0.5, 0.5))}])


def maker(name, x, node, picture, size, recipes, children, extra=()):
    """A place on the back line whose recipes are (input path or None, output path), paths below
    the harbour's root."""
    made = [{"output": place.ref(out, "Item")} if inp is None else
            {"input": place.ref(inp, "Item"), "output": place.ref(out, "Item")} for inp, out in recipes]
    y = place.NODES[node][1] + 0.3
    return place.obj(name, (x, y, y), [
        place.renderer(picture), place.tap_area(size),
        place.path_target("OperativeTarget", node, N, operativeRole=0),
        {"type": "ItemMaker", "recipes": made}, *extra, hidden(),
    ], children)


def rope_reel():
    return maker("RopeReel", 1.7, "RopeNode", "rope_reel.png", (1.0, 1.2), [(None, "RopeReel/rope")],
                 [item("rope", DEFAULT, "rope.png")])


def chart_rack():
    # The script sets the rack's charts as the day opens and tops them up at noon.
    return maker("ChartRack", 2.9, "ChartNode", "chart_rack.png", (1.0, 1.6), [(None, "ChartRack/chart")],
                 [item("chart", TEXT, "chart.png")],
                 [{"type": "TM_Stocker", "initialCount": 0, "maxCount": 6, "visibleWhenEmpty": True}])


def lantern():
    # The frame is the compound's first step, held by Mia as she walks to the candles.
    return [
        maker("LanternFrames", 4.1, "FrameNode", "lantern_frames.png", (1.0, 1.0), [(None, "LanternFrames/lantern_frame")],
              [item("lantern_frame", VIRTUAL, "lantern_frame.png")]),
        maker("CandleBox", 5.3, "CandleNode", "candle_box.png", (1.0, 0.9),
              [("LanternFrames/lantern_frame", "CandleBox/lantern")], [item("lantern", DEFAULT, "lantern.png")]),
    ]


def ice_chest():
    x, y = place.NODES["IceNode"]
    chest = maker("IceChest", x, "IceNode", "ice_chest.png", (1.2, 1.0), [(None, "IceChest/ice")],
                  [item("ice", AUTO_SERVE, "ice.png")])
    chest["transform"]["position"] = [x, y + 0.25, y - 0.1]
    return chest


def asked_and_tied():
    # Order items without a maker: the way, told at the kiosk, and the knot, tied in a minigame.
    return place.obj("HarbourOrderItems", (0, 0, 0), children=[
        item("festival_way", SERVICE, "signpost.png"),
        place.order_minigame("knot", "Minigame_Trace", "Art/MinigamePreviews/MinigameTrace.png"),
    ])


def net_launcher():
    x, y = place.NODES["RopeNode"]
    return place.launcher_station("NetLauncher", (x + 0.55, y + 2.5, y - 0.02), "RopeNode",
                                  "Art/MinigamePreviews/MinigameDragAndDrop.png", 320, (0.8, 0.6),
                                  {"singleMinigame": place.ref("Minigames/Minigame_DragAndDrop", "ROOT_Minigame"),
                                   "reward": place.ref("Minigames/Minigame_DragAndDrop", "ROOT_CoinReward")})


def minigames():
    # Only the kinds the harbour plays, from the café's row of minigames.
    holder = place.minigames()
    holder["children"] = [m for m in holder["children"] if m["name"] in MINIGAMES]
    return holder


def gull():
    # The gull ducks behind the crates; only its head shows while it is out.
    return place.obj("Critters", (0, 0, 0), children=[place.obj("Gull_Crates", (-7.0, -0.55, -1.31), [
        {"type": "Critter", "showHole": False, "critter": place.ref("Critters/Gull_Crates/Picture")},
        {"type": "BoxCollider2D", "size": [0.9, 0.8], "offset": [0, 0.4]},
    ], [dict(place.obj("Picture", (0, 0, 0), [place.renderer("gull.png")]), active=False)])])


def stages(pictures, pivot=(0.5, 0.0)):
    return [{"stageSprite": place.sprite(p, pivot)} for p in pictures]


# The bar over the net, in the world: 1.2 x 0.16 units at 100 pixels a unit.
BAR_SIZE = (120, 16)


def progress_bar(path):
    w, h = BAR_SIZE
    bar = place.obj("Bar", (0, 1.75, -0.05), [
        {"type": "Canvas", "renderMode": 2, "sortingOrder": 30},
        {"type": "Image", "color": "#3A2A1ECC", "raycastTarget": False},
        {"type": "Slider", "interactable": False, "value": 0, "fillRect": place.ref(path + "/Bar/Fill", "RectTransform")},
    ], [dict(place.obj("Fill", (0, 0, 0), [{"type": "Image", "color": "#6FBF5AFF", "raycastTarget": False}]),
             rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]})])
    bar["transform"]["scale"] = [0.01, 0.01, 1]
    bar["rect"] = {"sizeDelta": [w, h]}
    return bar


def torn_net():
    # Three looks: torn before the first visit, half mended while Mia works, mended when done.
    x, y = place.NODES["NetNode"]
    path = "TornNetPlace/TornNet"
    return place.obj("TornNetPlace", (0, 0, 0), [hidden()], [place.obj("TornNet", (x + 0.2, y + 0.2, y - 0.1), [
        place.renderer("net_torn.png"), place.tap_area((1.4, 1.5)),
        dict(place.path_target("TM_ProgressPoint", "NetNode", E, operativeRole=0), progressSpeed=0.5,
             progressBar=place.ref(path + "/Bar", "Slider")),
        {"type": "Stageable", "stages": stages(["net_torn.png", "net_half.png", "net_mended.png"]), "actionType": 1},
    ], [progress_bar(path)])])


def bunting():
    return place.obj("FestivalBunting", (0, 0, 0), [hidden()], [place.obj("Flags", (0.4, 2.2, -0.5), [
        place.renderer("bunting_a.png", 1, (0.5, 0.5)),
        {"type": "Stageable", "stages": stages(["bunting_a.png", "bunting_b.png"], (0.5, 0.5)), "autoActionType": 3,
         "autoActionTimeout": 0.8},
    ])])


def mooring():
    # Paid as it is done: the sailor never queues at the cash box for a knot.
    return place.obj("MooringSpot", place.at("MooringNode"), [
        place.order_target("OrderTargetSimple", "MooringNode", place.DEFAULT, AUTO_PAY, serviceIcon=place.sprite("rope.png", (0.5, 0.5)),
                           hideWhenNoOrder=True),
        place.path_target("SimpleServicePoint", "NetNode", S),
        place.renderer("bollard.png"), place.tap_area((1.0, 1.0)),
    ])


def layer():
    place.NODES.update(NODES)
    place.LINKS.extend(link for link in LINKS if link not in place.LINKS)
    return [rope_reel(), chart_rack(), *lantern(), ice_chest(), asked_and_tied(), minigames(), net_launcher(), torn_net(),
            bunting(), mooring(), gull()]
