#!/usr/bin/env python3
"""The language sheets: which keys each language lacks, and the exports of their CSV sources.

English is written in its export, data/<sheet>/en.json, where every owner adds the keys its
screens use. The other languages are authored as tools/sheets/src/<sheet>/<language>.csv and
exported in the format of tools/sheets/csv_to_sheets.py. The two sheets are the documents the
language configuration in data/scenes/config.json names.

    python3 tools/lang/lang_sheets.py [missing] [--data DIR] [--src DIR]
        Per sheet and language: keys English has that the language's CSV or export lacks, keys
        English does not have, and exports that differ from their CSV. Exit 1 on any of them.
    python3 tools/lang/lang_sheets.py build [--data DIR] [--src DIR]
        Writes the exports of the language CSVs.
    python3 tools/lang/lang_sheets.py todo LANGUAGE [--data DIR] [--src DIR]
        Prints, as CSV rows, the English rows the language lacks, to translate and append to its
        CSV. Conditional "FLAG_" texts are printed as they are: they name keys, not words.
"""
import argparse
import csv
import io
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "sheets"))
sys.dont_write_bytecode = True
import csv_to_sheets  # noqa: E402

# Sheet names of the languages, in the order of the game's language list.
LANGUAGES = ["en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru", "sv", "id", "ja", "ko", "th", "vi",
             "zh-Hant", "zh-Hans", "tr"]
ENGLISH = "en"


def sheet_documents(data):
    """The project and common translation documents the language configuration names."""
    scene = json.loads((data / "scenes" / "config.json").read_text(encoding="utf-8"))
    for obj in scene.get("objects", []):
        for component in obj.get("components", []):
            if component.get("type") == "LanguageConfig":
                return [d for d in (component.get("langDocument"), component.get("commonLangDocument")) if d]
    raise SystemExit("config.json has no LanguageConfig")


def export_rows(path):
    """Key -> text of one export; None when the file is missing."""
    if not path.exists():
        return None
    values = json.loads(path.read_text(encoding="utf-8")).get("values", [])
    return {row[0]: (row[1] if len(row) > 1 else "") for row in values[1:] if row}


def csv_rows(path):
    if not path.exists():
        return None
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return {row[0]: (row[1] if len(row) > 1 else "") for row in rows[1:] if row}


def english_rows(data, sheet):
    """The English rows in their order, (key, text) pairs."""
    path = data / sheet / (ENGLISH + ".json")
    values = json.loads(path.read_text(encoding="utf-8")).get("values", [])
    return [(row[0], row[1] if len(row) > 1 else "") for row in values[1:] if row]


def report(data, src):
    """Lines that describe every gap; empty when all languages are complete and exported."""
    lines = []
    for sheet in sheet_documents(data):
        english = english_rows(data, sheet)
        keys = [key for key, _ in english]
        for language in LANGUAGES:
            if language == ENGLISH:
                continue
            source = csv_rows(src / sheet / (language + ".csv"))
            target = data / sheet / (language + ".json")
            exported = export_rows(target)
            where = "%s/%s" % (sheet, language)
            if source is None:
                lines.append("%s: no CSV source" % where)
            else:
                lacking = [k for k in keys if not source.get(k)]
                if lacking:
                    lines.append("%s: CSV lacks %s" % (where, " ".join(lacking)))
                extra = [k for k in source if k not in set(keys)]
                if extra:
                    lines.append("%s: CSV has keys English lacks: %s" % (where, " ".join(extra)))
            if exported is None:
                lines.append("%s: no export" % where)
            else:
                lacking = [k for k in keys if not exported.get(k)]
                if lacking:
                    lines.append("%s: export lacks %s" % (where, " ".join(lacking)))
            if source is not None and target.exists() and \
                    target.read_text(encoding="utf-8") != csv_to_sheets.export(src / sheet / (language + ".csv")):
                lines.append("%s: export differs from its CSV (run build)" % where)
    return lines


def build(data, src):
    written = []
    for sheet in sheet_documents(data):
        for language in LANGUAGES:
            source = src / sheet / (language + ".csv")
            if language == ENGLISH or not source.exists():
                continue
            target = data / sheet / (language + ".json")
            target.write_text(csv_to_sheets.export(source), encoding="utf-8")
            written.append(target)
    return written


def todo(data, src, language):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    for sheet in sheet_documents(data):
        source = csv_rows(src / sheet / (language + ".csv")) or {}
        missing = [(k, v) for k, v in english_rows(data, sheet) if not source.get(k)]
        if missing:
            out.write("# %s/%s.csv\n" % (sheet, language))
            writer.writerows(missing)
    return out.getvalue()


def main(argv=None):
    parser = argparse.ArgumentParser()
    parser.add_argument("command", nargs="?", default="missing", choices=["missing", "build", "todo"])
    parser.add_argument("language", nargs="?")
    parser.add_argument("--data", default=str(HERE.parent.parent / "data"))
    parser.add_argument("--src", default=str(HERE.parent / "sheets" / "src"))
    args = parser.parse_args(argv)
    data, src = pathlib.Path(args.data), pathlib.Path(args.src)
    if args.command == "build":
        for path in build(data, src):
            print("wrote", path)
        return 0
    if args.command == "todo":
        if args.language not in LANGUAGES or args.language == ENGLISH:
            parser.error("todo needs a language other than English: " + " ".join(LANGUAGES[1:]))
        sys.stdout.write(todo(data, src, args.language))
        return 0
    lines = report(data, src)
    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
