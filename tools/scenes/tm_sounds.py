#!/usr/bin/env python3
"""The time-management mechanic's event sounds in the game's sound configuration.

  tools/scenes/tm_sounds.py [--check] [DATA_DIR]

Upserts, by marker, one entry per time-management game sound marker into the gameConfig list
of SoundConfig in data/scenes/config.json and leaves every other entry alone; running it
twice changes nothing. The clips are made by tools/audio/make_audio.py (sfx/tm_*.wav).
--check exits 1 when the scene would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import json_splice  # noqa: E402



def sfx(name):
    return "audio/sfx/tm_" + name + ".wav"


# GameSoundMarker value -> clip. Item kinds without a sound of their own share the "other" one.
MARKERS = [
    (1, "target_added"), (2, "item_pick"), (13, "clean_table"), (15, "critter_found"),
    (16, "star_1"), (17, "star_2"), (18, "star_3"), (19, "order_complete"), (20, "order_fail"),
    (21, "customer_order"), (22, "customer_checkout"),
    (23, "cooker_cooking_drink"), (24, "cooker_done_drink"), (25, "cooker_burned_other"),
    (26, "cooker_cooking_food"), (27, "cooker_done_food"), (28, "cooker_burned_food"),
    (29, "cooker_cooking_text"), (30, "cooker_done_other"), (31, "cooker_burned_other"),
    (32, "cooker_cooking_other"), (33, "cooker_done_other"), (34, "cooker_burned_other"),
    (35, "cooker_cooking_other"), (36, "cooker_burned_other"), (37, "cooker_done_other"),
    (39, "compound_start"), (40, "compound_add"), (41, "compound_start"), (42, "compound_add"),
    (43, "compound_start"), (44, "compound_add"),
    (45, "order_target_spawn"), (46, "order_target_despawn"), (49, "progress_full"),
    (51, "hidden_object_found"), (52, "customer_consume"),
]


def update(doc):
    for marker, clip in MARKERS:
        # Found again each time: an edit moves every node after it.
        game = doc.component(doc.object_at("SoundConfig"), "SoundConfig").members["gameConfig"][1]
        # Kept in marker order: after the nearest lower marker, else before the first one.
        lower = [e.value["marker"] for e in game.elements if e.value["marker"] < marker]
        first = game.elements[0].value["marker"] if game.elements else None
        entry = {"marker": marker, "clip": [sfx(clip)]}
        if lower:
            doc.upsert_element(game, entry, "marker", after=max(lower))
        else:
            doc.upsert_element(game, entry, "marker", before=first)


def main(argv):
    data, check = json_splice.arguments(argv)
    path = os.path.join(data, "scenes", "config.json")
    return json_splice.finish([path] if json_splice.update(path, update, check) else [], check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
