"""The harbour's east pier, where the second day's guests use places other than the kiosks: a
fish scale where a catch is weighed (a measure spot), a bathing hut (a changing room), the
seamen's lodge (a hotel room), the chapel of the drowned (a funeral) and a bench for visitors
(a visit); and by the quay's gap, a rack where nets are mended (a simple service), whose service
opens the lodge, shut until then (a locked place opened during play); and a rowing boat at its
mooring (a boat in an order-target slot, brought back by a parking). harbour.py calls layer() once, before it draws its walking graph: the pier's nodes
join the harbour's there.

Each place stands in a holder of its own, so the OrderTargets sheet switches it off in the days
that leave its cell blank. None of them gets dirty: the worker's walk out to the pier is the
price of a guest there, and a dirty room held her there for good under the autoplay.
"""

N, E, S, W = 0, 1, 2, 3
# Order-target kinds and payment types as the model numbers them.
TABLE, CHANGING_ROOM, HOTEL_ROOM, VISIT, FUNERAL, MEASURE_SPOT = 1, 2, 4, 5, 6, 7
HERE, AUTO, NONE = 1, 2, 3

# Guests walk on along the front line (y -3.3) past the pier; a room's door is a step behind it.
NODES = {
    "MeasureNode": (4.2, -3.3), "RoomNode": (5.4, -3.3), "HotelNode": (7.0, -3.3), "FuneralNode": (8.6, -3.3),
    "RoomInsideNode": (5.4, -2.5), "HotelInsideNode": (7.0, -2.5), "FuneralInsideNode": (8.6, -2.5),
    "BenchNode": (4.2, -4.5), "RackNode": (0.4, -4.5), "BoatNode": (3.0, -1.6),
}
# The front line's nodes: harbour.py strings them east of the pier with the other days' ones.
FRONT = ["MeasureNode", "RoomNode", "HotelNode", "FuneralNode"]
LINKS = [
    ("RoomNode", N, "RoomInsideNode"), ("HotelNode", N, "HotelInsideNode"),
    ("FuneralNode", N, "FuneralInsideNode"), ("MeasureNode", S, "BenchNode"),
    ("GapNode", S, "RackNode"), ("PierNode", N, "BoatNode"),
]

# name, kind, the guest's node, the node inside, payment, picture[, shut at first].
ROOMS = [
    # A swimmer pays at the hut (Here): Mia takes the money there, since the hut bills its guest
    # itself (the cash box bills only its own lines). The other pier guests pay as they are
    # served: a walk to the cash box and back from here costs the day its stars.
    ("Changing_Room", CHANGING_ROOM, "RoomNode", "RoomInsideNode", HERE, "bathing_hut.png"),
    # Shut until the net rack's service opens it.
    ("Hotel_Room", HOTEL_ROOM, "HotelNode", "HotelInsideNode", AUTO, "lodge.png", True),
    # Mourners pay nothing.
    ("Funeral", FUNERAL, "FuneralNode", "FuneralInsideNode", NONE, "chapel.png"),
]
ROOM_SIZE = (1.5, 2.4)


def holder(place, name, children):
    return place.obj(name + "_Place", (0, 0, 0), children=children)


def target(place, kind, node, target_type, payment, **fields):
    c = place.path_target(kind, node, N, orderTargetType=target_type, paymentType=payment, spawnPoint=place.SPAWN,
                          despawnPoint=place.DESPAWN, forcedDespawnPoint=place.FORCE_DESPAWN)
    c.update(fields)
    return c


def room(place, name, target_type, node, inside, payment, picture, shut=False):
    inside_ref = place.ref("PierTargets/%s_Place/%s/%s_Inside" % (name, name, name), "ROOT_PathTarget")
    x, y = place.NODES[node]
    step = round(place.NODES[inside][1] - y, 3)
    # The picture's door is at the inside node, just behind a guest who stands in it; the tap
    # area covers the picture, from the guest's spot up. The picture stands beside the place,
    # so a shut place still shows.
    tap = {"type": "BoxCollider2D", "size": [ROOM_SIZE[0], ROOM_SIZE[1]], "offset": [0, round(ROOM_SIZE[1] / 2, 3)]}
    room = place.obj(name, place.at(node), [
        target(place, "OrderTargetChangingRoom", node, target_type, payment, insideTarget=inside_ref),
        place.path_target("TM_ServicePoint", node, N, **({"autoBill": False} if payment == HERE else {})), tap,
    ], [place.obj(name + "_Inside", (0, step, step), [place.path_target("ROOT_PathTarget", inside, N)])])
    if shut:
        room["active"] = False
    return holder(place, name, [room, place.obj(name + "_Picture", (x, y + step - 0.05, y + step + 0.1),
                                                [place.renderer(picture)])])


def net_rack(place):
    # A simple service: a fisherman brings a torn net and Mia mends it at the rack; nothing is
    # carried. Once it is mended, its owner, the lodge's keeper, opens the lodge.
    return holder(place, "Net_Rack", [place.obj("Net_Rack", place.at("RackNode"), [
        place.path_target("OrderTargetSimple", "RackNode", N, orderTargetType=0, paymentType=AUTO, spawnPoint=place.SPAWN,
                          despawnPoint=place.DESPAWN, forcedDespawnPoint=place.FORCE_DESPAWN,
                          serviceIcon=place.sprite("net.png", (0.5, 0.5))),
        place.path_target("SimpleServicePoint", "RackNode", N,
                          targetToUnlock=place.ref("PierTargets/Hotel_Room_Place/Hotel_Room", "OrderTargetChangingRoom")),
        place.tap_area((1.2, 1.0)), place.renderer("net_rack.png", -1),
    ])])


def measure_spot(place):
    # The guest stands on the scale to have the catch weighed, and pays as served.
    return holder(place, "Measure_Spot", [place.obj("Measure_Spot", place.at("MeasureNode"), [
        target(place, "TM_OrderTarget", "MeasureNode", MEASURE_SPOT, AUTO),
        place.path_target("TM_ServicePoint", "MeasureNode", N), place.tap_area((0.8, 2.0)),
        place.renderer("fish_scale.png", -1),
    ])])


def visit_bench(place):
    # A visitor sits on the bench and is brought a tea; a visit is paid for by nobody.
    return holder(place, "Visit_Bench", [place.obj("Visit_Bench", place.at("BenchNode"), [
        target(place, "OrderTargetTable", "BenchNode", VISIT, NONE,
               chairs=[place.ref("PierTargets/Visit_Bench_Place/Visit_Bench/Visit_Bench_Seat", "Chair")]),
        place.path_target("TM_ServicePoint", "BenchNode", N), place.tap_area((1.6, 1.1)),
    ], [place.obj("Visit_Bench_Seat", (0, 0.2, 0.2), [place.renderer("bench.png"), {"type": "Chair"}])])])


BOAT = 3
BOAT_AT = (3.0, -1.25)   # on the water at the quay's edge, above the mooring node
BOAT_AWAY = 9.0          # where a boat back from its trip waits to moor: off the view's right


def rowing_boat(place):
    # A rower takes the boat out: seated, served a tea at the mooring, rows away behind the stall
    # while a far sail crosses the bay, then waits off the pier for the mooring to be free, which
    # the parking brings it back into; there the rower pays (as served) and leaves.
    x, y = BOAT_AT
    here = "PierTargets/Boat_Place/"
    slot = place.ref(here + "Boat_Mooring", "OrderTargetSlot")
    boat = place.obj("Rowing_Boat", (x, y, -1.0), [
        target(place, "OrderTargetBoat", "BoatNode", BOAT, AUTO, sailingOutDistance=-7.0, speed=2.0,
               chairs=[place.ref(here + "Rowing_Boat/Boat_Seat", "Chair")], distantBoat=place.ref(here + "Distant_Sail")),
        place.path_target("TM_ServicePoint", "BoatNode", N), place.tap_area((1.6, 1.0)), place.renderer("boat.png"),
    ], [place.obj("Boat_Seat", (0, 0.2, -0.01), [{"type": "Chair"}])])
    sail = place.obj("Distant_Sail", (-11.0, 0.4, 0.3), [place.renderer("distant_sail.png", -3)])
    sail["active"] = False
    return holder(place, "Boat", [
        boat,
        place.obj("Boat_Mooring", (x, y, -1.0), [{"type": "OrderTargetSlot", "node": place.node_ref("BoatNode"),
                                                   "spawnPoint": place.SPAWN, "despawnPoint": place.DESPAWN,
                                                   "queueSpot": place.ref(here + "Boat_Waiting")}]),
        place.obj("Boat_Waiting", (x + BOAT_AWAY, y, -1.0)),
        place.obj("Boat_Parking", (0, 0, 0), [{"type": "OrderTargetParking", "orderTargetSlots": [slot]}]),
        sail,
        place.obj("Distant_Sail_Launcher", (-11.0, 0.4, 0.3), tag="DistantBoatLauncher"),
        place.obj("Distant_Sail_Catcher", (11.0, 0.4, 0.3), tag="DistantBoatCatcher"),
    ])


def layer(place):
    """The pier's places; adds the pier's nodes to the harbour's graph, so it runs before the
    graph is drawn."""
    place.NODES.update(NODES)
    place.LINKS.extend(link for link in LINKS if link not in place.LINKS)
    return [place.obj("PierTargets", (0, 0, 0), children=[measure_spot(place), visit_bench(place), net_rack(place),
                                                          rowing_boat(place),
                                                          *[room(place, *r) for r in ROOMS]])]
