#!/usr/bin/env python3
"""The shape-tracing minigame's template and its look-at scene.

  tools/scenes/minigame_trace.py [--check] [DATA_DIR]

Writes data/templates/Minigame_Trace.json: the minigame "Minigame_Trace" over a drawing-paper
background (the input layer's click target covering the whole 1024 x 768 area), with two
shapes, each with its own brush: a wave traced in order from its marked start, and a ring of
two arcs filled in any order up to 80 %. Writes data/scenes/minigame_trace.json: a camera
over the template. The pictures come from tools/make_minigame_trace_art.py. --check writes
nothing and exits 1 when a file would change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import json_splice  # noqa: E402

NAME = "Minigame_Trace"
ART = "art/minigames/trace/"
INPUT_LAYER = 9  # the minigame popup's pointer reaches this layer only
WIDTH, HEIGHT = 10.24, 7.68  # world units of the 1024 x 768 popup
EMPTY, FILLED = "#5A5046FF", "#3C78DCFF"
RING = 0.5523 * 2  # control length of a quarter circle of radius 2


def ref(path):
    return {"ref": path}


def bezier_point(index, at, first, second, smooth=True):
    """A curve point with its two control points as children, given relative to it."""
    return {"name": "Point_%d" % index, "transform": {"position": [at[0], at[1], 0]},
            "components": [{"type": "ROOT_BezierPoint", "smoothCurve": smooth,
                            "controlPointFirst": ref("ControlPointFirst"), "controlPointSecond": ref("ControlPointSecond")}],
            "children": [{"name": "ControlPointFirst", "transform": {"position": [first[0], first[1], 0]}},
                         {"name": "ControlPointSecond", "transform": {"position": [second[0], second[1], 0]}}]}


def band(name, painter, nodes, sampling):
    """A band along the nodes (position, incoming and outgoing control, relative)."""
    components = {"type": "ROOT_TraceSpline", "tracePainter": ref(painter), "width": 0.32, "sampling": sampling,
                  "endsCirclesSampling": 8, "filledColor": FILLED, "emptyColor": EMPTY, "shapeAreaWidth": 0.7,
                  "paintingDistance": 0.35,
                  "points": [ref("%s/Point_%d" % (name, i)) for i in range(len(nodes))]}
    return {"name": name.split("/")[-1], "components": [components, {"type": "MeshRenderer", "sortingOrder": 1}],
            "children": [bezier_point(i, *node) for i, node in enumerate(nodes)]}


def fix_refs(node, prefix):
    """Point and control references inside a band are relative to the band; the loader reads
    them from the template's root."""
    for component in node.get("components", []):
        for key in ("controlPointFirst", "controlPointSecond"):
            if key in component:
                component[key] = ref(prefix + "/" + component[key]["ref"])
    for child in node.get("children", []):
        fix_refs(child, prefix + "/" + child["name"])


def brush(name, at):
    return {"name": name, "layer": INPUT_LAYER, "transform": {"position": [at[0], at[1], 0]},
            "components": [{"type": "SpriteRenderer", "sprite": {"texture": ART + "brush.png", "pixelsPerUnit": 100},
                            "sortingOrder": 2},
                           {"type": "CircleCollider2D", "radius": 0.25},
                           {"type": "ClickCallback"},
                           {"type": "ROOT_TracePainter"}]}


def template():
    wave_nodes = [((-3.6, -1.0), (-0.8, 0), (0.8, 0)), ((-1.2, 1.2), (-0.8, 0), (0.8, 0)),
                  ((1.2, -1.2), (-0.8, 0), (0.8, 0)), ((3.6, 1.0), (-0.8, 0), (0.8, 0))]
    top = [((-2, 0), (0, -RING), (0, RING)), ((0, 2), (-RING, 0), (RING, 0)), ((2, 0), (0, RING), (0, -RING))]
    bottom = [((2, 0), (0, RING), (0, -RING)), ((0, -2), (RING, 0), (-RING, 0)), ((-2, 0), (0, -RING), (0, RING))]
    wave = band("Wave", "BrushWave", wave_nodes, 8)
    ring = {"name": "Ring", "components": [{"type": "ROOT_TraceSplineGroup", "tracePainter": ref("BrushRing"),
                                            "shapes": [ref("Ring/Top"), ref("Ring/Bottom")]}],
            "children": [band("Ring/Top", "BrushRing", top, 6), band("Ring/Bottom", "BrushRing", bottom, 6)]}
    fix_refs(wave, "Wave")
    for child in ring["children"]:
        fix_refs(child, "Ring/" + child["name"])
    background = {"name": "Background", "layer": INPUT_LAYER,
                  "components": [{"type": "SpriteRenderer", "sprite": {"texture": ART + "background.png", "pixelsPerUnit": 50}},
                                 {"type": "BoxCollider2D", "size": [WIDTH, HEIGHT]},
                                 {"type": "ClickCallback"}]}
    minigame = {"type": "ROOT_MinigameTrace", "background": ref("Background"),
                "_minigameTutorialData": {"Sprite": "Art/MinigamePreviews/MinigameTrace.png",
                                          "TutorialTextId": "ui_minigame_trace_tutorial"},
                "shapesData": [{"painter": ref("BrushWave"), "shape": ref("Wave"), "drawWithoutOrder": False,
                                "markStartingPoint": True, "emptyAllowedPercent": 0},
                               {"painter": ref("BrushRing"), "shape": ref("Ring"), "drawWithoutOrder": True,
                                "markStartingPoint": False, "emptyAllowedPercent": 0.2}]}
    # The brushes start on their shapes' first points: leaving the band resets a drag.
    return {"name": NAME, "components": [minigame],
            "children": [background, wave, ring, brush("BrushWave", (-3.6, -1.0)), brush("BrushRing", (-2, 0))]}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": HEIGHT / 2, "backgroundColor": "#2A3442FF"}]}
    return {"objects": [camera, {"template": NAME, "name": NAME}]}


def main(argv):
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", NAME + ".json"), template()),
                        (os.path.join(data, "scenes", "minigame_trace.json"), scene())):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
