#!/usr/bin/env python3
"""Tests of the language sheet tool on a small data folder of its own (run by CTest)."""
import contextlib
import io
import json
import os
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import lang_sheets  # noqa: E402

FLAG_TEXT = "FLAG_TAP ? ui_tap : ui_click"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def export(sheet, rows):
    return json.dumps({"range": sheet, "values": [["#id", "#value"]] + rows}, ensure_ascii=False)


class LanguageSheetsTool(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.data, self.src = self.root / "data", self.root / "src"
        write(self.data / "scenes" / "config.json", json.dumps({"objects": [{"name": "LanguageConfig", "components": [
            {"type": "LanguageConfig", "langDocument": "proj", "commonLangDocument": "shared"}]}]}))
        write(self.data / "proj" / "en.json", export("en", [["ui_hello", "Hello"], ["ui_hint", FLAG_TEXT]]))
        write(self.data / "shared" / "en.json", export("en", [["ui_ok", "OK"]]))
        # Every other language complete in its CSV.
        for language in lang_sheets.LANGUAGES[1:]:
            self.write_csv("proj", language, [["ui_hello", "Hallo " + language], ["ui_hint", FLAG_TEXT]])
            self.write_csv("shared", language, [["ui_ok", "Gut " + language]])

    def tearDown(self):
        shutil.rmtree(self.root)

    def write_csv(self, sheet, language, rows):
        lines = ["#id,#value"] + [",".join(row) for row in rows]
        write(self.src / sheet / (language + ".csv"), "\n".join(lines) + "\n")

    def report(self):
        return lang_sheets.report(self.data, self.src)

    def test_built_complete_languages_report_nothing_and_exit_zero(self):
        lang_sheets.build(self.data, self.src)
        self.assertEqual(self.report(), [])
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(lang_sheets.main(["missing", "--data", str(self.data), "--src", str(self.src)]), 0)
        de = json.loads((self.data / "proj" / "de.json").read_text(encoding="utf-8"))
        self.assertEqual(de["values"], [["#id", "#value"], ["ui_hello", "Hallo de"], ["ui_hint", FLAG_TEXT]])

    def test_each_gap_is_named_with_its_sheet_and_language(self):
        lang_sheets.build(self.data, self.src)
        cases = [
            # (what changes, the line it must cause)
            (lambda: self.write_csv("proj", "ja", [["ui_hint", FLAG_TEXT]]), "proj/ja: CSV lacks ui_hello"),
            (lambda: self.write_csv("proj", "ko", [["ui_hello", ""], ["ui_hint", FLAG_TEXT]]), "proj/ko: CSV lacks ui_hello"),
            (lambda: self.write_csv("shared", "th", [["ui_ok", "x"], ["ui_gone", "y"]]),
             "shared/th: CSV has keys English lacks: ui_gone"),
            (lambda: self.write_csv("shared", "sv", [["ui_ok", "Okej"]]), "shared/sv: export differs from its CSV (run build)"),
            (lambda: (self.data / "shared" / "pl.json").unlink(), "shared/pl: no export"),
            (lambda: (self.src / "shared" / "tr.csv").unlink(), "shared/tr: no CSV source"),
            (lambda: write(self.data / "proj" / "vi.json", export("vi", [["ui_hint", FLAG_TEXT]])), "proj/vi: export lacks ui_hello"),
        ]
        for change, line in cases:
            change()
            self.assertIn(line, self.report())
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(lang_sheets.main(["missing", "--data", str(self.data), "--src", str(self.src)]), 1)

    def test_a_new_english_key_is_missing_everywhere_until_translated(self):
        lang_sheets.build(self.data, self.src)
        write(self.data / "shared" / "en.json", export("en", [["ui_ok", "OK"], ["ui_new", "New"]]))
        lines = self.report()
        for language in lang_sheets.LANGUAGES[1:]:
            self.assertIn("shared/%s: CSV lacks ui_new" % language, lines)
            self.assertIn("shared/%s: export lacks ui_new" % language, lines)
        self.assertFalse(any(line.startswith("shared/en") for line in lines))

    def test_todo_lists_the_english_rows_a_language_lacks_with_flag_texts_as_they_are(self):
        self.write_csv("proj", "fr", [])
        self.assertEqual(lang_sheets.todo(self.data, self.src, "fr"),
                         "# proj/fr.csv\nui_hello,Hello\nui_hint,%s\n" % FLAG_TEXT)
        self.assertEqual(lang_sheets.todo(self.data, self.src, "de"), "")


if __name__ == "__main__":
    unittest.main()
