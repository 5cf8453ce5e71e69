#!/usr/bin/env python3
"""The save manager in data/scenes/base.json: the ROOT_SaveManager component of the MainManager
object, which brings every slot read back to the current save version.

  tools/scenes/saves.py [--check] [DATA_DIR]

Upserts through json_splice: the component is replaced where it stands (or added last the first
time) and every other byte of the file stays as it was. Running it twice changes nothing.
--check writes nothing and exits 1 when the file is not what this script makes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def main(args):
    check = "--check" in args
    paths = [a for a in args if a != "--check"]
    path = os.path.join(paths[0] if paths else DATA, "scenes", "base.json")
    doc = json_splice.load(path)
    before = doc.text
    doc.upsert_component(doc.object_at("MainManager"), {"type": "ROOT_SaveManager"})
    if check:
        if doc.text != before:
            print("saves.py: " + path + " is not what tools/scenes/saves.py makes; run it")
            return 1
        return 0
    if doc.text != before:
        json_splice.save(path, doc)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
