#!/usr/bin/env python3
"""Builds the sample's content bundles from their sources under data/ and writes the bundle
settings the game reads.

    tools/bundles/build_bundles.py            # writes every bundle and the settings
    tools/bundles/build_bundles.py --check    # rebuilds in memory; exit 1 naming what differs

What goes where is tools/bundles/bundles.json. A bundle is a zip holding manifest.json first
and then its assets at their data-relative paths, sorted; every entry has the same fixed
timestamp and compression, so the same sources always give the same bytes (and hashes).
Only the standard library is used.
"""
import argparse
import glob
import hashlib
import io
import json
import math
import os
import re
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
DEFAULT_DEFINITION = os.path.join(HERE, "bundles.json")

FORMAT_VERSION = 1
KINDS = ("scene", "template", "image", "font", "sound", "data")
DELIVERY_MODES = {"DoNotPackage": 0, "InstallTime": 1, "FastFollow": 2, "OnDemand": 3}
ZIP_TIME = (1980, 1, 1, 0, 0, 0)
BYTES_PER_MB = 1048576


class DefinitionError(Exception):
    pass


def safe_path(path):
    """A path the bundle reader accepts: relative, forward slashes, no '..' step, no NUL."""
    return (bool(path) and not path.startswith("/") and "\\" not in path and "\0" not in path
            and ".." not in path.split("/") and not re.match(r"^[A-Za-z]:", path))


def safe_name(name):
    """A bundle or pack name, used as a file name: no separator, no '..'."""
    return bool(re.fullmatch(r"[A-Za-z0-9_.-]+", name)) and ".." not in name


def size_in_mb(size):
    # Rounded up, so a small bundle never shows as 0 MB.
    return math.ceil(size * 100 / BYTES_PER_MB) / 100


def read_definition(path):
    with open(path, encoding="utf-8") as f:
        definition = json.load(f)
    names, errors = set(), []
    for bundle in definition.get("bundles", []):
        name = bundle.get("name", "")
        if not name.startswith("ab_") or not safe_name(name):
            errors.append(f"bundle name '{name}' must start with 'ab_' and hold no separator or '..'")
        if name in names:
            errors.append(f"bundle '{name}' is defined twice")
        names.add(name)
        pack = bundle.get("pack")
        if pack is not None and not safe_name(pack):
            errors.append(f"{name}: pack name '{pack}' holds a separator or '..'")
        if bundle.get("deliveryMode", "InstallTime") not in DELIVERY_MODES:
            errors.append(f"{name}: unknown delivery mode '{bundle.get('deliveryMode')}'")
        setting = bundle.get("setting")
        if setting is not None:
            if pack is None:
                errors.append(f"{name}: a bundle with a setting travels in a pack")
            if setting.get("type") not in ("nonScene", "scene"):
                errors.append(f"{name}: setting type must be 'nonScene' or 'scene'")
        for group in bundle.get("sources", []):
            if group.get("kind") not in KINDS:
                errors.append(f"{name}: unknown asset kind '{group.get('kind')}'")
    if errors:
        raise DefinitionError("\n".join(errors))
    return definition


def collect_assets(bundle, data_dir):
    """The bundle's assets as (path, kind, bytes), sorted by path."""
    assets, errors = {}, []
    for group in bundle["sources"]:
        for pattern in group["files"]:
            if not safe_path(pattern):
                errors.append(f"{bundle['name']}: source '{pattern}' is not a safe data-relative path")
                continue
            matches = sorted(glob.glob(os.path.join(data_dir, pattern), recursive=True))
            matches = [m for m in matches if os.path.isfile(m)]
            if not matches:
                errors.append(f"{bundle['name']}: source '{pattern}' matches no file under data/")
            for match in matches:
                rel = os.path.relpath(match, data_dir).replace(os.sep, "/")
                if not safe_path(rel):
                    errors.append(f"{bundle['name']}: '{rel}' lies outside data/")
                    continue
                if rel in assets and assets[rel][0] != group["kind"]:
                    errors.append(f"{bundle['name']}: '{rel}' is named with two kinds")
                with open(match, "rb") as f:
                    assets[rel] = (group["kind"], f.read())
    if errors:
        raise DefinitionError("\n".join(errors))
    return [(path, kind, data) for path, (kind, data) in sorted(assets.items())]


def template_references(node, out):
    """Template names instantiated by a scene or template tree: an object's own template, and
    the order-target variants a variant switch builds at play time."""
    if isinstance(node, dict):
        if isinstance(node.get("template"), str):
            out.add(node["template"])
        if isinstance(node.get("orderTargetTemplates"), list):
            out.update(name for name in node["orderTargetTemplates"] if isinstance(name, str))
        for value in node.values():
            template_references(value, out)
    elif isinstance(node, list):
        for value in node:
            template_references(value, out)
    return out


def check_contents(bundle, assets):
    """A scene or template in a bundle finds every template it instantiates in the same bundle,
    since the game in bundle mode reads no loose templates."""
    errors, templates = [], set()
    for path, kind, _ in assets:
        if kind == "template":
            templates.add(os.path.splitext(os.path.basename(path))[0])
    for path, kind, data in assets:
        if kind not in ("scene", "template"):
            continue
        try:
            doc = json.loads(data.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            errors.append(f"{bundle['name']}: {path} is not valid JSON ({e})")
            continue
        for name in sorted(template_references(doc, set()) - templates):
            errors.append(f"{bundle['name']}: {path} instantiates template '{name}', which the bundle lacks")
    setting = bundle.get("setting") or {}
    if setting.get("type") == "scene":
        scene = setting.get("sceneNameWithExtension", "")
        if not any(kind == "scene" and os.path.basename(path) == scene for path, kind, _ in assets):
            errors.append(f"{bundle['name']}: holds no scene '{scene}'")
    if errors:
        raise DefinitionError("\n".join(errors))


def zip_bytes(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for path, data in entries:
            info = zipfile.ZipInfo(path, date_time=ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data, compresslevel=9)
    return buffer.getvalue()


def build_bundle(bundle, data_dir):
    assets = collect_assets(bundle, data_dir)
    check_contents(bundle, assets)
    manifest = {
        "name": bundle["name"],
        "formatVersion": FORMAT_VERSION,
        "assets": [{"path": path, "kind": kind, "sha256": hashlib.sha256(data).hexdigest(), "size": len(data)}
                   for path, kind, data in assets],
    }
    text = json.dumps(manifest, indent=1, ensure_ascii=False) + "\n"
    entries = [("manifest.json", text.encode("utf-8"))] + [(path, data) for path, _, data in assets]
    return zip_bytes(entries), [path for path, _, _ in assets]


def bundle_location(definition, bundle):
    if bundle.get("pack") is not None:
        return "/".join((definition["packsFolder"], bundle["pack"], bundle["name"]))
    return "/".join((definition["localFolder"], bundle["name"]))


def settings_document(definition, built):
    non_scene, scene, hashes = [], [], {}
    for bundle in definition["bundles"]:
        data, paths = built[bundle["name"]]
        digest = hashlib.sha256(data).hexdigest()
        hashes[bundle["name"]] = {"sha256": digest, "sizeInBytes": len(data)}
        setting = bundle.get("setting")
        if setting is None:
            continue
        entry = {
            "providerTag": bundle["pack"],
            "assetBundleName": bundle["name"],
            "deliveryMode": DELIVERY_MODES[bundle.get("deliveryMode", "InstallTime")],
            "sizeInMb": size_in_mb(len(data)),
        }
        if setting["type"] == "nonScene":
            entry["id"] = setting["id"]
            entry["assetNames"] = paths
            non_scene.append(entry)
        else:
            entry["sceneNameWithExtension"] = setting["sceneNameWithExtension"]
            entry["nonSceneBundlesIds"] = list(setting["nonSceneBundlesIds"])
            scene.append(entry)
        entry["sha256"] = digest
        entry["sizeInBytes"] = len(data)
    document = {
        "nonSceneBundlesSettings": non_scene,
        "sceneBundlesSettings": scene,
        "bundleHashes": dict(sorted(hashes.items())),
    }
    return (json.dumps(document, indent=2, ensure_ascii=False) + "\n").encode("utf-8")


def build_all(definition, data_dir):
    """Every output file as data-relative path -> bytes."""
    built = {bundle["name"]: build_bundle(bundle, data_dir) for bundle in definition["bundles"]}
    outputs = {bundle_location(definition, bundle): built[bundle["name"]][0] for bundle in definition["bundles"]}
    outputs[definition["settings"]] = settings_document(definition, built)
    return outputs


def stray_files(definition, data_dir, outputs):
    """Files in the bundle folders that no definition makes (a renamed or dropped bundle)."""
    stray = []
    for folder in (definition["packsFolder"], definition["localFolder"]):
        root = os.path.join(data_dir, folder)
        for base, _, files in os.walk(root):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), data_dir).replace(os.sep, "/")
                if rel not in outputs:
                    stray.append(rel)
    return sorted(stray)


def settings_entries(document):
    """Each bundle's setting and recorded hash, keyed by where it stands and its name."""
    entries = {}
    for array in ("nonSceneBundlesSettings", "sceneBundlesSettings"):
        for entry in document.get(array) or []:
            entries[(array, entry.get("assetBundleName"))] = entry
    for name, record in (document.get("bundleHashes") or {}).items():
        entries[("bundleHashes", name)] = record
    return entries


def settings_differences(committed, built):
    """Names every setting that differs; the whole file when it cannot be read."""
    try:
        old = settings_entries(json.loads(committed.decode("utf-8")))
    except (UnicodeDecodeError, json.JSONDecodeError, AttributeError):
        return ["is not a settings document; rebuild the bundles"]
    new = settings_entries(json.loads(built.decode("utf-8")))
    lines = []
    for key in sorted(set(old) | set(new), key=lambda k: (k[0], str(k[1]))):
        where = f"{key[0]} '{key[1]}'"
        if key not in old:
            lines.append(f"{where} is missing")
        elif key not in new:
            lines.append(f"{where} is made by no bundle definition")
        elif old[key] != new[key]:
            fields = sorted(f for f in set(old[key]) | set(new[key]) if old[key].get(f) != new[key].get(f))
            lines.append(f"{where} differs in {', '.join(fields)}")
    return lines or ["differs in layout or order; rebuild the bundles"]


def check(definition, data_dir, outputs):
    problems = []
    for rel, data in sorted(outputs.items()):
        path = os.path.join(data_dir, rel)
        if not os.path.isfile(path):
            problems.append(f"{rel}: missing; rebuild the bundles")
            continue
        with open(path, "rb") as f:
            committed = f.read()
        if committed == data:
            continue
        if rel == definition["settings"]:
            problems.extend(f"{rel}: {line}" for line in settings_differences(committed, data))
        else:
            problems.append(f"{rel}: differs from its sources; rebuild the bundles")
    for rel in stray_files(definition, data_dir, outputs):
        problems.append(f"{rel}: made by no bundle definition")
    return problems


def write(definition, data_dir, outputs):
    for rel in stray_files(definition, data_dir, outputs):
        os.remove(os.path.join(data_dir, rel))
        print(f"removed {rel}")
    for rel, data in sorted(outputs.items()):
        path = os.path.join(data_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.isfile(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != data:
            with open(path, "wb") as f:
                f.write(data)
            print(f"wrote {rel} ({len(data)} bytes)")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="rebuild in memory and compare with the committed files")
    parser.add_argument("--data", default=DEFAULT_DATA, help="the data folder (default: the repository's data/)")
    parser.add_argument("--definition", default=DEFAULT_DEFINITION, help="the bundle definition file")
    args = parser.parse_args(argv)
    try:
        definition = read_definition(args.definition)
        outputs = build_all(definition, args.data)
    except (DefinitionError, OSError, json.JSONDecodeError) as e:
        print(f"build_bundles: {e}", file=sys.stderr)
        return 2
    if args.check:
        problems = check(definition, args.data, outputs)
        for problem in problems:
            print(problem, file=sys.stderr)
        if problems:
            return 1
        print(f"{len(outputs)} files match their sources")
        return 0
    write(definition, args.data, outputs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
