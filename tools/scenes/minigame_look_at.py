"""What the minigame template generators share: the look-at scene that shows a template by
itself, and the writing of a template with its scene."""
import os

import json_splice


def look_at(template):
    """A scene that shows the template's layout by itself under an orthographic camera; the
    kind does not run in it, for want of the minigame popup."""
    return {"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                         "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": "#2A3442FF"}]},
                        {"name": template, "template": template}]}


def write(argv, name, scene, template):
    """Writes data/templates/<name>.json and data/scenes/<scene>.json (or checks them)."""
    data, check = json_splice.arguments(argv)
    changed = []
    for path, value in ((os.path.join(data, "templates", name + ".json"), template),
                        (os.path.join(data, "scenes", scene + ".json"), look_at(name))):
        if json_splice.write(path, value, check):
            changed.append(path)
    return json_splice.finish(changed, check)
