#!/usr/bin/env python3
"""Tests of tools/scenes/json_splice.py, the writer every generator goes through: what it keeps,
what it lays out anew, and that generators sharing a file agree on its bytes."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

# Laid out by hand, as parts of the shared scenes are.
SCENE = """{
  "objects": [
    {"name": "A",
     "components": [{"type": "T", "x": 1,   "y": [1, 2]}]},
    {"name": "B", "children": []}
  ]
}
"""


def component(doc):
    return doc.component(doc.object_at("A"), "T")


class Replacing(unittest.TestCase):
    def test_a_value_already_there_keeps_its_bytes(self):
        doc = json_splice.Document(SCENE)
        doc.replace(component(doc), {"type": "T", "x": 1, "y": [1, 2]})
        doc.set_member(component(doc), "x", 1)
        self.assertEqual(doc.text, SCENE)

    def test_a_value_the_game_reads_otherwise_is_written(self):
        cases = [("1.0 is not 1", {"type": "T", "x": 1.0, "y": [1, 2]}),
                 ("true is not 1", {"type": "T", "x": True, "y": [1, 2]}),
                 ("member order counts", {"type": "T", "y": [1, 2], "x": 1})]
        for name, value in cases:
            with self.subTest(name):
                doc = json_splice.Document(SCENE)
                doc.replace(component(doc), value)
                self.assertEqual(json.dumps(json.loads(doc.text)["objects"][0]["components"][0]), json.dumps(value))
                self.assertIn(json_splice.dumps(value, 0), doc.text)

    def test_an_object_goes_into_an_empty_array(self):
        doc = json_splice.Document(SCENE)
        doc.upsert_child(doc.object_at("B"), {"name": "C"})
        self.assertEqual(json.loads(doc.text)["objects"][1]["children"], [{"name": "C"}])

    def test_generators_sharing_a_file_make_the_same_bytes_in_either_order(self):
        def first(doc):
            doc.upsert_object({"name": "D", "components": [{"type": "U", "long": ["x" * 40] * 4}]}, after="A")

        def second(doc):
            doc.set_member(component(doc), "z", {"ref": "B", "component": "T"})
        one, other = json_splice.Document(SCENE), json_splice.Document(SCENE)
        first(one), second(one), second(other), first(other)
        self.assertEqual(one.text, other.text)
        # And running them again changes nothing.
        again = json_splice.Document(one.text)
        first(again), second(again)
        self.assertEqual(again.text, one.text)


class Files(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "sub", "file.json")

    def tearDown(self):
        self.folder.cleanup()

    def read(self):
        with open(self.path, encoding="utf-8") as f:
            return f.read()

    def test_write_lays_a_new_file_out_and_keeps_one_that_holds_the_value(self):
        value = {"parameters": [], "layers": [{"name": "Base", "states": [{"name": "Idle"}] * 30}]}
        self.assertTrue(json_splice.write(self.path, value))
        self.assertEqual(self.read(), json_splice.dumps(value, 0) + "\n")
        with open(self.path, "w", encoding="utf-8") as f:
            json.dump(value, f, indent=1)
        hand = self.read()
        self.assertFalse(json_splice.write(self.path, value))
        self.assertEqual(self.read(), hand)
        value["parameters"].append({"name": "go", "type": "trigger"})
        self.assertTrue(json_splice.write(self.path, value))
        self.assertEqual(self.read(), json_splice.dumps(value, 0) + "\n")

    def test_check_writes_nothing_and_says_whether_it_would(self):
        self.assertTrue(json_splice.write(self.path, {"a": 1}, check=True))
        self.assertFalse(os.path.exists(self.path))
        json_splice.write(self.path, {"a": 1})
        self.assertFalse(json_splice.update(self.path, lambda doc: doc.set_member(doc.root, "a", 1), check=True))
        self.assertTrue(json_splice.update(self.path, lambda doc: doc.set_member(doc.root, "a", 2), check=True))
        self.assertEqual(json.loads(self.read()), {"a": 1})

    def test_the_command_line_takes_check_and_a_data_folder_in_either_order(self):
        cases = [([], (json_splice.DATA, False)), (["--check"], (json_splice.DATA, True)),
                 (["/d", "--check"], ("/d", True)), (["--check", "/d"], ("/d", True)), (["/d"], ("/d", False))]
        for argv, expected in cases:
            with self.subTest(argv=argv):
                self.assertEqual(json_splice.arguments(argv), expected)


if __name__ == "__main__":
    unittest.main()
