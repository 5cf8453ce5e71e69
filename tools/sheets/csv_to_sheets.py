#!/usr/bin/env python3
"""Turns the sample sheets authored as CSV into the JSON exports the game reads.

src/<spreadsheet id>/<sheet name>.csv  ->  <data>/<spreadsheet id>/<sheet name>.json

The export keeps rows as arrays of strings (row 0 the column names) and, as the spreadsheet
export does, leaves out trailing empty cells. Run from anywhere:
    python3 tools/sheets/csv_to_sheets.py [--data DIR] [--check]
--check only reports exports that differ from their CSV (non-zero exit when any does).
"""
import argparse
import csv
import json
import pathlib
import string
import sys

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "src"


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = string.ascii_uppercase[rest] + name
    return name


def export(csv_path):
    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = [row for row in csv.reader(f)]
    values = []
    for row in rows:
        while row and row[-1] == "":
            row.pop()
        values.append(row)
    while values and not values[-1]:
        values.pop()
    width = max((len(r) for r in values), default=1)
    sheet = csv_path.stem
    lines = ",\n    ".join(json.dumps(r, ensure_ascii=False) for r in values)
    return ('{\n  "range": %s,\n  "majorDimension": "ROWS",\n  "values": [\n    %s\n  ]\n}\n'
            % (json.dumps("%s!A1:%s%d" % (sheet, column_name(width - 1), len(values)), ensure_ascii=False), lines))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", default=str(HERE.parent.parent / "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    data = pathlib.Path(args.data)
    stale = 0
    for csv_path in sorted(SOURCE.glob("*/*.csv")):
        target = data / csv_path.parent.name / (csv_path.stem + ".json")
        text = export(csv_path)
        if args.check:
            if not target.exists() or target.read_text(encoding="utf-8") != text:
                print("stale:", target)
                stale += 1
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
