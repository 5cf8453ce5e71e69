#!/usr/bin/env python3
"""Tests of tools/regenerate.py's comparison of a regenerated data folder with the committed one."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import regenerate  # noqa: E402


def put(folder, rel, data):
    path = os.path.join(folder, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Differences(unittest.TestCase):
    def test_names_each_changed_missing_and_new_file_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as made, tempfile.TemporaryDirectory() as committed:
            for rel, ours, theirs in [("scenes/same.json", b"{}\n", b"{}\n"),
                                      ("scenes/spaced.json", b'{"a": 1}\n', b'{"a":  1}\n'),
                                      ("art/deep/pic.png", b"\x89PNG\x00", b"\x89PNG\x01"),
                                      ("audio/gone.wav", None, b"RIFF"),
                                      ("sheets/extra.json", b"[]", None)]:
                if ours is not None:
                    put(made, rel, ours)
                if theirs is not None:
                    put(committed, rel, theirs)
            found = [os.path.relpath(p, committed) for p in regenerate.differences(made, committed)]
            self.assertEqual(found, ["art/deep/pic.png", "audio/gone.wav (not made)", "scenes/spaced.json",
                                     "sheets/extra.json (new)"])


if __name__ == "__main__":
    unittest.main()
