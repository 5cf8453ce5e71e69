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


if __name__ == "__main__":
    unittest.main()
