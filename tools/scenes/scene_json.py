"""Edits scene files in place, touching only the values a generator owns: every other line
keeps its text and layout, so generators of different screens do not rewrite each other's
objects. Values written are laid out like the scene files: a value stays on one line when it
fits in WIDTH columns, else one member per line."""
import json

WIDTH = 120


def layout(value, indent=0, lead=0):
    """value as scene-file text, its first line starting `lead` columns after `indent`."""
    one = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or not value or indent + lead + len(one) <= WIDTH:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        members = [pad + json.dumps(k, ensure_ascii=False) + ": " + layout(v, indent + 2, len(json.dumps(k)) + 2)
                   for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(pad + layout(v, indent + 2) for v in value) + "\n" + " " * indent + "]"


class Node:
    """Where one value stands in the text: [start, end), and its members or elements."""

    def __init__(self, kind, start):
        self.kind, self.start, self.end = kind, start, start
        self.members = []   # objects: (key, node)
        self.elements = []  # arrays: nodes

    def member(self, key):
        for k, node in self.members:
            if k == key:
                return node
        return None


def parse(text):
    decoder = json.JSONDecoder()
    pos = [0]

    def skip():
        while pos[0] < len(text) and text[pos[0]] in " \t\r\n":
            pos[0] += 1

    def value():
        skip()
        c = text[pos[0]]
        if c == "{":
            node = Node("object", pos[0])
            pos[0] += 1
            skip()
            while text[pos[0]] != "}":
                key, pos[0] = decoder.raw_decode(text, pos[0])
                skip()
                pos[0] += 1  # the colon
                node.members.append((key, value()))
                skip()
                if text[pos[0]] == ",":
                    pos[0] += 1
                    skip()
            pos[0] += 1
        elif c == "[":
            node = Node("array", pos[0])
            pos[0] += 1
            skip()
            while text[pos[0]] != "]":
                node.elements.append(value())
                skip()
                if text[pos[0]] == ",":
                    pos[0] += 1
                    skip()
            pos[0] += 1
        else:
            node = Node("value", pos[0])
            _, pos[0] = decoder.raw_decode(text, pos[0])
        node.end = pos[0]
        return node

    return value()


def column(text, at):
    """The indentation of the line that holds position `at`."""
    line = text.rfind("\n", 0, at) + 1
    n = 0
    while text[line + n] == " ":
        n += 1
    return n


class SceneText:
    """A scene file's text with edits that keep everything else as it was."""

    def __init__(self, text):
        self.text = text

    def root(self):
        return parse(self.text)

    def replace(self, node, value, lead=0):
        self.text = self.text[:node.start] + layout(value, column(self.text, node.start), lead) + self.text[node.end:]

    def set_member(self, obj, key, value):
        node = obj.member(key)
        if node is not None:
            self.replace(node, value, len(json.dumps(key)) + 2)
            return
        last = obj.members[-1][1]
        ind = column(self.text, last.start)
        # The key of the last member starts its line; a value inline with `{` has no line of its own.
        if self.text.rfind("\n", 0, last.start) < obj.start:
            ind = column(self.text, obj.start) + 2
            gap = ", "
        else:
            gap = ",\n" + " " * ind
        entry = json.dumps(key) + ": " + layout(value, ind, len(json.dumps(key)) + 2)
        self.text = self.text[:last.end] + gap + entry + self.text[last.end:]

    def read(self, node):
        return json.loads(self.text[node.start:node.end])

    def index_named(self, array, name):
        for i, node in enumerate(array.elements):
            n = node.kind == "object" and node.member("name")
            if n and n.kind == "value" and self.read(n) == name:
                return i
        return -1

    def named(self, array, name):
        """The element of that name in an array of objects."""
        i = self.index_named(array, name)
        if i < 0:
            raise SystemExit("no object named %s" % name)
        return array.elements[i]

    def with_type(self, components, type_name):
        """The component of that type in a components array."""
        for node in components.elements:
            t = node.member("type")
            if t is not None and self.read(t) == type_name:
                return node
        raise SystemExit("no component %s" % type_name)

    def upsert(self, find_array, obj, before=None, after=None):
        """Replaces the object named like obj in the array find_array(root) gives, in place;
        else puts it before or after the named sibling, or last."""
        array = find_array(self.root())
        i = self.index_named(array, obj["name"])
        if i >= 0:
            self.replace(array.elements[i], obj)
            return
        j = self.index_named(array, before) if before else -1
        if j >= 0:
            self.insert(array, j, obj)
            return
        j = self.index_named(array, after) if after else -1
        self.insert(array, j + 1 if j >= 0 else len(array.elements), obj)

    def upsert_component(self, find_components, component):
        """Replaces the component of component's type in the array find_components(root)
        gives, or adds it last."""
        components = find_components(self.root())
        for node in components.elements:
            t = node.member("type")
            if t is not None and self.read(t) == component["type"]:
                self.replace(node, component)
                return
        self.insert(components, len(components.elements), component)

    def insert(self, array, index, value):
        """Puts value into the array before element `index` (at the end for len)."""
        if index < len(array.elements):
            at = array.elements[index].start
            ind = column(self.text, at)
            self.text = self.text[:at] + layout(value, ind) + ",\n" + " " * ind + self.text[at:]
        else:
            last = array.elements[-1]
            ind = column(self.text, last.start)
            self.text = self.text[:last.end] + ",\n" + " " * ind + layout(value, ind) + self.text[last.end:]
