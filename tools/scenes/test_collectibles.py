#!/usr/bin/env python3
"""Tests of tools/scenes/collectibles.py: the tree it builds from the sheet's rows."""
import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import collectibles  # noqa: E402


def row(item, parent, line, x="0", y="0"):
    return {"#id": item, "#parent": parent, "#price": "5", "#requiredLevel": "", "#name": item + "_name",
            "#description": item + "_desc", "#sprite": item + ".png", "#x": x, "#y": y, "line": line}


def names(objects):
    return [o["name"] for o in objects]


class TreeTest(unittest.TestCase):
    def build(self, rows):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            scene = collectibles.collectibles_scene(rows)
        place = scene["objects"][0]["children"][1]
        return place["children"], err.getvalue()

    def test_rows_hang_under_their_parents_in_sheet_order(self):
        top, err = self.build([row("bench", "", 2), row("lamp", "", 3), row("bed", "bench", 4), row("pond", "bench", 5)])
        self.assertEqual(err, "")
        self.assertEqual(names(top), ["bench", "lamp"])
        bench = top[0]
        self.assertEqual(names(bench["children"]), ["bench_tap", "bed", "pond"])
        self.assertEqual(names(top[1]["children"]), ["lamp_tap"])

    def test_a_row_whose_parent_is_missing_or_below_it_is_reported_and_left_out_with_its_children(self):
        rows = [row("bench", "", 2), row("orphan", "ghost", 3), row("child", "orphan", 4), row("early", "late", 5),
                row("late", "", 6), row("bench", "", 7)]
        top, err = self.build(rows)
        self.assertEqual(names(top), ["bench", "late"])
        self.assertEqual(names(top[0]["children"]), ["bench_tap"])
        self.assertIn("row 3 (orphan): its parent ghost", err)
        self.assertIn("row 4 (child): its parent orphan", err)
        self.assertIn("row 5 (early): its parent late", err)
        self.assertIn("row 7 repeats the id bench", err)

    def test_a_child_is_placed_relative_to_its_parent(self):
        top, _ = self.build([row("bench", "", 2, "-100", "50"), row("bed", "bench", 3, "20", "-30")])
        self.assertEqual(top[0]["rect"]["anchoredPosition"], [-100.0, 50.0])
        self.assertEqual(top[0]["children"][1]["rect"]["anchoredPosition"], [120.0, -80.0])


DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "data")
# The mechanics whose level summaries pay the story levels' star diamonds; the others pay coins.
STAR_PAYING_TYPES = {"E", "TM"}


def sheet(folder, name):
    import json
    with open(os.path.join(DATA, folder, name + ".json"), encoding="utf-8") as f:
        values = json.load(f)["values"]
    return [dict(zip(values[0], cells + [""] * (len(values[0]) - len(cells)))) for cells in values[1:]]


class SampleBalanceTest(unittest.TestCase):
    """A player who wins every story level with three stars on Medium can buy the whole garden
    and reaches the last goal of the diamond achievement."""

    def earned_on_medium(self):
        types = {row["#scene"].split("_")[0]: row["#type"] for row in sheet("main", "Locations")}
        levels = [row for row in sheet("main", "StoryLevels") if row["#PCM"]]
        return sum(3 * int(row["#PCM"]) for row in levels if types.get(row["#level"].split("_")[0]) in STAR_PAYING_TYPES)

    def test_the_garden_costs_no_more_than_the_start_and_the_stars_give(self):
        start = next(int(row["#initial_value"]) for row in sheet("main", "Resources") if row["#code_name"] == "premium_currency")
        prices = sum(int(row["#price"]) for row in sheet("main", "Collectibles"))
        self.assertLessEqual(prices, start + self.earned_on_medium())

    def test_the_stars_alone_reach_the_diamond_achievements_last_goal(self):
        goals = next(row["#goals"] for row in sheet("main", "Achievements") if row["#kind"] == "AchievementGetDiamonds")
        self.assertGreaterEqual(self.earned_on_medium(), int(goals.split()[-1]))


if __name__ == "__main__":
    unittest.main()
