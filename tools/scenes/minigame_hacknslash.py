#!/usr/bin/env python3
"""The hack-and-slash minigame as an object template, data/templates/Minigame_HackNSlash.json:
two rooms side by side, each with its floor, its walls (shown once the room is unlocked), an
entrance and an exit door and two waves of enemies (one, then two); and its look-at scene
data/scenes/minigame_hacknslash.json. The operative is the level's spawned actor named by the
launching row; the pictures come from tools/make_minigame_hacknslash_art.py.

  tools/scenes/minigame_hacknslash.py [--check] [DATA_DIR]

Each file is this script's whole. Running it twice changes nothing.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_HackNSlash"
ART = "art/minigames/hacknslash/"
ROOM_SPACING = 12.0  # world units between the rooms' centres
HALF_WIDTH, HEIGHT = 5.0, 5.0
WAVES = [[(2.5, 0.8)], [(3.0, -1.0), (3.6, 1.2)]]  # enemy places in a room, per wave


def sprite(picture, order):
    return {"type": "SpriteRenderer", "sprite": ART + picture, "sortingOrder": order}


def ref(path, component=None):
    return {"ref": path, "component": component} if component else {"ref": path}


def enemy(name, at):
    return {"name": name, "transform": {"position": [at[0], at[1], at[1]]},
            "components": [sprite("enemy.png", 3), {"type": "BoxCollider2D", "size": [0.8, 0.8]},
                           {"type": "CircleCollider2D", "radius": 1.2, "isTrigger": True},
                           {"type": "HackNSlashEnemy", "movementSpeed": 2.5, "attackAnimation": "attack",
                            "takeDamageAnimation": "hit"}]}


def room(index):
    name = "Room%d" % (index + 1)
    enemies = []
    waves = []
    for w, places in enumerate(WAVES):
        names = ["Enemy%d_%d" % (w + 1, e + 1) for e in range(len(places))]
        enemies += [enemy(n, at) for n, at in zip(names, places)]
        waves.append({"enemies": [ref("%s/%s" % (name, n), "HackNSlashEnemy") for n in names], "isActive": False})

    def door(door_name, x):
        return {"name": door_name, "transform": {"position": [x, 0, 0]},
                "components": [sprite("door.png", 2), {"type": "BoxCollider2D", "size": [0.4, HEIGHT]}]}
    walls = {"name": "Walls", "children": [
        {"name": "Left", "transform": {"position": [-HALF_WIDTH - 0.3, 0, 0]}, "components": [sprite("wall.png", 2)]},
        {"name": "Right", "transform": {"position": [HALF_WIDTH + 0.3, 0, 0]}, "components": [sprite("wall.png", 2)]}]}
    return {"name": name, "transform": {"position": [index * ROOM_SPACING, 0, 0]},
            "components": [{"type": "HackNSlashRoom", "entranceDoor": ref(name + "/Entrance", "BoxCollider2D"),
                            "exitDoor": ref(name + "/Exit", "BoxCollider2D"), "wallsParent": ref(name + "/Walls"),
                            "activationDistance": 2, "enemyWaves": waves}],
            "children": [{"name": "Floor", "components": [sprite("floor.png", 1)]}, walls,
                         door("Entrance", -HALF_WIDTH), door("Exit", HALF_WIDTH)] + enemies}


def template():
    return {"name": NAME,
            "components": [{"type": "MinigameHackNSlash", "cameraSpeed": 5,
                            "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameHackNSlash.png",
                                                      "TutorialTextId": "minigame_hint_hack_n_slash"}}],
            "children": [room(0), room(1)]}


def look_at():
    """The template's first room under an orthographic camera; the fight does not run in it,
    for want of a spawned operative."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 3.84, "backgroundColor": "#2A3442FF"}]},
                        {"name": NAME, "template": NAME}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", NAME + ".json"), template()),
                        (os.path.join(data, "scenes", "minigame_hacknslash.json"), look_at())):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
