#!/usr/bin/env python3
"""The achievements configuration in data/scenes/config.json: the AchievementsConfig object,
which reads the main spreadsheet's "Achievements" sheet at start-up, and its first child, the
holder the achievements are placed on.

  tools/scenes/achievements_config.py [--check]

--check only reports whether config.json holds what this script makes (exit 1 when not).

Upserts by name: each run replaces this object and leaves every other object alone, so
running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "AchievementsConfig"


def config_object():
    return {"name": NAME,
            "components": [{"type": "AchievementsConfig", "sheetName": "Achievements"}],
            "children": [{"name": "Achievements"}]}


def main(check=False):
    path = os.path.join(DATA, "scenes", "config.json")
    doc = json_splice.load(path)
    before = doc.text
    doc.upsert_object(config_object(), after="UIConfig")
    if check:
        if doc.text != before:
            print("stale:", path)
            return 1
        return 0
    json_splice.save(path, doc)
    return 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
