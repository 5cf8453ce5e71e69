"""Where a board location's story speaker stands: a path target "gate" on a two-node walking
graph in the middle of the room. Mechanics whose gameplay covers the room (the merge board,
the duel) have their speaker come in there for a line and leave before the gameplay shows."""

GATE, ROW = [0.0, -2.6, -2.6], [-1.2, -2.6, -2.6]


def speaker_spot(location):
    """The PathGraph and PathTargets children of the location object named `location`."""
    def node(name):
        return {"ref": location + "/PathGraph/" + name, "component": "Node"}

    graph = {"name": "PathGraph", "transform": {"position": [0, 0, 0]}, "components": [{"type": "NodeGraph"}],
             "children": [{"name": "GateNode", "transform": {"position": GATE}, "components": [
                              {"type": "Node", "_neighbours": [None, None, None, node("RowNode")]}]},
                          {"name": "RowNode", "transform": {"position": ROW}, "components": [
                              {"type": "Node", "_neighbours": [None, node("GateNode"), None, None]}]}]}
    targets = {"name": "PathTargets", "transform": {"position": [0, 0, 0]}, "children": [
        {"name": "gate", "transform": {"position": GATE},
         "components": [{"type": "ROOT_PathTarget", "node": node("GateNode"), "workDirection": 3}]}]}
    return [graph, targets]
