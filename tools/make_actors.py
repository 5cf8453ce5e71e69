#!/usr/bin/env python3
"""Writes the story actors Mia, Tom and Ben: one skeleton per facing (front, side, back and
seated: data/skeletons/NAME.skeleton.json, NAME_e, NAME_n, NAME_sit) drawn with shaped
attachments (ellipses, capsules, polygons with outlines and shading), and the object
templates that make them actors (data/templates/NAME.json, and the same in
data/resources/Actors/NAME.json, where the animation viewer finds the actors). Rerun to remake them.

Every facing has the same joints (root, hip, torso, head, jaw, armFront, armBack, legL, legR,
ponytail), so the scripts' animation names work on each. The joints are bones that draw
nothing; slots on them carry the attachments, drawn in slot order. A "winter" skin swaps the
clothes for a coat and adds a scarf; worn attachments ("hat", "bag") fill their slots.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes"))
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "data"))

INK = [0.2, 0.13, 0.11]
LINE = 0.024


def shade(color, k):
    """Darker (k < 1) or lighter (k > 1) form of a colour, kept in range."""
    if k <= 1:
        return [round(c * k, 3) for c in color[:3]] + color[3:]
    return [round(c + (1 - c) * (k - 1), 3) for c in color[:3]] + color[3:]


def r4(v):
    return round(v, 4)


class Rig:
    def __init__(self):
        self.bones = [{"name": "root", "length": 0, "width": 0}]
        self.slots = []
        self.skins = {"default": {}}

    def joint(self, name, parent, x=0.0, y=0.0, rotation=0.0):
        bone = {"name": name, "parent": parent, "length": 0, "width": 0}
        if x:
            bone["x"] = r4(x)
        if y:
            bone["y"] = r4(y)
        if rotation:
            bone["rotation"] = r4(rotation)
        self.bones.append(bone)

    def part(self, slot, bone, shape, color, x=0.0, y=0.0, w=0.1, h=0.1, rotation=0.0, line=LINE, shaded=0.85,
             points=None, skin="default", attachment=None, setup=True):
        """One slot (added the first time its name is seen) and its attachment in a skin."""
        attachment = attachment or slot
        if not any(s["name"] == slot for s in self.slots):
            entry = {"name": slot, "bone": bone}
            if setup:
                entry["attachment"] = attachment
            self.slots.append(entry)
        a = {"shape": shape, "color": color}
        if shaded != 1:
            a["shade"] = shade(color, shaded)
        if shape == "polygon":
            a["points"] = [[r4(px), r4(py)] for px, py in points]
        else:
            a["width"], a["height"] = r4(w), r4(h)
        if x:
            a["x"] = r4(x)
        if y:
            a["y"] = r4(y)
        if rotation:
            a["rotation"] = r4(rotation)
        if line:
            a["line"], a["lineColor"] = line, INK
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment] = a

    def document(self, animations):
        return {"bones": self.bones, "slots": self.slots, "skins": self.skins, "animations": animations}


def torso_points(bottom, top, half_bottom, half_top, y_shift=0.0):
    """A body outline in the torso's frame (x up, y to the left), round at the shoulders."""
    return [(bottom, half_bottom + y_shift), (top - 0.14, half_top + y_shift), (top - 0.03, half_top * 0.8 + y_shift),
            (top, half_top * 0.35 + y_shift), (top, -half_top * 0.35 + y_shift), (top - 0.03, -half_top * 0.8 + y_shift),
            (top - 0.14, -half_top + y_shift), (bottom, -half_bottom + y_shift)]


def legs(rig, look, spread, length, shoe_forward):
    for side, dx in (("L", spread), ("R", -spread)):
        bone = "leg" + side
        rig.joint(bone, "hip", x=dx, rotation=-90)
        rig.part(bone + "_trouser", bone, "capsule", look["trousers"], x=length / 2, w=length + 0.06, h=0.21)
        rig.part(bone + "_shoe", bone, "ellipse", look["shoes"], x=length + 0.02, y=shoe_forward, w=0.13, h=0.27)


def arm(rig, look, name, shoulder_x, shoulder_y, rotation, sleeve_shade=1.0):
    rig.joint(name, "torso", x=shoulder_x, y=shoulder_y, rotation=rotation)
    rig.part(name + "_sleeve", name, "capsule", shade(look["shirt"], sleeve_shade), x=0.27, w=0.62, h=0.16)
    rig.part(name + "_sleeve", name, "capsule", shade(look["coat"], sleeve_shade), x=0.27, w=0.64, h=0.18,
             skin="winter")
    rig.part(name + "_hand", name, "ellipse", look["skin"], x=0.6, w=0.17, h=0.16)


def body(rig, look, half, y_shift=0.0, apron_side=0.0):
    rig.part("body", "torso", "polygon", look["shirt"], points=torso_points(-0.04, 0.78, half, half + 0.03, y_shift))
    rig.part("body", "torso", "polygon", look["coat"], points=torso_points(-0.1, 0.8, half + 0.03, half + 0.05, y_shift),
             skin="winter")
    if look.get("apron"):
        a = look["apron"]
        rig.part("apron", "torso", "polygon", a, shaded=0.9, line=0.016,
                 points=torso_points(0.02, 0.52, half * 0.75, half * 0.62, y_shift + apron_side))
        rig.part("apron_pocket", "torso", "rect", shade(a, 0.88), x=0.2, y=y_shift + apron_side, w=0.12, h=0.2,
                 line=0.012)
    elif look.get("suspenders"):
        s = look["suspenders"]
        for dy in (0.14, -0.14):
            if abs(y_shift) < 0.01 or dy * y_shift < 0:
                rig.part("strap" + ("L" if dy > 0 else "R"), "torso", "rect", s, x=0.4, y=dy + y_shift * 0.5, w=0.76,
                         h=0.06, line=0.01)
        rig.part("belt", "torso", "rect", shade(look["trousers"], 0.7), x=0.02, y=y_shift, w=0.08, h=half * 2 - 0.02,
                 line=0.012)
    else:
        rig.part("belt", "torso", "rect", shade(look["trousers"], 0.7), x=0.02, y=y_shift, w=0.08, h=half * 2 - 0.02,
                 line=0.012)
        rig.part("buckle", "torso", "rect", [0.95, 0.8, 0.3], x=0.02, y=y_shift, w=0.07, h=0.1, line=0.01)
    # Winter: a scarf, drawn only with that skin.
    rig.part("scarf", "torso", "capsule", look["scarf"], x=0.74, y=y_shift, w=0.14, h=half * 2 - 0.04, skin="winter")


def worn(rig, look, facing):
    """Slots that stay empty until an actor wears them."""
    hat = look["hat"]
    side = facing == "e"
    rig.part("hat", "head", "ellipse", hat, x=0.6, y=0.0, w=0.26, h=0.72 if not side else 0.66, setup=False)
    rig.part("bag", "torso", "rect", look["bag"], x=0.16, y=(0.26 if facing != "n" else -0.26) if not side else 0.18,
             w=0.26, h=0.22, setup=False)


def head_front(rig, look, back=False):
    skin, hair = look["skin"], look["hair"]
    rig.joint("head", "torso", x=0.8)
    rig.part("neck", "head", "rect", shade(skin, 0.82), x=0.0, w=0.14, h=0.16, line=0)
    if look.get("ponytail"):
        rig.joint("ponytail", "head", x=0.36, y=0.0, rotation=180)
    else:
        rig.joint("ponytail", "head", x=0.36, rotation=180)
    rig.part("hair_back", "head", "ellipse", hair, x=0.31, w=0.7, h=0.68)
    for side, dy in (("L", 0.3), ("R", -0.3)):
        rig.part("ear" + side, "head", "ellipse", shade(skin, 0.92), x=0.29, y=dy, w=0.13, h=0.09)
    if back:
        rig.part("hair_cover", "head", "ellipse", shade(hair, 0.92), x=0.3, w=0.66, h=0.64, shaded=0.8)
        rig.joint("jaw", "head", x=0.15)
        if look.get("ponytail"):
            rig.part("ponytail_hair", "ponytail", "capsule", hair, x=0.2, w=0.46, h=0.17)
    else:
        rig.part("face", "head", "ellipse", skin, x=0.28, w=0.6, h=0.58, shaded=0.9)
        for side, dy in (("L", 0.115), ("R", -0.115)):
            rig.part("eye" + side, "head", "ellipse", INK, x=0.3, y=dy, w=0.11, h=0.08, line=0, shaded=1)
            rig.part("eye" + side + "_glint", "head", "ellipse", [1, 1, 1, 1], x=0.325, y=dy + 0.015, w=0.03, h=0.03,
                     line=0, shaded=1)
            rig.part("brow" + side, "head", "rect", shade(hair, 0.8), x=0.4, y=dy, w=0.025, h=0.09, line=0, shaded=1,
                     rotation=-8 if dy > 0 else 8)
            rig.part("cheek" + side, "head", "ellipse", [0.95, 0.5, 0.5, 0.45], x=0.2, y=dy * 1.5, w=0.07, h=0.1, line=0,
                     shaded=1)
        rig.part("nose", "head", "ellipse", shade(skin, 0.85), x=0.23, w=0.05, h=0.06, line=0, shaded=1)
        if look.get("beard"):
            # Under the mouth, which stays on top of it.
            rig.part("beard", "head", "polygon", look["beard"], shaded=0.9, line=0.016,
                     points=[(0.04, 0.0), (0.09, 0.2), (0.2, 0.28), (0.22, 0.0), (0.2, -0.28), (0.09, -0.2)])
        rig.joint("jaw", "head", x=0.15)
        rig.part("mouth_inside", "jaw", "ellipse", [0.45, 0.12, 0.14, 1], x=-0.005, w=0.05, h=0.1, line=0, shaded=1)
        rig.part("mouth", "head", "ellipse", [0.62, 0.22, 0.22, 1], x=0.155, w=0.03, h=0.13, line=0, shaded=1)
    if not back:
        rig.part("fringe", "head", "ellipse", hair, x=0.54, w=0.3, h=0.64, shaded=0.9)
    if look.get("cap"):
        cap = look["cap"]
        rig.part("cap", "head", "ellipse", cap, x=0.62, w=0.22, h=0.7)
        if not back:
            rig.part("cap_brim", "head", "ellipse", shade(cap, 0.75), x=0.52, w=0.08, h=0.56)
    rig.part("beanie", "head", "ellipse", look["scarf"], x=0.6, w=0.3, h=0.72, skin="winter")


def head_side(rig, look):
    skin, hair = look["skin"], look["hair"]
    rig.joint("head", "torso", x=0.8)
    rig.part("neck", "head", "rect", shade(skin, 0.82), x=0.0, w=0.14, h=0.15, line=0)
    # Facing right: the torso frame's -y is the front.
    rig.joint("ponytail", "head", x=0.42, y=0.27, rotation=150)
    if look.get("ponytail"):
        rig.part("ponytail_hair", "ponytail", "capsule", hair, x=0.18, w=0.44, h=0.17)
    rig.part("hair_back", "head", "ellipse", hair, x=0.33, y=0.06, w=0.66, h=0.56)
    rig.part("face", "head", "ellipse", skin, x=0.28, y=-0.04, w=0.58, h=0.5, shaded=0.9)
    rig.part("nose", "head", "ellipse", skin, x=0.26, y=-0.28, w=0.08, h=0.09, shaded=0.9)
    rig.part("ear", "head", "ellipse", shade(skin, 0.9), x=0.29, y=0.08, w=0.13, h=0.09)
    rig.part("eye", "head", "ellipse", INK, x=0.31, y=-0.16, w=0.11, h=0.06, line=0, shaded=1)
    rig.part("eye_glint", "head", "ellipse", [1, 1, 1, 1], x=0.335, y=-0.17, w=0.03, h=0.025, line=0, shaded=1)
    rig.part("brow", "head", "rect", shade(hair, 0.8), x=0.41, y=-0.16, w=0.025, h=0.08, line=0, shaded=1)
    rig.part("cheek", "head", "ellipse", [0.95, 0.5, 0.5, 0.45], x=0.2, y=-0.14, w=0.07, h=0.09, line=0, shaded=1)
    if look.get("beard"):
        rig.part("beard", "head", "polygon", look["beard"], shaded=0.9, line=0.016,
                 points=[(0.02, -0.16), (0.12, -0.27), (0.23, -0.24), (0.23, 0.06), (0.12, 0.05)])
    rig.joint("jaw", "head", x=0.15, y=-0.18)
    rig.part("mouth_inside", "jaw", "ellipse", [0.45, 0.12, 0.14, 1], x=-0.005, w=0.05, h=0.06, line=0, shaded=1)
    rig.part("mouth", "head", "ellipse", [0.62, 0.22, 0.22, 1], x=0.155, y=-0.18, w=0.025, h=0.07, line=0, shaded=1)
    rig.part("fringe", "head", "ellipse", hair, x=0.55, y=-0.02, w=0.28, h=0.58, shaded=0.9)
    if look.get("cap"):
        cap = look["cap"]
        rig.part("cap", "head", "ellipse", cap, x=0.62, w=0.22, h=0.62)
        rig.part("cap_brim", "head", "capsule", shade(cap, 0.75), x=0.53, y=-0.3, w=0.06, h=0.3)
    rig.part("beanie", "head", "ellipse", look["scarf"], x=0.6, w=0.3, h=0.64, skin="winter")


def shadow(rig, w):
    rig.part("shadow", "root", "ellipse", [0, 0, 0, 0.22], y=0.02, w=w, h=0.17, line=0, shaded=1)


def front(look, sitting=False):
    rig = Rig()
    shadow(rig, 0.95)
    rig.joint("hip", "root", y=0.52 if sitting else 0.8)
    rig.joint("torso", "hip", rotation=90)
    arm(rig, look, "armBack", 0.66, -0.33, -164 if sitting else -172, 0.85)
    if sitting:
        # Thighs come towards the viewer: short, round, then the shins down to the floor.
        for side, dx in (("L", 0.13), ("R", -0.13)):
            rig.part("thigh" + side, "hip", "ellipse", shade(look["trousers"], 1.1), x=dx, y=-0.02, w=0.24, h=0.2)
        legs(rig, look, 0.13, 0.47, 0.0)
    else:
        legs(rig, look, 0.13, 0.76, 0.0)
    body(rig, look, 0.3)
    worn(rig, look, "s")
    head_front(rig, look)
    arm(rig, look, "armFront", 0.66, 0.33, 164 if sitting else 172)
    return rig


def side(look):
    rig = Rig()
    shadow(rig, 0.8)
    rig.joint("hip", "root", y=0.8)
    rig.joint("torso", "hip", rotation=90)
    arm(rig, look, "armBack", 0.66, 0.02, 180, 0.8)
    rig.joint("legR", "hip", x=-0.02, rotation=-90)
    rig.part("legR_trouser", "legR", "capsule", shade(look["trousers"], 0.85), x=0.38, w=0.82, h=0.21)
    rig.part("legR_shoe", "legR", "ellipse", shade(look["shoes"], 0.85), x=0.78, y=0.06, w=0.13, h=0.3)
    rig.joint("legL", "hip", x=0.02, rotation=-90)
    rig.part("legL_trouser", "legL", "capsule", look["trousers"], x=0.38, w=0.82, h=0.21)
    rig.part("legL_shoe", "legL", "ellipse", look["shoes"], x=0.78, y=0.06, w=0.13, h=0.3)
    body(rig, look, 0.2, 0.0, -0.06)
    worn(rig, look, "e")
    head_side(rig, look)
    arm(rig, look, "armFront", 0.66, -0.02, 180)
    return rig


def back(look):
    rig = Rig()
    shadow(rig, 0.95)
    rig.joint("hip", "root", y=0.8)
    rig.joint("torso", "hip", rotation=90)
    legs(rig, look, 0.13, 0.76, 0.0)
    look = dict(look)
    look.pop("apron", None)
    body(rig, look, 0.3)
    worn(rig, look, "n")
    head_front(rig, look, back=True)
    arm(rig, look, "armBack", 0.66, -0.33, -172, 0.85)
    arm(rig, look, "armFront", 0.66, 0.33, 172, 0.85)
    return rig


def keys(*pairs):
    return [[t, v] for t, v in pairs]


def animations(facing, look):
    """The poses the scripts play, per facing: the side view swings its limbs, the others step."""
    breathe = {
        "hip": {"translate": keys((0, [0, 0]), (0.8, [0, 0.02]), (1.6, [0, 0]))},
        "head": {"rotate": keys((0, 0), (0.8, 3), (1.6, 0))},
        "armFront": {"rotate": keys((0, 0), (0.8, -4), (1.6, 0))},
        "armBack": {"rotate": keys((0, 0), (0.8, 4), (1.6, 0))},
        "ponytail": {"rotate": keys((0, 0), (0.8, 6), (1.6, 0))},
    }
    if facing == "e":
        def walk(d, leg, arm_swing, bob):
            q, h = d / 4, d / 2
            return {
                "legL": {"rotate": keys((0, leg), (h, -leg), (d, leg))},
                "legR": {"rotate": keys((0, -leg), (h, leg), (d, -leg))},
                "armFront": {"rotate": keys((0, -arm_swing), (h, arm_swing), (d, -arm_swing))},
                "armBack": {"rotate": keys((0, arm_swing), (h, -arm_swing), (d, arm_swing))},
                "hip": {"translate": keys((0, [0, 0]), (q, [0, bob]), (h, [0, 0]), (3 * q, [0, bob]), (d, [0, 0]))},
                "torso": {"rotate": keys((0, -4), (d, -4))},
                "ponytail": {"rotate": keys((0, 0), (q, 10), (h, 0), (3 * q, 10), (d, 0))},
            }
    else:
        def walk(d, leg, arm_swing, bob):
            q, h = d / 4, d / 2
            lift = -leg / 250.0
            return {
                "legL": {"translate": keys((0, [0, 0]), (q, [lift, 0]), (h, [0, 0]), (d, [0, 0]))},
                "legR": {"translate": keys((0, [0, 0]), (h, [0, 0]), (3 * q, [lift, 0]), (d, [0, 0]))},
                "armFront": {"rotate": keys((0, -arm_swing / 3), (h, arm_swing / 3), (d, -arm_swing / 3))},
                "armBack": {"rotate": keys((0, -arm_swing / 3), (h, arm_swing / 3), (d, -arm_swing / 3))},
                "hip": {"translate": keys((0, [0, 0]), (q, [0.02, bob]), (h, [0, 0]), (3 * q, [-0.02, bob]), (d, [0, 0]))},
                "torso": {"rotate": keys((0, 0), (q, 2), (h, 0), (3 * q, -2), (d, 0))},
                "ponytail": {"rotate": keys((0, 0), (q, 6), (h, 0), (3 * q, -6), (d, 0))},
            }
    gesture = -35 if facing != "n" else -20
    talk = {
        "jaw": {"translate": keys((0, [0, 0]), (0.15, [-0.035, 0]), (0.3, [0, 0]), (0.45, [-0.03, 0]), (0.6, [0, 0]),
                                  (0.8, [-0.035, 0]), (1.0, [0, 0]), (1.2, [0, 0]))},
        "head": {"rotate": keys((0, 0), (0.3, 4), (0.6, -2), (0.9, 3), (1.2, 0))},
        "armFront": {"rotate": keys((0, 0), (0.3, gesture), (0.8, gesture + 10), (1.2, 0))},
        "hip": {"translate": keys((0, [0, 0]), (0.6, [0, 0.015]), (1.2, [0, 0]))},
    }
    wave = {
        "armFront": {"rotate": keys((0, 0), (0.3, -140), (0.55, -115), (0.8, -145), (1.05, -115), (1.35, -140), (1.6, 0))},
        "head": {"rotate": keys((0, 0), (0.4, -6), (1.2, -6), (1.6, 0))},
        "hip": {"translate": keys((0, [0, 0]), (0.8, [0, 0.02]), (1.6, [0, 0]))},
    }
    bounce = {
        "hip": {"translate": keys((0, [0, 0]), (0.15, [0, -0.06]), (0.45, [0, 0.3]), (0.75, [0, 0]), (0.9, [0, 0]))},
        "armFront": {"rotate": keys((0, 0), (0.45, -120), (0.9, 0))},
        "armBack": {"rotate": keys((0, 0), (0.45, 120), (0.9, 0))},
        "head": {"rotate": keys((0, 0), (0.45, 5), (0.9, 0))},
    }
    nod = {"head": {"rotate": keys((0, 0), (0.2, -10), (0.4, 2), (0.6, -8), (0.8, 0))}}
    shrug = {
        "armFront": {"rotate": keys((0, 0), (0.3, -45), (0.7, -45), (1.0, 0))},
        "armBack": {"rotate": keys((0, 0), (0.3, 45), (0.7, 45), (1.0, 0))},
        "head": {"rotate": keys((0, 0), (0.3, 8), (0.7, 8), (1.0, 0))},
        "hip": {"translate": keys((0, [0, 0]), (0.3, [0, 0.03]), (0.7, [0, 0.03]), (1.0, [0, 0]))},
    }
    # The time-management poses: a guest thinks over the menu, orders and waits in a mood;
    # a worker works, cleans and waits.
    think = {
        "armFront": {"rotate": keys((0, 0), (0.4, -110), (1.6, -110), (2.0, 0))},
        "head": {"rotate": keys((0, 0), (0.4, 8), (1.2, 4), (2.0, 0))},
        "hip": {"translate": keys((0, [0, 0]), (1.0, [0, 0.015]), (2.0, [0, 0]))},
    }
    order_happy = {
        "hip": {"translate": keys((0, [0, 0]), (0.3, [0, 0.05]), (0.6, [0, 0]), (0.9, [0, 0.05]), (1.2, [0, 0]))},
        "head": {"rotate": keys((0, 0), (0.3, 5), (0.6, 0), (0.9, 5), (1.2, 0))},
        "armFront": {"rotate": keys((0, 0), (0.6, -25), (1.2, 0))},
    }
    order_annoyed = {
        "armFront": {"rotate": keys((0, -60), (1.6, -60))},
        "armBack": {"rotate": keys((0, 60), (1.6, 60))},
        "head": {"rotate": keys((0, 0), (0.8, -4), (1.6, 0))},
        "hip": {"translate": keys((0, [0, 0]), (0.8, [0, 0.01]), (1.6, [0, 0]))},
    }
    order_angry = {
        "head": {"rotate": keys((0, 0), (0.15, 8), (0.3, -8), (0.45, 8), (0.6, 0), (1.0, 0))},
        "armFront": {"rotate": keys((0, -30), (0.5, -50), (1.0, -30))},
        "armBack": {"rotate": keys((0, 30), (0.5, 50), (1.0, 30))},
        "torso": {"rotate": keys((0, 0), (0.5, 3), (1.0, 0))},
    }
    work = {
        "armFront": {"rotate": keys((0, -40), (0.3, -70), (0.6, -40))},
        "armBack": {"rotate": keys((0, 40), (0.3, 70), (0.6, 40))},
        "head": {"rotate": keys((0, -4), (0.6, -4))},
    }
    clean = {
        "armFront": {"rotate": keys((0, -50), (0.25, -80), (0.5, -50), (0.75, -80), (1.0, -50))},
        "torso": {"rotate": keys((0, 4), (0.5, 8), (1.0, 4))},
        "head": {"rotate": keys((0, -6), (1.0, -6))},
    }
    docs = {
        "ambient": {"duration": 1.6, "bones": breathe},
        "waiting": {"duration": 1.6, "bones": breathe},
        "thinkabout": {"duration": 2.0, "bones": think},
        "order": {"duration": 1.2, "bones": talk},
        "order_happy": {"duration": 1.2, "bones": order_happy},
        "order_annoyed": {"duration": 1.6, "bones": order_annoyed},
        "order_angry": {"duration": 1.0, "bones": order_angry},
        "work": {"duration": 0.6, "bones": work},
        "postWork": {"duration": 0.8, "bones": nod},
        "clean": {"duration": 1.0, "bones": clean},
        "idle": {"duration": 1.6, "bones": breathe},
        "sit": {"duration": 1.6, "bones": breathe},
        "walk": {"duration": 0.8, "events": [{"time": 0.2, "name": "step"}, {"time": 0.6, "name": "step"}],
                 "bones": walk(0.8, 26, 24, 0.035)},
        "run": {"duration": 0.5, "events": [{"time": 0.125, "name": "step"}, {"time": 0.375, "name": "step"}],
                "bones": walk(0.5, 38, 50, 0.06)},
        "talk": {"duration": 1.2, "bones": talk},
        "wave": {"duration": 1.6, "bones": wave},
        "bounce": {"duration": 0.9, "events": [{"time": 0.75, "name": "land"}], "bones": bounce},
        "nod": {"duration": 0.8, "bones": nod},
        "shrug": {"duration": 1.0, "bones": shrug},
    }
    # Wearing the bag the arm on its side keeps still while walking.
    for name in ("walk", "run"):
        bag = json.loads(json.dumps(docs[name]))
        bag["bones"]["armBack"] = {"rotate": keys((0, 10), (bag["duration"], 10))}
        docs[name + "_bag"] = bag
    if facing == "sit":
        for name in ("walk", "run", "walk_bag", "run_bag", "bounce"):
            docs.pop(name)
    return docs


LOOKS = {
    "mia": {"skin": [0.98, 0.82, 0.68, 1], "hair": [0.55, 0.27, 0.12, 1], "shirt": [0.95, 0.45, 0.4, 1],
            "trousers": [0.3, 0.4, 0.65, 1], "shoes": [0.35, 0.22, 0.15, 1], "apron": [0.98, 0.95, 0.88, 1],
            "ponytail": True, "coat": [0.55, 0.3, 0.55, 1], "scarf": [0.95, 0.8, 0.3, 1], "hat": [0.95, 0.85, 0.55, 1],
            "bag": [0.6, 0.4, 0.25, 1]},
    "tom": {"skin": [0.86, 0.66, 0.5, 1], "hair": [0.2, 0.15, 0.12, 1], "shirt": [0.35, 0.62, 0.4, 1],
            "trousers": [0.45, 0.33, 0.22, 1], "shoes": [0.2, 0.2, 0.22, 1], "cap": [0.25, 0.45, 0.8, 1],
            "coat": [0.3, 0.3, 0.4, 1], "scarf": [0.85, 0.25, 0.25, 1], "hat": [0.3, 0.3, 0.3, 1],
            "bag": [0.45, 0.35, 0.2, 1]},
    "ben": {"skin": [0.93, 0.74, 0.62, 1], "hair": [0.8, 0.8, 0.82, 1], "shirt": [0.55, 0.7, 0.88, 1],
            "trousers": [0.32, 0.3, 0.3, 1], "shoes": [0.3, 0.18, 0.12, 1], "suspenders": [0.7, 0.2, 0.2, 1],
            "beard": [0.85, 0.85, 0.87, 1], "coat": [0.45, 0.35, 0.25, 1], "scarf": [0.3, 0.55, 0.4, 1],
            "hat": [0.35, 0.3, 0.25, 1], "bag": [0.5, 0.3, 0.2, 1]},
}

FACINGS = {"": (front, "s"), "_e": (side, "e"), "_n": (back, "n"), "_sit": (lambda look: front(look, True), "sit")}


def template_document(name):
    # Speech bubbles stand on the point just above the head; story rows walk actors along the
    # level's path graph, so every actor carries a movement and a walker.
    return {"name": name, "components": [
        {"type": "SkeletonAnimation", "skeleton": name, "animation": "ambient", "loop": True, "showLabel": False},
        {"type": "Actor", "idleAnimationText": "ambient", "defaultSkeleton": name, "skeletonS": name,
         "skeletonE": name + "_e", "skeletonN": name + "_n", "skeletonSit": name + "_sit"},
        {"type": "BubbleSpeaker"},
        {"type": "ROOT_Movement"},
        {"type": "PathWalker"}],
        "children": [{"name": "BubblePoint", "transform": {"position": [0, 2.35, 0]}}]}


def write_json(path, doc):
    if json_splice.write(path, doc):
        print("wrote", os.path.relpath(path))


def main(data=DATA):
    skeletons, templates = os.path.join(data, "skeletons"), os.path.join(data, "templates")
    for name, look in LOOKS.items():
        for suffix, (build, facing) in FACINGS.items():
            rig = build(look)
            write_json(os.path.join(skeletons, name + suffix + ".skeleton.json"), rig.document(animations(facing, look)))
        write_json(os.path.join(templates, name + ".json"), template_document(name))
        # The animation viewer lists the actors it finds among the packaged resources.
        write_json(os.path.join(data, "resources", "Actors", name + ".json"), template_document(name))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=DATA, help="the data folder to write into (default: the repository's data/)")
    main(parser.parse_args().data)
