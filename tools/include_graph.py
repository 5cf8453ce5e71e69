#!/usr/bin/env python3
"""Lists the include graph of src/ by folder and fails when the layering is broken.

Fails on: a circle between folders, a folder including one at or above its own layer, any
folder but boot including boot, the engine including the game, a folder that
has no place in the layers below (give it one), and a method defined in a .cpp outside the
folder of its class's header (what belongs higher is a class of its own there).

  tools/include_graph.py [--all] [SRC_DIR]      (default: src/ next to tools/)

--all names every offending include, not only the first of each pair of folders.
"""
import os
import re
import sys

# Bottom to top; a folder may include only folders of lower layers (and, for the game, the
# engine). Folders in one inner list share a layer and must not form a circle.
ENGINE_LAYERS = [["engine/publisher_sdk"], ["engine/core"], ["engine/io"], ["engine/bundle"], ["engine/scene"], ["engine/render"], ["engine/input"],
                 ["engine/ui"], ["engine/anim"], ["engine/audio"], ["engine/video"], ["engine/physics"], ["engine/delivery"],
                 ["engine/published_sdks"],
                 ["engine/app"]]
GAME_LAYERS = [["core"], ["content"], ["framework"], ["progress"], ["ui"], ["story"], ["screens"],
               ["minigames"], ["mechanics/gameplay"],
               ["mechanics/time_management/model"], ["mechanics/time_management/shell"],
               ["mechanics/time_management/guidance/achievements", "mechanics/time_management/guidance/objectives"],
               ["mechanics/time_management/guidance"],
               ["mechanics/example"], ["mechanics/merge"], ["mechanics/match3"], ["publishing/qmsdk"], ["publishing"], ["debug"], ["boot"]]
BOOT = "boot"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A class or struct with a body (not a forward declaration), and a method definition at the
# start of a line: an optional return type, namespaces, then Class::method(.
CLASS = re.compile(r'^\s*(?:class|struct)\s+(?:[A-Z_]+_API\s+)?(\w+)(?:\s+final)?\s*(?=[:{]|$)', re.M)
# Classes still spread over two folders, by the .cpp that defines a method upward: each
# leaves this list when its class is whole again, and nothing is added to it.
KNOWN_STRAYS = {
}
DEFINITION = re.compile(r'^(?:[^\s(#/][^(;=]*?[\s*&])?(?:\w+::)*(\w+)::(~?\w+)\s*\(', re.M)
SOURCE_EXTS = (".h", ".hpp", ".cpp", ".inl")


def is_engine(folder):
    return folder == "engine" or folder.startswith("engine/")


def rank_table():
    ranks = {}
    for layers in (ENGINE_LAYERS, GAME_LAYERS):
        for rank, group in enumerate(layers):
            for folder in group:
                ranks[folder] = rank
    return ranks


def collect_edges(src):
    """{from folder: {to folder: [(file, include), ...]}} for includes that resolve inside src."""
    edges = {}
    folders = set()
    texts = read_sources(src)
    for rel, text in texts.items():
        folders.add(os.path.dirname(rel))
        for inc in INCLUDE.findall(text):
            if os.path.isfile(os.path.join(src, inc)):
                target = inc
            elif os.path.isfile(os.path.join(src, os.path.dirname(rel), inc)):
                target = os.path.relpath(os.path.join(src, os.path.dirname(rel), inc), src).replace(os.sep, "/")
            else:
                continue  # not ours (system or generated header)
            to = os.path.dirname(os.path.normpath(target).replace(os.sep, "/"))
            if to != os.path.dirname(rel):
                edges.setdefault(os.path.dirname(rel), {}).setdefault(to, []).append((rel, inc))
    return folders, edges, texts


def read_sources(src):
    """{path relative to src: text} of every source file, in a stable order."""
    texts = {}
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_EXTS):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                texts[os.path.relpath(path, src).replace(os.sep, "/")] = f.read()
    return dict(sorted(texts.items()))


def stray_definitions(texts, every=False):
    """Methods defined in a .cpp outside every folder that holds a header declaring the class."""
    headers = {}
    for rel, text in texts.items():
        if rel.endswith((".h", ".hpp")):
            for name in CLASS.findall(text):
                headers.setdefault(name, []).append(rel)
    found = []
    for rel, text in texts.items():
        if not rel.endswith(".cpp"):
            continue
        seen = set()
        for cls, method in DEFINITION.findall(text):
            owners = headers.get(cls)
            if not owners or os.path.dirname(rel) in {os.path.dirname(h) for h in owners}:
                continue
            if (cls in seen and not every) or (rel, cls) in KNOWN_STRAYS:
                continue
            seen.add(cls)
            found.append(f"defined outside its folder: {rel} defines {cls}::{method} of {owners[0]}")
    return found


def circles(folders, edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(folders | set(edges)):
        if v not in index:
            visit(v)
    return out


def problems(folders, edges, texts, every=False):
    ranks = rank_table()
    found = []
    for group in circles(folders, edges):
        found.append("circle: " + " <-> ".join(group))
    for folder in sorted(folders):
        if folder and folder not in ranks:
            found.append(f"no layer: {folder} (add it to the layers in tools/include_graph.py)")
    for folder in sorted(edges):
        for to, sites in sorted(edges[folder].items()):
            for file, inc in sites if every else sites[:1]:
                problem = check_include(folder, to, ranks)
                if problem:
                    found.append(f'{problem}: {file} includes "{inc}"')
    return found + stray_definitions(texts, every)


def check_include(folder, to, ranks):
    if is_engine(folder) and not is_engine(to):
        return "engine includes the game"
    if to == BOOT and folder != BOOT:
        return "includes boot"
    if is_engine(to) and not is_engine(folder):
        return None  # the game sits on the whole engine
    if folder in ranks and to in ranks and ranks[to] >= ranks[folder] and not same_group(folder, to):
        return f"upward ({to} is not below {folder})"
    return None


def same_group(a, b):
    for layers in (ENGINE_LAYERS, GAME_LAYERS):
        for group in layers:
            if a in group and b in group:
                return True
    return False


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    every = "--all" in args
    args = [a for a in args if a != "--all"]
    src = os.path.abspath(args[0] if args else os.path.join(here, "..", "src"))
    folders, edges, texts = collect_edges(src)
    for folder in sorted(folders):
        deps = sorted(edges.get(folder, {}))
        print(f"{folder or '.'}: {', '.join(deps) if deps else '-'}")
    found = problems(folders, edges, texts, every)
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} layering problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
