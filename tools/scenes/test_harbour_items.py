#!/usr/bin/env python3
"""Tests of tools/scenes/harbour_items.py: the festival eve's places stay out of the harbour's
first two days, and none lies over another place's tap area."""
import csv
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import harbour  # noqa: E402
import harbour_days  # noqa: E402
import harbour_items  # noqa: E402

SHEETS = os.path.join(HERE, "..", "sheets", "src", "harbour_gameplay")
# Shown otherwise: the gull by its critter sheet, the mooring ring only while a sailor waits
# there; the order items and the minigames have no look of their own on the quay.
NOT_TOGGLED = {"Critters", "MooringSpot", "HarbourOrderItems", "Minigames"}


def layer():
    harbour.use_harbour()
    return harbour.layer()


def toggled(level):
    with open(os.path.join(SHEETS, level + ".csv"), newline="", encoding="utf-8") as f:
        return [row["#actor"] for row in csv.DictReader(f) if row["#event"] == "TOGGLE" and row["#arg"] == "1"]


def tapped(objects, offset=(0, 0)):
    found = []
    for o in objects:
        if o["name"].startswith("Minigame"):
            continue
        x, y = o["transform"]["position"][:2]
        at = (offset[0] + x, offset[1] + y)
        box = next((c for c in o["components"] if c["type"] == "BoxCollider2D"), None)
        if box:
            (w, h), (dx, dy) = box["size"], box.get("offset", [0, 0])
            found.append((o["name"], (at[0] + dx - w / 2, at[0] + dx + w / 2, at[1] + dy - h / 2, at[1] + dy + h / 2)))
        found += tapped(o.get("children", []), at)
    return found


class FestivalEveTest(unittest.TestCase):
    def setUp(self):
        # The café's helpers build under whichever root they point at: the harbour's here.
        harbour.use_harbour()

    def test_each_place_starts_hidden_and_only_5_3_shows_it(self):
        own = [o for o in harbour_items.layer() if o["name"] not in NOT_TOGGLED]
        for o in own:
            with self.subTest(o["name"]):
                toggle = next(c for c in o["components"] if c["type"] == "SimpleTogglable")
                self.assertIs(toggle["initState"], False)
        self.assertEqual(sorted(toggled("3")), sorted(o["name"] for o in own))
        for level in ("1", "2"):
            with self.subTest(level):
                self.assertFalse(set(toggled(level)) & {o["name"] for o in own})

    def test_no_tap_area_of_the_festival_eve_lies_over_another(self):
        mine = {name for name, _ in tapped(harbour_items.layer())}
        areas = tapped(harbour_days.shown_on(layer(), "3"))
        for name, (ax0, ax1, ay0, ay1) in areas:
            if name not in mine:
                continue
            for other, (bx0, bx1, by0, by1) in areas:
                if other == name:
                    continue
                with self.subTest(name + " " + other):
                    self.assertFalse(ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1)

    def test_the_quay_with_the_new_places_reaches_every_target_from_every_node(self):
        objects = layer()
        harbour.place.check_graph(harbour.place.target_nodes(objects))


if __name__ == "__main__":
    unittest.main()
