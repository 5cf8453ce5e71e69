#!/usr/bin/env python3
"""Tests of tools/scenes/tm_level_button.py: the parts of the café's level button fit its box
and keep clear of each other (the bar scales the whole button, so one size holds for all)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import tm_level_button  # noqa: E402


def layout():
    button = tm_level_button.level_button()
    w, h = button["rect"]["sizeDelta"]
    box = (-w / 2, -h / 2, w / 2, h / 2)
    found = {"": box}
    visual = button["children"][0]
    assert visual["rect"]["anchorMax"] == [1, 1]
    found["Visual"] = box

    def walk(node, centre, path):
        for child in node.get("children", []):
            r = child["rect"]
            cw, ch = r["sizeDelta"]
            x, y = r.get("anchoredPosition", [0, 0])
            cx, cy = centre[0] + x, centre[1] + y
            p = path + "/" + child["name"]
            found[p] = (cx - cw / 2, cy - ch / 2, cx + cw / 2, cy + ch / 2)
            walk(child, (cx, cy), p)
    walk(visual, (0, 0), "Visual")
    return found


def inside(inner, outer):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class LevelButtonLayoutTest(unittest.TestCase):
    def setUp(self):
        self.r = layout()
        self.plate = self.r["Visual/Background"]
        self.stars = [self.r[f"Visual/Stars/Star{i}"] for i in (1, 2, 3)]
        self.bonuses = [self.r["Visual/bonuses/" + n] for n in ("Critter", "Crown")]

    def test_the_plate_its_frame_and_its_number_stay_in_the_box(self):
        for part in ("Background", "Frame", "SelectionFrame", "Shadow", "Number"):
            self.assertTrue(inside(self.r["Visual/" + part], self.r[""]), part + " leaves the button's box")
        self.assertTrue(inside(self.r["Visual/Number"], self.plate), "the number leaves its plate")

    def test_the_stars_sit_under_the_plates_rim_apart_from_each_other(self):
        for i, star in enumerate(self.stars, 1):
            self.assertTrue(inside(star, self.r[""]), f"star {i} leaves the box")
            self.assertLessEqual(star[3], self.plate[1], f"star {i} sits on the plate's rim")
        for a in range(3):
            for b in range(a + 1, 3):
                self.assertFalse(overlap(self.stars[a], self.stars[b]), f"stars {a + 1} and {b + 1} overlap")

    def test_the_bonus_row_has_its_own_room_under_the_stars_inside_the_box(self):
        lowest_star = min(star[1] for star in self.stars)
        for name, bonus in zip(("critter", "crown"), self.bonuses):
            self.assertTrue(inside(bonus, self.r[""]), name + " leaves the box")
            self.assertLessEqual(bonus[3], lowest_star, name + " reaches into the stars' row")
        self.assertFalse(overlap(*self.bonuses))

    def test_the_fields_point_at_the_objects_the_template_holds(self):
        button = tm_level_button.level_button()
        fields = next(c for c in button["components"] if c["type"] == "TM_LevelButton")
        refs = [f["ref"] for f in fields["_stars"] + fields["_starsBackgrounds"]]
        refs += [fields[k]["ref"] for k in ("_critterIcon", "_objectiveIcon", "_critterBackground", "_objectiveBackground")]
        for ref in refs:
            self.assertIn(ref, self.r, ref)


if __name__ == "__main__":
    unittest.main()
