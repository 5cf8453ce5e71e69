#!/usr/bin/env python3
"""Tests of tools/scenes/harbour_targets.py, on the harbour scene it is part of: the pier's tap
areas against each other and the quay's, and the days the OrderTargets sheet opens them in."""
import csv
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import harbour  # noqa: E402
import harbour_days  # noqa: E402
import harbour_targets  # noqa: E402

SHEET = os.path.join(HERE, "..", "sheets", "src", "harbour_gameplay", "OrderTargets.csv")
PLACES = ["Measure_Spot", "Visit_Bench", "Changing_Room", "Hotel_Room", "Funeral", "Net_Rack", "Rowing_Boat"]


def tap_areas(objects, at=(0.0, 0.0), path=""):
    """(path, x0, y0, x1, y1) of every box collider, in scene units; positions are the parents'."""
    out = []
    for o in objects:
        x, y = o["transform"]["position"][:2]
        x, y = at[0] + x, at[1] + y
        name = path + "/" + o["name"]
        for c in o.get("components", []):
            if c["type"] == "BoxCollider2D":
                (w, h), (ox, oy) = c["size"], c.get("offset", [0, 0])
                out.append((name, x + ox - w / 2, y + oy - h / 2, x + ox + w / 2, y + oy + h / 2))
        out += tap_areas(o.get("children", []), (x, y), name)
    return out


def overlap(a, b):
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]


class PierTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.areas = tap_areas(harbour_days.shown_on(harbour.scene()["objects"][:1], "2"))

    def test_each_pier_place_has_a_tap_area_clear_of_every_other(self):
        pier = [a for a in self.areas if "/PierTargets/" in a[0]]
        self.assertEqual(sorted(a[0].rsplit("/", 1)[1] for a in pier), sorted(PLACES))
        # The festival eve's mooring ring shows only while a SIMPLE_SERVICE sailor waits there.
        for a in pier:
            for b in self.areas:
                if a is not b and "/MooringSpot" not in b[0]:
                    self.assertFalse(overlap(a, b), "%s overlaps %s" % (a[0], b[0]))

    def test_the_overlap_check_sees_two_areas_that_share_a_corner(self):
        self.assertTrue(overlap(("a", 0, 0, 2, 2), ("b", 1.5, 1.5, 3, 3)))
        self.assertFalse(overlap(("a", 0, 0, 2, 2), ("b", 2, 0, 3, 2)))

    def test_the_pier_places_are_open_on_the_second_day_only(self):
        with open(SHEET, newline="", encoding="utf-8") as f:
            rows = {row["#object"]: row for row in csv.DictReader(f)}
        for place in PLACES:
            self.assertEqual([rows[place][d] for d in ("#1", "#2", "#3")], ["", "open", ""], place)

    def test_the_lodge_is_shut_until_the_net_racks_service_opens_it(self):
        pier = {o["name"]: o for o in harbour_targets.layer(harbour.place)[0]["children"]}
        lodge = pier["Hotel_Room_Place"]["children"][0]
        self.assertEqual((lodge["name"], lodge.get("active", True)), ("Hotel_Room", False))
        rack = pier["Net_Rack_Place"]["children"][0]
        point = [c for c in rack["components"] if c["type"] == "SimpleServicePoint"][0]
        self.assertTrue(point["targetToUnlock"]["ref"].endswith("/PierTargets/Hotel_Room_Place/Hotel_Room"))
        # Only the lodge is shut: any other place would never open.
        shut = [p for p, o in pier.items() if not o["children"][0].get("active", True)]
        self.assertEqual(shut, ["Hotel_Room_Place"])

    def test_every_pier_node_is_joined_to_the_quays_graph(self):
        links = harbour_targets.LINKS + harbour.east_of_pier(harbour_targets.FRONT)
        joined = {a for a, _, _ in links} | {b for _, _, b in links}
        self.assertLessEqual(set(harbour_targets.NODES), joined)
        self.assertIn("PierNode", joined)


if __name__ == "__main__":
    unittest.main()
