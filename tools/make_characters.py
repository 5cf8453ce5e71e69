#!/usr/bin/env python3
"""Writes the loading-screen character as a skeleton (data/skeletons/NAME.skeleton.json) and
the object template that shows it (data/templates/NAME.json). Rerun to remake it. The story
actors, drawn with shaped attachments, come from make_actors.py.

The skeleton renderer draws each bone as a filled bar, so a character is built from layered
bars: a dark outline bar under each fill, a darker strip on the side away from the light and
a lighter strip towards it, octagon heads made of a square and the same square turned 45
degrees. Bones of zero length are the joints the animations move; the drawn bars hang off them.
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))


def shade(color, k):
    """Darker (k < 1) or lighter (k > 1) form of an RGB colour, kept in range."""
    if k <= 1:
        return [round(c * k, 3) for c in color]
    return [round(c + (1 - c) * (k - 1), 3) for c in color]


class Skeleton:
    def __init__(self):
        self.bones = []

    def joint(self, name, parent, x=0.0, y=0.0, rotation=0.0):
        bone = {"name": name, "length": 0}
        if parent:
            bone["parent"] = parent
        if x:
            bone["x"] = round(x, 4)
        if y:
            bone["y"] = round(y, 4)
        if rotation:
            bone["rotation"] = round(rotation, 3)
        self.bones.append(bone)

    def bar(self, name, parent, cx, cy, length, width, color, angle=0.0, alpha=1.0):
        """A bar centred on (cx, cy) in the parent's frame, its long side at angle degrees."""
        a = math.radians(angle)
        ox, oy = cx - math.cos(a) * length / 2, cy - math.sin(a) * length / 2
        self.bones.append({"name": name, "parent": parent, "x": round(ox, 4), "y": round(oy, 4),
                           "rotation": round(angle, 3), "length": round(length, 4), "width": round(width, 4),
                           "color": [*color[:3], alpha]})

    def limb(self, name, parent, length, width, fill, outline):
        """A limb pointing along its joint: outline, fill, then a lit edge."""
        self.bar(name + "_line", parent, length / 2, 0, length + 0.04, width + 0.04, outline)
        self.bar(name, parent, length / 2, 0, length, width, fill)
        self.bar(name + "_lit", parent, length / 2, width * 0.28, length * 0.9, width * 0.22, shade(fill, 1.25))

    def disc(self, name, parent, cx, cy, size, color):
        """A round shape from stacked slices (bars can only be rectangles); cx runs across them."""
        r = size / 2
        n = 9 if size > 0.3 else 5
        h = size / n
        for i in range(n):
            off = -r + h * (i + 0.5)
            half = math.sqrt(max(r * r - off * off, 0)) + h * 0.25
            self.bar(f"{name}_{i}", parent, cx + off, cy, h * 1.08, 2 * half, color)


def build_character(look):
    s = Skeleton()
    skin, hair, shirt, trousers, shoes = look["skin"], look["hair"], look["shirt"], look["trousers"], look["shoes"]
    ink = [0.18, 0.12, 0.1]
    s.joint("root", None)
    # The ground shadow: two flat bars make a soft oval.
    s.bar("shadow", "root", 0, 0.02, 1.0, 0.1, [0, 0, 0], alpha=0.22)
    s.bar("shadow_core", "root", 0, 0.02, 0.7, 0.16, [0, 0, 0], alpha=0.22)
    s.joint("hip", "root", y=0.78)
    s.joint("torso", "hip", rotation=90)
    # Back arm first: it is drawn behind the body.
    s.joint("armBack", "torso", x=0.66, y=-0.3, rotation=-170)
    s.limb("armBack_sleeve", "armBack", 0.5, 0.15, shade(shirt, 0.8), ink)
    s.disc("armBack_hand", "armBack", 0.56, 0, 0.16, shade(skin, 0.85))
    for side, dy in (("L", 0.13), ("R", -0.13)):
        s.joint("leg" + side, "hip", x=dy, rotation=-90)
        s.limb("leg" + side + "_trouser", "leg" + side, 0.66, 0.19, trousers, ink)
        s.bar("leg" + side + "_shoe_line", "leg" + side, 0.7, 0.04 if side == "L" else -0.04, 0.14, 0.28, ink)
        s.bar("leg" + side + "_shoe", "leg" + side, 0.7, 0.04 if side == "L" else -0.04, 0.1, 0.24, shoes)
    # Body: outline, cloth, shade on the right, light on the left, then the details.
    s.bar("body_line", "torso", 0.37, 0, 0.8, 0.64, ink)
    s.bar("body", "torso", 0.37, 0, 0.76, 0.6, shirt)
    s.bar("body_shade", "torso", 0.37, -0.22, 0.76, 0.16, shade(shirt, 0.78))
    s.bar("body_lit", "torso", 0.42, 0.2, 0.6, 0.1, shade(shirt, 1.3))
    if look.get("apron"):
        apron = look["apron"]
        s.bar("apron_line", "torso", 0.22, 0, 0.5, 0.42, shade(apron, 0.7))
        s.bar("apron", "torso", 0.22, 0, 0.46, 0.38, apron)
        s.bar("apron_pocket", "torso", 0.16, 0, 0.12, 0.18, shade(apron, 0.85))
        s.bar("apron_strap", "torso", 0.56, 0, 0.3, 0.08, apron)
    else:
        s.bar("belt", "torso", 0.04, 0, 0.08, 0.62, shade(trousers, 0.7))
        s.bar("buckle", "torso", 0.04, 0, 0.08, 0.1, [0.95, 0.8, 0.3])
    s.joint("head", "torso", x=0.8)
    s.bar("neck", "head", 0.0, 0, 0.12, 0.16, shade(skin, 0.8))
    if look.get("ponytail"):
        s.joint("ponytail", "head", x=0.32, y=-0.22, rotation=-140)
        s.limb("ponytail_hair", "ponytail", 0.36, 0.16, hair, ink)
    s.disc("face_line", "head", 0.3, 0, 0.62, ink)
    s.disc("face", "head", 0.3, 0, 0.57, skin)
    s.disc("face_shade", "head", 0.26, -0.1, 0.36, shade(skin, 0.92))
    s.disc("face_lit", "head", 0.36, 0.1, 0.3, shade(skin, 1.12))
    # Hair on top and a fringe; head frame: x is up, y is left.
    s.bar("hair_top", "head", 0.52, 0, 0.2, 0.56, hair)
    s.bar("hair_lit", "head", 0.58, 0.08, 0.06, 0.3, shade(hair, 1.35))
    s.bar("hair_sideL", "head", 0.4, 0.25, 0.3, 0.1, hair)
    s.bar("hair_sideR", "head", 0.4, -0.25, 0.3, 0.1, hair)
    if look.get("cap"):
        cap = look["cap"]
        s.bar("cap", "head", 0.6, 0, 0.18, 0.58, cap)
        s.bar("cap_lit", "head", 0.65, 0.06, 0.06, 0.36, shade(cap, 1.3))
        s.bar("cap_brim", "head", 0.5, -0.3, 0.06, 0.3, shade(cap, 0.7))
    # Eyes with a glint, cheeks, a smile.
    for side, dy in (("L", 0.11), ("R", -0.11)):
        s.bar("eye" + side, "head", 0.32, dy, 0.1, 0.07, ink)
        s.bar("eye" + side + "_glint", "head", 0.345, dy + 0.012, 0.03, 0.025, [1, 1, 1])
        s.bar("cheek" + side, "head", 0.22, dy * 1.45, 0.05, 0.08, [0.95, 0.5, 0.5], alpha=0.6)
    s.bar("mouth", "head", 0.17, 0, 0.035, 0.12, [0.6, 0.2, 0.2])
    s.bar("mouth_cornerL", "head", 0.19, 0.065, 0.04, 0.03, [0.6, 0.2, 0.2])
    s.bar("mouth_cornerR", "head", 0.19, -0.065, 0.04, 0.03, [0.6, 0.2, 0.2])
    if look.get("scarf"):
        scarf = look["scarf"]
        s.bar("scarf_line", "torso", 0.74, 0, 0.14, 0.5, shade(scarf, 0.6))
        s.bar("scarf", "torso", 0.74, 0, 0.1, 0.46, scarf)
        s.bar("scarf_end", "torso", 0.55, 0.12, 0.3, 0.1, shade(scarf, 0.85))
        s.bar("scarf_stripe", "torso", 0.5, 0.12, 0.04, 0.1, shade(scarf, 1.4))
    # Front arm last: it is drawn over the body.
    s.joint("armFront", "torso", x=0.66, y=0.3, rotation=170)
    s.limb("armFront_sleeve", "armFront", 0.5, 0.15, shirt, ink)
    s.disc("armFront_hand", "armFront", 0.56, 0, 0.16, skin)
    return s.bones


ANIMATIONS = {
    # Breathing: the body bobs, the head nods a little, the arms sway.
    "idle": {"duration": 1.6, "bones": {
        "hip": {"translate": [[0, [0, 0]], [0.8, [0, 0.025]], [1.6, [0, 0]]]},
        "head": {"rotate": [[0, 0], [0.8, 4], [1.6, 0]]},
        "armFront": {"rotate": [[0, 0], [0.8, -5], [1.6, 0]]},
        "armBack": {"rotate": [[0, 0], [0.8, 5], [1.6, 0]]}}},
    # The front arm goes up and waves twice, the head tilts towards it.
    "wave": {"duration": 1.6, "bones": {
        "armFront": {"rotate": [[0, 0], [0.3, -140], [0.55, -115], [0.8, -145], [1.05, -115], [1.35, -140], [1.6, 0]]},
        "head": {"rotate": [[0, 0], [0.4, -6], [1.2, -6], [1.6, 0]]},
        "hip": {"translate": [[0, [0, 0]], [0.8, [0, 0.02]], [1.6, [0, 0]]]}}},
    # A happy hop: crouch, jump with the arms up, land.
    "bounce": {"duration": 0.9, "events": [{"time": 0.75, "name": "land"}], "bones": {
        "hip": {"translate": [[0, [0, 0]], [0.15, [0, -0.06]], [0.45, [0, 0.32]], [0.75, [0, 0]], [0.9, [0, 0]]]},
        "legL": {"rotate": [[0, 0], [0.15, -12], [0.45, 10], [0.75, 0]]},
        "legR": {"rotate": [[0, 0], [0.15, 12], [0.45, -10], [0.75, 0]]},
        "armFront": {"rotate": [[0, 0], [0.45, -120], [0.9, 0]]},
        "armBack": {"rotate": [[0, 0], [0.45, 120], [0.9, 0]]},
        "head": {"rotate": [[0, 0], [0.45, 5], [0.9, 0]]}}},
}

# The loading character shows all three.
PONYTAIL_SWING = {"ponytail": {"rotate": [[0, 0], [0.8, 8], [1.6, 0]]}}

LOOKS = {
    "loadingCharacter": {"skin": [0.98, 0.84, 0.7], "hair": [0.95, 0.7, 0.25], "shirt": [0.45, 0.55, 0.95],
                         "trousers": [0.95, 0.75, 0.3], "shoes": [0.8, 0.3, 0.3], "ponytail": True,
                         "scarf": [0.3, 0.75, 0.6]},
}


def skeleton_document(name):
    look = LOOKS[name]
    animations = json.loads(json.dumps(ANIMATIONS))
    if look.get("ponytail"):
        for anim in animations.values():
            anim["bones"].update(json.loads(json.dumps(PONYTAIL_SWING)))
            # The swing keeps to each animation's own length.
            keys = anim["bones"]["ponytail"]["rotate"]
            keys[1][0], keys[2][0] = anim["duration"] / 2, anim["duration"]
    return {"bones": build_character(look), "animations": animations}


def template_document(name, animation):
    return {"name": name, "components": [
        {"type": "SkeletonAnimation", "skeleton": name, "animation": animation, "loop": True, "showLabel": False}]}


def write_json(path, doc):
    if json_splice.write(path, doc):
        print("wrote", os.path.relpath(path))


def main(data=DATA):
    skeletons, templates = os.path.join(data, "skeletons"), os.path.join(data, "templates")
    for name in LOOKS:
        write_json(os.path.join(skeletons, name + ".skeleton.json"), skeleton_document(name))
    write_json(os.path.join(templates, "loadingCharacter.json"), template_document("loadingCharacter", "wave"))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
