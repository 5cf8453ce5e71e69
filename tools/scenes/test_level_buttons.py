#!/usr/bin/env python3
"""Tests of the navigation bar's level buttons (tools/scenes/tm_level_button.py, the orchard's and
the arena's of merge.py and match3.py, and the workshop's hand-made data/templates/E_LevelButton.json): the parts of each button fit its box and keep clear
of each other (the bar scales the whole button, so one size holds for all)."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import match3  # noqa: E402
import merge  # noqa: E402
import tm_level_button  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def workshop_button():
    with open(os.path.join(DATA, "templates", "E_LevelButton.json"), encoding="utf-8") as f:
        return json.load(f)


# Each button with the name of its fields' component.
BUTTONS = [("café", tm_level_button.level_button, "TM_LevelButton"),
           ("orchard", merge.level_button, "MRG_LevelButton"),
           ("arena", match3.level_button, "M3_LevelButton"),
           ("workshop", workshop_button, "E_LevelButton")]


def layout(button, scale=1.0):
    """The parts' boxes as drawn when the bar scales the button: its slot (the button's own
    rectangle) narrows with the scale, and the transform scales everything under it."""
    w, h = button["rect"]["sizeDelta"]
    w *= scale
    box = (-w / 2, -h / 2, w / 2, h / 2)
    found = {"": box}
    visual = button["children"][0]
    vr = visual["rect"]
    if vr.get("anchorMax") == [1, 1] and vr.get("anchorMin") == [0, 0]:
        vw, vh = w + vr["sizeDelta"][0], h + vr["sizeDelta"][1]
    else:
        vw, vh = vr["sizeDelta"]
    found["Visual"] = (-vw / 2, -vh / 2, vw / 2, vh / 2)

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
    return {k: tuple(v * scale for v in b) for k, b in found.items()}


def names(button, row):
    visual = button["children"][0]
    group = next((c for c in visual["children"] if c["name"] == row), {})
    return [f"Visual/{row}/" + c["name"] for c in group.get("children", [])]


def inside(inner, outer):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class LevelButtonLayoutTest(unittest.TestCase):
    def each(self):
        for name, make, component in BUTTONS:
            button = make()
            r = layout(button)
            yield name, (button, component, r, r["Visual/Background"], [r[n] for n in names(button, "Stars")],
                         [r[n] for n in names(button, "bonuses")])

    def test_the_plate_its_frame_and_its_number_stay_in_the_box(self):
        for name, (_, _, r, plate, _, _) in self.each():
            with self.subTest(button=name):
                for part in ("Background", "Frame", "SelectionFrame", "Shadow", "Number"):
                    self.assertTrue(inside(r["Visual/" + part], r[""]), part + " leaves the button's box")
                self.assertTrue(inside(r["Visual/Number"], plate), "the number leaves its plate")

    def test_three_stars_sit_under_the_plates_rim_apart_from_each_other(self):
        for name, (_, _, r, plate, stars, _) in self.each():
            with self.subTest(button=name):
                self.assertEqual(len(stars), 3)
                for i, star in enumerate(stars, 1):
                    self.assertTrue(inside(star, r[""]), f"star {i} leaves the box")
                    self.assertLessEqual(star[3], plate[1], f"star {i} sits on the plate's rim")
                for a in range(3):
                    for b in range(a + 1, 3):
                        self.assertFalse(overlap(stars[a], stars[b]), f"stars {a + 1} and {b + 1} overlap")

    def test_the_bonus_row_has_its_own_room_under_the_stars_inside_the_box(self):
        for name, (_, _, r, _, stars, bonuses) in self.each():
            with self.subTest(button=name):
                lowest_star = min(star[1] for star in stars)
                for i, bonus in enumerate(bonuses, 1):
                    self.assertTrue(inside(bonus, r[""]), f"bonus {i} leaves the box")
                    self.assertLessEqual(bonus[3], lowest_star, f"bonus {i} reaches into the stars' row")
                    for j in range(i, len(bonuses)):
                        self.assertFalse(overlap(bonus, bonuses[j]), f"bonuses {i} and {j + 1} overlap")

    def test_the_stars_stay_inside_the_picture_at_every_scale_the_bar_gives(self):
        # The level buttons' default 0.8, a large pack's current button (0.8 x 1.3) and a locked
        # one (0.8 / 1.3): the picture and its stars shrink alike.
        for scale in (0.8, 1.04, 0.8 / 1.3):
            for name, make, _ in BUTTONS:
                with self.subTest(button=name, scale=scale):
                    r = layout(make(), scale)
                    for i, star in enumerate([r[n] for n in names(make(), "Stars")], 1):
                        self.assertTrue(inside(star, r["Visual"]), f"star {i} reaches past the picture: {star} in {r['Visual']}")

    def test_the_fields_point_at_the_objects_the_template_holds(self):
        for name, (button, component, r, _, _, _) in self.each():
            with self.subTest(button=name):
                fields = next(c for c in button["components"] if c["type"] == component)
                refs = [f["ref"] for key in ("_stars", "_starsBackgrounds", "starImages", "bonuses") for f in fields.get(key, [])]
                refs += [fields[k]["ref"] for k in ("_critterIcon", "_objectiveIcon", "_critterBackground", "_objectiveBackground")
                         if k in fields]
                self.assertGreaterEqual(len(refs), 6)
                for ref in refs:
                    self.assertIn(ref, r, ref)


if __name__ == "__main__":
    unittest.main()
