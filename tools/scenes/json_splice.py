"""The one writer of the generated JSON files (scenes, controllers, templates, skeletons, fixtures).

Edits a file in place of its text: a value is replaced, or a member or an element inserted,
and every other byte of the file stays as it was; a value that is already what a generator
writes keeps its bytes too (the content bundles hash them). Whatever is written is laid out by
dumps, so a shared scene file reads the same whichever generator ran last. A file a generator
owns whole goes through write, an edit of a shared one through update."""
import json
import os

WIDTH = 120
DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))


class Node:
    def __init__(self, start, end, value, members=None, elements=None):
        self.start, self.end, self.value = start, end, value
        self.members = members    # key -> (key start, Node) for objects
        self.elements = elements  # [Node] for arrays


def _skip(s, i):
    while i < len(s) and s[i] in " \t\r\n":
        i += 1
    return i


def _parse(s, i):
    i = _skip(s, i)
    c = s[i]
    if c == "{":
        members, value = {}, {}
        j = _skip(s, i + 1)
        if s[j] == "}":
            return Node(i, j + 1, value, members=members)
        while True:
            j = _skip(s, j)
            key_node = _parse(s, j)
            j = _skip(s, key_node.end)
            assert s[j] == ":"
            child = _parse(s, j + 1)
            members[key_node.value] = (key_node.start, child)
            value[key_node.value] = child.value
            j = _skip(s, child.end)
            if s[j] == "}":
                return Node(i, j + 1, value, members=members)
            assert s[j] == ","
            j += 1
    if c == "[":
        elements = []
        j = _skip(s, i + 1)
        if s[j] == "]":
            return Node(i, j + 1, [], elements=elements)
        while True:
            child = _parse(s, j)
            elements.append(child)
            j = _skip(s, child.end)
            if s[j] == "]":
                return Node(i, j + 1, [e.value for e in elements], elements=elements)
            assert s[j] == ","
            j += 1
    decoder = json.JSONDecoder()
    value, end = decoder.raw_decode(s, i)
    return Node(i, end, value)


def same(a, b):
    """Equal as the game reads them: member order, and 1, 1.0 and true told apart."""
    return json.dumps(a, ensure_ascii=False) == json.dumps(b, ensure_ascii=False)


def dumps(value, indent):
    """The one layout: a value that fits in WIDTH columns from its indent (its key not counted)
    stays on one line, else one member or element a line, two spaces deeper."""
    one = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + len(one) <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        body = ",\n".join(pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2) for k, v in value.items())
        return "{\n" + body + "\n" + " " * indent + "}"
    body = ",\n".join(pad + dumps(v, indent + 2) for v in value)
    return "[\n" + body + "\n" + " " * indent + "]"


class Document:
    def __init__(self, text):
        self.text = text
        self.root = _parse(text, 0)

    def _column(self, pos):
        return pos - (self.text.rfind("\n", 0, pos) + 1)

    def _edit(self, start, end, new):
        self.text = self.text[:start] + new + self.text[end:]
        self.root = _parse(self.text, 0)

    # --- Finding ---
    def object_at(self, path):
        """The scene object at "Root/Child/Leaf"."""
        parts = path.split("/")
        node = next(o for o in self.root.members["objects"][1].elements if o.value.get("name") == parts[0])
        for part in parts[1:]:
            node = next(c for c in node.members["children"][1].elements if c.value.get("name") == part)
        return node

    def component(self, obj, type_name):
        return next(c for c in obj.members["components"][1].elements if c.value.get("type") == type_name)

    # --- Editing ---
    def replace(self, node, value):
        if not same(node.value, value):
            self._edit(node.start, node.end, dumps(value, self._indent_of(node)))

    def _indent_of(self, node):
        line_start = self.text.rfind("\n", 0, node.start) + 1
        line = self.text[line_start:node.start]
        return len(line) - len(line.lstrip(" ")) if line.strip() else self._column(node.start)

    def set_member(self, obj, key, value):
        """Replaces the member's value, or adds the member at the object's end."""
        if key in obj.members:
            self.replace(obj.members[key][1], value)
            return
        last_key_start, last = list(obj.members.values())[-1]
        multiline = "\n" in self.text[obj.start:obj.end]
        if multiline:
            indent = self._column(last_key_start)
            new = ",\n" + " " * indent + json.dumps(key) + ": " + dumps(value, indent)
        else:
            new = ", " + json.dumps(key) + ": " + json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        self._edit(last.end, last.end, new)

    def upsert_child(self, parent, obj, after=None, before=None):
        """The child of the same name replaced where it stands, or inserted after the named
        sibling, or before it (last when neither is found)."""
        if "children" not in parent.members:
            self.set_member(parent, "children", [obj])
            return
        self._upsert(parent.members["children"][1], obj, "name", after, before)

    def upsert_object(self, obj, after=None, before=None):
        """A root object of the scene, the same way."""
        self._upsert(self.root.members["objects"][1], obj, "name", after, before)

    def upsert_component(self, obj, component):
        """The component of the same type replaced where it stands, or added last."""
        self._upsert(obj.members["components"][1], component, "type", None, None)

    def upsert_element(self, array, value, key, after=None, before=None):
        """The element of an array whose key matches the value's replaced where it stands, or
        inserted after (or before) the element whose key has that value (last when none is found)."""
        self._upsert(array, value, key, after, before)

    def _upsert(self, array, value, key, after, before):
        elements = array.elements
        if not elements:
            self.replace(array, [value])
            return
        for element in elements:
            if isinstance(element.value, dict) and element.value.get(key) == value[key]:
                self.replace(element, value)
                return
        if before is not None:
            for element in elements:
                if isinstance(element.value, dict) and element.value.get(key) == before:
                    indent = self._indent_of(element)
                    self._edit(element.start, element.start, dumps(value, indent) + ",\n" + " " * indent)
                    return
        anchor = elements[-1]
        for element in elements:
            if isinstance(element.value, dict) and element.value.get(key) == after:
                anchor = element
        indent = self._indent_of(anchor)
        self._edit(anchor.end, anchor.end, ",\n" + " " * indent + dumps(value, indent))


def load(path):
    with open(path, encoding="utf-8") as f:
        return Document(f.read())


def save(path, doc):
    json.loads(doc.text)  # never write a broken file
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc.text)


def update(path, edit, check=False):
    """Runs edit(doc) on the file's document and saves it unless check; True when the file
    changes (or would)."""
    doc = load(path)
    before = doc.text
    edit(doc)
    if doc.text == before:
        return False
    if not check:
        save(path, doc)
    return True


def write(path, value, check=False):
    """A file that is the value whole: kept when it already holds it, else laid out anew."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if same(json.load(f), value):
                return False
    if not check:
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dumps(value, 0) + "\n")
    return True


def arguments(argv):
    """A generator's command line, [--check] [DATA_DIR] in either order: (data folder, check)."""
    rest = [a for a in argv if a != "--check"]
    return (rest[0] if rest else DATA), "--check" in argv


def finish(changed, check):
    """Names the files that changed (with check: that would) and gives the exit status."""
    for path in changed:
        print(("would change " if check else "wrote ") + os.path.relpath(path))
    return 1 if check and changed else 0
