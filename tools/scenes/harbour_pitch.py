"""The festival pitch by the pier, played on day 5_3: a patch of quay where Mia puts up one of two
festival tents, whichever the waiting sailor's pennant asks for (an order-target variant switch).

- the pitch itself (the variant switch with its own order target, the guests' category
  "PITCH"), its queue spot, and the slot the tent stands in (with the service point Mia serves
  and clears the tent from);
- the tent cart on the back line with the two rolled tents, red and blue: each is a key setter
  with a stock of one, so a tent taken from the cart is gone from it until Mia clears it away;
- the two tents themselves, object templates the switch builds from (data/templates/), written
  by harbour.py with the levels' templates.

A sailor carries a pennant of one colour (the ORDER row's key), waits at the pitch's queue spot
showing it, and is called into the tent of that colour once it stands. When he has gone Mia
clears the tent, its roll goes back on the cart and the pitch is free for the other colour.
Everything stands in one holder that the OrderTargets sheet opens on the third day only.
Called from harbour.py's layer() before the walking graph is written: it adds its own nodes.
"""
import cafe as place

N, E, S, W = place.N, place.E, place.S, place.W
DEFAULT, VIRTUAL = 0, -1
AUTO_PAY = 2
MAIN = 0

# The pitch is south of the pier on the front of the quay, its queue spot beside it; the cart
# stands on the back line past the candle box.
NODES = {"PitchNode": (3.0, -4.6), "PitchQueueNode": (1.8, -4.6), "TentRedNode": (6.5, -1.5), "TentBlueNode": (7.7, -1.5)}
LINKS = [("PierNode", S, "PitchNode"), ("PitchNode", W, "PitchQueueNode"), ("CandleNode", E, "TentRedNode"),
         ("TentRedNode", E, "TentBlueNode")]

HERE = "FestivalPitch_Place/"
# Key name, the roll's node, its picture, the tent's template and picture, and the pennant a
# sailor shows for it (the key's own picture), in the switch's order.
TENTS = [("RedTent", "TentRedNode", "tent_roll_red.png", "HarbourTent_Red", "tent_red.png", "pennant_red.png"),
         ("BlueTent", "TentBlueNode", "tent_roll_blue.png", "HarbourTent_Blue", "tent_blue.png", "pennant_blue.png")]
TENT_SIZE = (1.8, 2.2)
TENT_BACK = 0.35


def roll(key, node, picture, pennant):
    # The KeySetter comes before the maker: a worker's visit runs the first action on the
    # object. The maker only tells the hints where the pennant's tent is fetched.
    x, y = place.NODES[node]
    return place.obj(key, (x, y + 0.3, y + 0.3), [
        place.renderer(picture), place.tap_area((1.0, 1.0)),
        place.path_target("OperativeTarget", node, N, operativeRole=MAIN),
        {"type": "KeySetter", "variantSwitch": place.ref(HERE + "FestivalPitch", "OrderTargetVariantSwitch")},
        {"type": "ItemMaker", "recipes": [{"output": place.ref(HERE + key, "Item")}]},
        {"type": "Item", "itemType": VIRTUAL, "inventorySprite": place.sprite(pennant, (0.5, 0.5))},
        {"type": "TM_Stocker", "initialCount": 1, "maxCount": 1, "visibleWhenEmpty": False},
    ])


def pitch():
    queue = place.ref(HERE + "PitchQueue", "QueueTarget")
    x, y = place.NODES["PitchNode"]
    return place.obj("FestivalPitch_Place", (0, 0, 0), children=[
        # The switch's own target heads the queue: sailors with a pennant are sent here and
        # wait at its queue spot, never at the pitch itself.
        place.obj("FestivalPitch", place.at("PitchNode"), [
            {"type": "OrderTargetVariantSwitch", "keys": [place.ref(HERE + key, "Item") for key, *_ in TENTS],
             "orderTargetTemplates": [template for _, _, _, template, _, _ in TENTS],
             "orderTargetSlots": [place.ref(HERE + "PitchSlot", "OrderTargetSlot")]},
            place.order_target("TM_OrderTarget", "PitchNode", DEFAULT, AUTO_PAY, queueDestination=True,
                               queueTargets=[queue]),
            place.renderer("pitch_pegs.png", -3, (0.5, 0.5)),
        ], tag="PITCH"),
        place.obj("PitchQueue", place.at("PitchQueueNode"), [place.path_target("QueueTarget", "PitchQueueNode", N),
                                                             place.renderer("queue_mark.png", -3, (0.5, 0.5))]),
        # What a tent takes over when it is put up: the guest's node and queue, the way in and
        # out, and Mia's service point (she clears the tent after its guest, no helper).
        # A step behind the guest's node, so he stands in the tent's open way in.
        place.obj("PitchSlot", (x, y + TENT_BACK, y + TENT_BACK), [
            {"type": "OrderTargetSlot", "node": place.node_ref("PitchNode"), "spawnPoint": place.SPAWN,
             "despawnPoint": place.DESPAWN, "queueTargets": [queue]},
            place.path_target("TM_ServicePoint", "PitchNode", N, operativeRole=MAIN, cleaner=MAIN, autoBill=False),
        ]),
        place.obj("TentCart", (7.1, -1.25, -1.25), [place.renderer("tent_cart.png", -1)]),
        *[roll(key, node, picture, pennant) for key, node, picture, _, _, pennant in TENTS],
    ])


def tent_template(name, picture):
    """A tent the switch builds in the slot: a plain order target the guest stands in, paid as
    served, to be cleared after him; the slot hands it its node, queue and service point."""
    w, h = TENT_SIZE
    return {"name": name, "components": [
        {"type": "TM_OrderTarget", "orderTargetType": DEFAULT, "paymentType": AUTO_PAY, "cleanable": True, "workDirection": N},
        place.renderer(picture, 0),
        {"type": "BoxCollider2D", "size": [w, h], "offset": [0, round(h / 2, 3)]},
        # Its speaker shows the bubble that asks for the tent to be cleared once its guest has
        # gone, and names the tent to the tutorial on taking it down.
        {"type": "BubbleSpeaker"},
    ]}


def templates():
    return {template: tent_template(template, picture) for _, _, _, template, picture, _ in TENTS}


def layer():
    place.NODES.update(NODES)
    place.LINKS.extend(link for link in LINKS if link not in place.LINKS)
    return [pitch()]
