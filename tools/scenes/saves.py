#!/usr/bin/env python3
"""The save manager in data/scenes/base.json: the ROOT_SaveManager component of the MainManager
object, which brings every slot read back to the current save version.

  tools/scenes/saves.py [DATA_DIR]

Upserts through json_splice: the component is replaced where it stands (or added last the first
time) and every other byte of the file stays as it was. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def main(data=DATA):
    path = os.path.join(data, "scenes", "base.json")
    doc = json_splice.load(path)
    doc.upsert_component(doc.object_at("MainManager"), {"type": "ROOT_SaveManager"})
    json_splice.save(path, doc)


if __name__ == "__main__":
    main(*sys.argv[1:2])
