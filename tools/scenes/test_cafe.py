#!/usr/bin/env python3
"""Tests of tools/scenes/cafe.py: the walking-graph check and what it writes of components the
code has not registered."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import cafe  # noqa: E402


class GraphTest(unittest.TestCase):
    def setUp(self):
        self.nodes, self.links = dict(cafe.NODES), list(cafe.LINKS)

    def tearDown(self):
        cafe.NODES.clear()
        cafe.NODES.update(self.nodes)
        cafe.LINKS[:] = self.links

    def test_the_cafes_graph_reaches_every_target_from_every_node(self):
        cafe.check_graph(cafe.target_nodes(cafe.layer()))

    def test_distances_follow_the_shortest_way(self):
        tree = cafe.guide_tree("Counter1Node", cafe.neighbours())
        self.assertAlmostEqual(tree["Counter1Node"], 0)
        self.assertAlmostEqual(tree["Queue1Node"], 1.1)
        # Behind the counter the only way out is round its end, through the gap.
        self.assertAlmostEqual(tree["FridgeNode"], 1.7 + 1.8 + 2.0 + 1.0 + 2.5)

    def test_a_node_without_a_way_to_a_target_stops_the_run(self):
        cafe.NODES["Lonely"] = (9.0, -3.3)
        with self.assertRaises(SystemExit) as stop:
            cafe.check_graph(["DoorNode"])
        self.assertIn("DoorNode cannot be reached from Lonely", str(stop.exception))

    def test_two_links_in_one_direction_stop_the_run(self):
        cafe.LINKS.append(("GapNode", cafe.E, "TableNode"))
        with self.assertRaises(SystemExit) as stop:
            cafe.neighbours()
        self.assertIn("GapNode has two neighbours to the E", str(stop.exception))


class LoadableTest(unittest.TestCase):
    REGISTRY = {"SpriteRenderer": {"sprite", "sortingOrder"}, "TM_OrderTarget": {"node", "queueTargets"}}

    def test_unregistered_components_and_fields_are_left_out_and_named(self):
        objects = [cafe.obj("Spot", (0, 0, 0), [{"type": "TM_OrderTarget", "node": 1, "chairs": []},
                                                 {"type": "Critter", "hole": 2}],
                            [cafe.obj("Look", (0, 0, 0), [{"type": "SpriteRenderer", "sprite": 3, "enabled": False}])])]
        left_out = set()
        kept = cafe.loadable(copy.deepcopy(objects), self.REGISTRY, left_out)
        self.assertEqual(kept[0]["components"], [{"type": "TM_OrderTarget", "node": 1}])
        self.assertEqual(kept[0]["children"][0]["components"], [{"type": "SpriteRenderer", "sprite": 3, "enabled": False}])
        self.assertEqual(left_out, {"Critter", "TM_OrderTarget.chairs"})

    def test_the_registrations_give_bases_fields_to_their_kinds(self):
        registry = cafe.registered_components()
        self.assertLessEqual({"sprite", "sortingOrder"}, registry["SpriteRenderer"])
        self.assertLessEqual({"node", "workDirection", "queueTargets", "orderTargetType"}, registry["OrderTargetTable"])


class TapAreaTest(unittest.TestCase):
    """A worker is sent to a service point by a tap on it (the autoplay taps the same way), so
    each needs a collider of its own, and no two of them share a spot."""

    @staticmethod
    def service_points():
        found = []

        def walk(objects):
            for o in objects:
                kinds = [c["type"] for c in o.get("components", [])]
                if "TM_ServicePoint" in kinds:
                    found.append(o)
                walk(o.get("children", []))
        walk(cafe.layer())
        return found

    @staticmethod
    def rectangle(o):
        x, y, _ = o["transform"]["position"]
        box = next(c for c in o["components"] if c["type"] == "BoxCollider2D")
        (w, h), (dx, dy) = box["size"], box.get("offset", [0, 0])
        return x + dx - w / 2, x + dx + w / 2, y + dy - h / 2, y + dy + h / 2

    def test_every_service_point_has_a_tap_area(self):
        points = self.service_points()
        self.assertGreaterEqual({o["name"] for o in points}, {"Counter_1", "Counter_2", "Table_1", "Table_2"})
        for o in points:
            with self.subTest(o["name"]):
                self.assertIn("BoxCollider2D", [c["type"] for c in o["components"]])

    def test_no_two_service_points_share_a_spot(self):
        points = self.service_points()
        for i, a in enumerate(points):
            for b in points[i + 1:]:
                ax0, ax1, ay0, ay1 = self.rectangle(a)
                bx0, bx1, by0, by1 = self.rectangle(b)
                with self.subTest(a["name"] + " " + b["name"]):
                    self.assertFalse(ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1)


class TableQueueTest(unittest.TestCase):
    """A group that comes while every table is taken needs a waiting spot: a table without one
    can only make room by sending away the guest seated at it."""

    @staticmethod
    def objects():
        found = {}

        def walk(objects, parent):
            for o in objects:
                path = parent + "/" + o["name"] if parent else o["name"]
                found[path] = o
                walk(o.get("children", []), path)
        walk(cafe.layer(), "")
        return found

    def test_every_table_has_a_numbered_waiting_spot_with_room_for_its_group(self):
        objects = self.objects()
        tables = {path: o for path, o in objects.items()
                  if any(c["type"] == "OrderTargetTable" for c in o["components"])}
        self.assertEqual({path.split("/")[-1] for path in tables}, {"Table_1", "Table_2"})
        for path, o in tables.items():
            with self.subTest(path):
                table = next(c for c in o["components"] if c["type"] == "OrderTargetTable")
                self.assertTrue(table.get("queueDestination"), "its queue's depths are numbered, so it calls the spot's guest")
                self.assertTrue(table["queueTargets"])
                seats = sum(c["type"] == "FollowerTarget" for c in o["components"]) + 1
                for queue in table["queueTargets"]:
                    spot = objects[queue["ref"].split("/", 1)[1]]
                    kinds = [c["type"] for c in spot["components"]]
                    self.assertIn("QueueTarget", kinds)
                    self.assertGreaterEqual(kinds.count("FollowerTarget") + 1, seats)


class LauncherStationTest(unittest.TestCase):
    """A minigame station is tapped like any place, so its sign must not lie over another
    place's tap area or under a hint pointer; it is hidden until its level's script shows it,
    so each plays in its own level only."""

    SHEETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sheets", "src", "cafe_gameplay")
    EXPECTED = {"CoffeeMachineLauncher": "1", "OvenLauncher": "2"}

    @staticmethod
    def tapped_places():
        # Everything with a tap area in the room; the minigames' own pieces are hidden between runs.
        found = []

        def walk(objects, offset):
            for o in objects:
                if o["name"].startswith("Minigame"):
                    continue
                x, y, _ = o["transform"]["position"]
                at = (offset[0] + x, offset[1] + y)
                if any(c["type"] == "BoxCollider2D" for c in o["components"]):
                    found.append((o, at))
                walk(o.get("children", []), at)
        walk(cafe.layer(), (0, 0))
        return found

    @staticmethod
    def rectangle(o, at):
        box = next(c for c in o["components"] if c["type"] == "BoxCollider2D")
        (w, h), (dx, dy) = box["size"], box.get("offset", [0, 0])
        return at[0] + dx - w / 2, at[0] + dx + w / 2, at[1] + dy - h / 2, at[1] + dy + h / 2

    def stations(self):
        return [(o, at) for o, at in self.tapped_places() if any(c["type"] == "MinigameLauncher" for c in o["components"])]

    def test_each_station_launches_on_its_own_and_starts_hidden(self):
        stations = {o["name"]: o for o, _ in self.stations()}
        self.assertEqual(set(stations), set(self.EXPECTED))
        for name, o in stations.items():
            with self.subTest(name):
                kinds = [c["type"] for c in o["components"]]
                # The place's job is the first mechanic component: the launcher must be the only one.
                self.assertNotIn("ItemMaker", kinds)
                self.assertNotIn("TM_ServicePoint", kinds)
                self.assertIn("OperativeTarget", kinds)
                toggle = next(c for c in o["components"] if c["type"] == "SimpleTogglable")
                self.assertIs(toggle["initState"], False)
                launcher = next(c for c in o["components"] if c["type"] == "MinigameLauncher")
                self.assertIn("reward", launcher)

    def test_no_station_covers_another_tap_area_or_a_hint_pointer(self):
        places = self.tapped_places()
        pointers = [o["transform"]["position"][:2] for o in next(h for h in cafe.layer() if h["name"] == "HintPoints")["children"]]
        for station, at in self.stations():
            sx0, sx1, sy0, sy1 = self.rectangle(station, at)
            for other, other_at in places:
                if other["name"] == station["name"]:
                    continue
                ox0, ox1, oy0, oy1 = self.rectangle(other, other_at)
                with self.subTest(station["name"] + " " + other["name"]):
                    self.assertFalse(sx0 < ox1 and ox0 < sx1 and sy0 < oy1 and oy0 < sy1)
            for x, y in pointers:
                with self.subTest(station["name"] + " pointer at " + str((x, y))):
                    self.assertFalse(sx0 - 0.4 < x < sx1 + 0.4 and sy0 - 0.4 < y < sy1 + 0.4)

    def test_only_its_own_levels_script_shows_each_station(self):
        import csv
        for name, level in self.EXPECTED.items():
            for sheet in ("1", "2", "3"):
                with open(os.path.join(self.SHEETS, sheet + ".csv"), encoding="utf-8") as f:
                    rows = [r for r in csv.reader(f) if r and r[0] == "TOGGLE" and len(r) > 2 and r[2] == name]
                with self.subTest(name + " in " + sheet):
                    self.assertEqual(len(rows), 1 if sheet == level else 0)


DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "data")


def sheet_rows(folder, name):
    import json
    with open(os.path.join(DATA, folder, name + ".json"), encoding="utf-8") as f:
        values = json.load(f)["values"]
    return [dict(zip(values[0], cells + [""] * (len(values[0]) - len(cells)))) for cells in values[1:]]


def component_types(node):
    for component in node.get("components", []):
        yield component.get("type", "")
    for child in node.get("children", []):
        yield from component_types(child)


class SideObjectiveSourceTest(unittest.TestCase):
    """A time-management level's side objective is set by its level template alone: the mechanic
    reads no side objective from its Levels sheet, so a row naming one would promise another."""

    def test_no_time_management_levels_sheet_names_a_side_objective(self):
        import json
        locations = [row for row in sheet_rows("main", "Locations") if row["#type"] == "TM"]
        self.assertTrue(locations)
        for location in locations:
            for row in sheet_rows(location["#gameplayDocument"], "Levels"):
                for column in ("#SO1", "#so1_params", "#SO2", "#so2_params", "#SO3", "#so3_params"):
                    self.assertEqual(row.get(column, ""), "", "%s %s" % (row["#level"], column))
                template = os.path.join(DATA, "templates", row["#level"] + ".json")
                with open(template, encoding="utf-8") as f:
                    sides = [t for t in component_types(json.load(f)) if "SideObjective" in t]
                self.assertLessEqual(len(sides), 1, "%s: %s" % (row["#level"], sides))


if __name__ == "__main__":
    unittest.main()
