#!/usr/bin/env python3
"""The achievements configuration in data/scenes/config.json: the AchievementsConfig object,
which reads the main spreadsheet's "Achievements" sheet at start-up, and its first child, the
holder the achievements are placed on.

  tools/scenes/achievements_config.py [--check] [DATA_DIR]

--check only reports whether config.json holds what this script makes (exit 1 when not).

Upserts by name: each run replaces this object and leaves every other object alone, so
running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "AchievementsConfig"


def config_object():
    return {"name": NAME,
            "components": [{"type": "AchievementsConfig", "sheetName": "Achievements"}],
            "children": [{"name": "Achievements"}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "config.json")
    changed = json_splice.update(path, lambda doc: doc.upsert_object(config_object(), after="UIConfig"), check)
    return json_splice.finish([path] if changed else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
