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


if __name__ == "__main__":
    unittest.main()
