"""What of the harbour scene stands on a given day (for the scene tests): each day's places share
one scene, so a place shut by the OrderTargets sheet, or hidden until a TOGGLE row of another
day's script shows it, is not there to be tapped beside that day's own."""
import csv
import os

SHEETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sheets", "src", "harbour_gameplay")


def rows(name):
    with open(os.path.join(SHEETS, name + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def shown_on(objects, day):
    """The objects (and their children) that can be shown on day "1", "2" or "3"."""
    opened = {row["#object"]: row["#" + day] for row in rows("OrderTargets") if row["#object"]}
    toggled = {row["#actor"] for row in rows(day) if row["#event"] == "TOGGLE" and row["#arg"] == "1"}

    def stands(o):
        name = o["name"]
        if not opened.get(name[:-len("_Place")] if name.endswith("_Place") else name, "open"):
            return False
        hidden = any(c["type"] == "SimpleTogglable" and c.get("initState") is False for c in o.get("components", []))
        return not hidden or name in toggled

    return [dict(o, children=shown_on(o.get("children", []), day)) for o in objects if stands(o)]
