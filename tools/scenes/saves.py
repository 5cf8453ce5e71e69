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



def update_base(doc):
    doc.upsert_component(doc.object_at("MainManager"), {"type": "ROOT_SaveManager"})


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "base.json")
    return json_splice.finish([path] if json_splice.update(path, update_base, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
