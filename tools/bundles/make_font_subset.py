#!/usr/bin/python3
"""Writes data/art/fonts/DroidSansFallback.ttf: the CJK font of the languages that need their own
(zh-Hans, zh-Hant, ja, ko), cut down to the characters the sample's texts and logos use plus a
basic set, so its bundle stays small. Needs Debian's python3-fonttools and fonts-droid-fallback;
run it with /usr/bin/python3 after changing a translation or a logo title.
It stays out of data/fonts, where the loose font lookup would find it: only its bundle
hands it to the game.
"""
import glob
import json
import os
import sys

from fontTools import subset

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
SOURCE = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
OUT = os.path.join(DATA, "art", "fonts", "DroidSansFallback.ttf")

# Printable ASCII, Latin-1, general punctuation, CJK punctuation, kana, full-width forms.
BASIC_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x3000, 0x303F), (0x3040, 0x309F),
                (0x30A0, 0x30FF), (0xFF01, 0xFF5E)]


def sample_text():
    """Every text of the language sheets, plus the logo titles."""
    texts = []
    for path in sorted(glob.glob(os.path.join(DATA, "lang_*", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for row in json.load(f).get("values", []):
                texts.extend(cell for cell in row if isinstance(cell, str))
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(HERE, ".."))
    from make_bundle_art import TITLES
    texts.extend(TITLES.values())
    return "".join(texts)


def main():
    codepoints = {c for lo, hi in BASIC_RANGES for c in range(lo, hi + 1)}
    codepoints |= {ord(ch) for ch in sample_text() if ord(ch) >= 0x20}
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.drop_tables += ["DSIG"]
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    # A fixed modification time keeps the file the same from run to run.
    font["head"].modified = font["head"].created
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    subset.save_font(font, OUT, options)
    print(f"{os.path.relpath(OUT, DATA)}: {len(font.getGlyphOrder())} glyphs, {os.path.getsize(OUT)} bytes")


if __name__ == "__main__":
    main()
