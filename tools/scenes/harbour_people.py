"""The harbour's people and the places they work at, for tools/scenes/harbour.py's layer(): the
helpers' spawn places (Nell, who tidies the bench, and Otto, who bakes the buns and serves
them there), the harbour master Hal's home (an action worker: a tap on his home and then on a
guest's place sends him to cheer that guest up), Greta's places (the ferry's skipper, the day's
story guest) and the ferry ticket she carries as a key.

Every place here is used by the first day's script only; the OrderTargets sheet leaves the
bench (with the basket) and Greta's spot shut on the other days, and nothing else here acts
unless a row names it.
The places reuse cafe.py's helpers, already pointed at the harbour by harbour.py.
"""
import cafe as place

N, E, S, W = place.N, place.E, place.S, place.W
AUTO, NONE = 2, 3  # the model's payment types
HELPER1, HELPER2 = 1, 2  # the worker roles: the 2nd and 3rd INIT_PC rows of the script
ADD_HEART = 1  # the action worker's action

# The dialogue Greta and Otto have while he serves her; the texts are language keys.
GRETA_DIALOGUE = {"operativeFirst": False,
                  "customerTexts": ["ui_harbour_greta_1", "ui_harbour_greta_3"],
                  "operativeTexts": ["ui_harbour_otto_2"]}


def spawn(actor, node):
    return place.obj("Spawn_" + actor, place.at(node), [{"type": "SpawnPoint", "spawn": place.node_ref(node)}])


def bun_basket():
    # Otto's: only the second helper fetches buns here. It stands in the bench's holder, so it is
    # shut with the bench on the days without Otto.
    basket = place.maker("BunBasket", (1.5, -1.3, -1.3), "bun_basket.png", "StallEndNode", "bun", place.FOOD, "bun.png",
                         (1.2, 1.4))
    for component in basket["components"]:
        if component["type"] == "OperativeTarget":
            component["operativeRole"] = HELPER2
            component["workDirection"] = E
        if component["type"] == "ItemMaker":
            component["recipes"] = [{"output": place.ref("Bench_Place/BunBasket/bun", "Item")}]
    return basket


def bench():
    # A sailor sits here for a bun: Otto serves, the sailor pays as served (no queue at the cash
    # box), Nell tidies up after; Hal may come to cheer the sailor up.
    target = place.order_target("OrderTargetTable", "GapNode", place.TABLE, AUTO, cleanable=True)
    target["workDirection"] = S
    return place.obj("Bench_Place", (0, 0, 0), children=[
        place.obj("Bench", place.at("GapNode"), [
            place.renderer("gap_bench.png"), target, place.tap_area((1.8, 1.6)),
            # Its speaker shows the crumbs' bubble once a sailor has gone, and names the bench
            # to the tutorial on tidying.
            {"type": "BubbleSpeaker"},
            place.path_target("TM_ServicePoint", "GapNode", N, operativeRole=HELPER2, cleaner=HELPER1),
            place.path_target("ActionOperativeTarget", "GapNode", N, _operativeRole=0, _operativeAction=ADD_HEART),
        ]),
        bun_basket(),
    ])


def greta_spot():
    # Greta waits for her buns by the pier and chats with Otto while he serves; a story guest
    # never pays.
    target = place.order_target("TM_OrderTarget", "PierNode", place.DEFAULT, NONE)
    target["workDirection"] = W
    target.pop("forcedDespawnPoint")
    return place.obj("GretaSpot_Place", (0, 0, 0), children=[
        place.obj("GretaSpot", place.at("PierNode"), [
            target, place.tap_area((1.2, 2.2)),
            place.path_target("TM_ServicePoint", "PierNode", W, operativeRole=HELPER2, dialogues=[GRETA_DIALOGUE]),
        ]),
    ])


def people_places():
    return place.obj("PeoplePlaces", (0, 0, 0), children=[
        spawn("nell", "PierNode"), spawn("otto", "StallEndNode"), spawn("hal", "GangwayNode"),
        # A tap on the harbour master's post at the gangway picks him for the next tap's place.
        place.obj("HalHome", place.at("GangwayNode"), [
            place.path_target("ActionOperativeTarget", "GangwayNode", E, _operativeRole=0), place.tap_area((1.0, 2.2))]),
        # Where Greta steps ashore and where she goes when sent back to her ferry.
        place.obj("quayside", place.at("PierNode"), [place.path_target("ROOT_PathTarget", "PierNode", W),
                                                     place.path_target("CustomerTarget", "PierNode", W)]),
        place.item("FerryTicket", place.VIRTUAL, "ticket.png"),
    ])


def objects():
    return [people_places(), bench(), greta_spot()]
