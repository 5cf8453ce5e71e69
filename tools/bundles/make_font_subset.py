#!/usr/bin/python3
"""Writes the font of every language, cut down to the characters its texts use, and rebuilds
the content bundles, so each language's font bundle stays small.

    /usr/bin/python3 tools/bundles/make_font_subset.py               # every language, then the bundles
    /usr/bin/python3 tools/bundles/make_font_subset.py ja th         # only these languages
    /usr/bin/python3 tools/bundles/make_font_subset.py --no-bundles  # fonts only

A language's characters are those of data/lang_project/<language>.json and
data/lang_common/<language>.json, printable ASCII and common punctuation. Rerun it after
changing a translation. Characters that neither a language's source font nor the fallbacks
hold are named (the game would draw them as boxes) and the run exits with 1 after writing
everything else.

Beside them it writes the fallback fonts of bundle ab_font_fallback, which every language
tries for a character its own font lacks (a player's name in another script, a language's own
name in the language list): Latin with its accents and Vietnamese, Greek and Cyrillic from
DejaVu Sans, Thai from Loma, and from Noto Sans CJK the kana, the Hangul syllables of KS X 1001
(2350) and the Han characters of GB 2312's first level and JIS X 0208's first level (about 5000),
with every character of every language's texts. The name field takes exactly what these fonts
and the language's own hold, so a name it takes draws in every language.

Sources are Debian's fonts-dejavu-core (Latin and Cyrillic languages), fonts-noto-cjk (ja,
ko, zh-Hans, zh-Hant) and fonts-thai-tlwg (th); python3-fonttools cuts them. The fonts stay out
of data/fonts, where the loose font lookup would find them: only their bundles hand them to
the game. The languages, families and bundles are in FONTS below, the configuration's
language font list (data/scenes/config.json) and tools/bundles/bundles.json.
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
OUT_DIR = os.path.join(DATA, "art", "fonts")

DEJAVU = ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", None)
NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
THAI = ("/usr/share/fonts/truetype/tlwg/Loma.ttf", None)

# language (sheet name) -> (family of the written font, source file, face of a collection)
FONTS = {
    "en": ("DejaVuSans_en",) + DEJAVU, "pl": ("DejaVuSans_pl",) + DEJAVU, "de": ("DejaVuSans_de",) + DEJAVU,
    "es": ("DejaVuSans_es",) + DEJAVU, "fr": ("DejaVuSans_fr",) + DEJAVU, "it": ("DejaVuSans_it",) + DEJAVU,
    "nl": ("DejaVuSans_nl",) + DEJAVU, "pt": ("DejaVuSans_pt",) + DEJAVU, "ru": ("DejaVuSans_ru",) + DEJAVU,
    "sv": ("DejaVuSans_sv",) + DEJAVU, "id": ("DejaVuSans_id",) + DEJAVU, "tr": ("DejaVuSans_tr",) + DEJAVU,
    "vi": ("DejaVuSans_vi",) + DEJAVU,
    "ja": ("NotoSansCJK_ja", NOTO_CJK, "Noto Sans CJK JP"), "ko": ("NotoSansCJK_ko", NOTO_CJK, "Noto Sans CJK KR"),
    "zh-Hans": ("NotoSansCJK_zh-Hans", NOTO_CJK, "Noto Sans CJK SC"),
    "zh-Hant": ("NotoSansCJK_zh-Hant", NOTO_CJK, "Noto Sans CJK TC"),
    "th": ("Loma_th",) + THAI,
}

# Printable ASCII, the no-break space, dashes, quotes, ellipsis, bullets, guillemets and a few signs.
BASIC = set(range(0x20, 0x7F)) | {0xA0, 0xA9, 0xAB, 0xAE, 0xB0, 0xB7, 0xBB, 0xBF, 0xA1, 0xD7, 0x2013, 0x2014, 0x2018,
                                   0x2019, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0x2122}
# CJK punctuation and full-width forms, for the languages that write them.
CJK_BASIC = set(range(0x3000, 0x3040)) | set(range(0xFF01, 0xFF5F))
# The letters of a script are few: a name or a new text in them draws without a new font.
LATIN = set(range(0xC0, 0x180))
SCRIPT = {
    "ru": set(range(0x400, 0x460)),
    "vi": LATIN | {0x1A0, 0x1A1, 0x1AF, 0x1B0} | set(range(0x1EA0, 0x1EFA)) | {0x300, 0x301, 0x303, 0x309, 0x323},
    "th": set(range(0xE01, 0xE5C)),
}
for _language in ("en", "pl", "de", "es", "fr", "it", "nl", "pt", "sv", "id", "tr"):
    SCRIPT[_language] = LATIN


# The fallback fonts: family -> (source file, face of a collection, wanted characters).
def _codec_set(encoding, rows, cells):
    found = set()
    for row in rows:
        for cell in cells:
            try:
                ch = bytes([row, cell]).decode(encoding)
            except UnicodeDecodeError:
                continue
            if len(ch) == 1:
                found.add(ord(ch))
    return found


def fallback_wanted():
    latin = BASIC | set(range(0xA0, 0x250)) | set(range(0x300, 0x370)) | set(range(0x370, 0x400)) | \
        set(range(0x400, 0x530)) | set(range(0x1E00, 0x1F00)) | set(range(0x2000, 0x2070)) | {0x20AB, 0x20AC}
    thai = set(range(0xE01, 0xE5C))
    cjk = set(range(0x3000, 0x3100)) | set(range(0x3131, 0x318F)) | set(range(0xFF01, 0xFF5F)) | \
        _codec_set("gb2312", range(0xB0, 0xD8), range(0xA1, 0xFF)) | \
        _codec_set("euc_jp", range(0xB0, 0xD0), range(0xA1, 0xFF)) | \
        _codec_set("euc_kr", range(0xB0, 0xC9), range(0xA1, 0xFF))
    return {"Fallback1_Latin": (DEJAVU[0], None, latin), "Fallback2_Thai": (THAI[0], None, thai),
            "Fallback3_CJK": (NOTO_CJK, "Noto Sans CJK SC", cjk)}


def language_text(language):
    """Every text of the language's sheets; keys are never shown."""
    texts = []
    for folder in ("lang_project", "lang_common"):
        path = os.path.join(DATA, folder, language + ".json")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            rows = json.load(f).get("values", [])
        texts.extend(row[1] for row in rows[1:] if len(row) > 1 and isinstance(row[1], str))
    return "".join(texts)


def load_source(path, face):
    options = subset.Options()
    if face is None:
        return subset.load_font(path, options)
    for font in TTCollection(path).fonts:
        if font["name"].getDebugName(1) == face:
            return font
    raise SystemExit(f"make_font_subset: {path} has no face '{face}'")


def make_font(language, fallback_held):
    family, path, face = FONTS[language]
    used = {ord(ch) for ch in language_text(language) if ord(ch) >= 0x20}
    wanted = BASIC | SCRIPT.get(language, set()) | used
    if path == NOTO_CJK:
        wanted |= CJK_BASIC
    font = load_source(path, face)
    cmap = font.getBestCmap()
    lacking = sorted(c for c in used if c not in cmap and c not in fallback_held)
    write_subset(font, family, wanted)
    return [f"U+{c:04X} {chr(c)}" for c in lacking]


def make_fallbacks():
    """Writes the fallback fonts; the characters they hold."""
    every_text = {ord(ch) for language in FONTS for ch in language_text(language) if ord(ch) >= 0x20}
    held = set()
    for family, (path, face, wanted) in fallback_wanted().items():
        font = load_source(path, face)
        cmap = font.getBestCmap()
        # Every language's own characters too, where this source holds them.
        chosen = {c for c in wanted | every_text if c in cmap}
        if family != "Fallback1_Latin":
            chosen -= held - BASIC  # what the Latin font has is drawn by it; spaces and signs everywhere
        held |= chosen
        # The Han, kana and Hangul fallback needs no shaping; its alternate forms would double it.
        write_subset(font, family, chosen, shaping=family != "Fallback3_CJK")
    return held


def write_subset(font, family, wanted, shaping=True):
    cmap = font.getBestCmap()
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    # Thai and Vietnamese need the shaping tables whole.
    options.layout_features = ["*"] if shaping else []
    options.drop_tables += ["DSIG", "FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(c for c in wanted if c in cmap))
    subsetter.subset(font)
    # A fixed modification time keeps the file the same from run to run; faces read from a
    # collection would otherwise stamp the time of saving over it.
    font["head"].modified = font["head"].created
    font.recalcTimestamp = False
    extension = ".otf" if "CFF " in font else ".ttf"
    out = os.path.join(OUT_DIR, family + extension)
    os.makedirs(OUT_DIR, exist_ok=True)
    font.save(out)
    print(f"{os.path.relpath(out, DATA)}: {len(font.getGlyphOrder())} glyphs, {os.path.getsize(out)} bytes")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("languages", nargs="*", help="languages to write (default: all)")
    parser.add_argument("--no-bundles", action="store_true", help="do not rebuild the content bundles")
    args = parser.parse_args(argv)
    unknown = [language for language in args.languages if language not in FONTS]
    if unknown:
        print(f"make_font_subset: unknown languages {', '.join(unknown)}; known: {', '.join(FONTS)}", file=sys.stderr)
        return 2
    status = 0
    fallback_held = make_fallbacks()
    for language in args.languages or list(FONTS):
        lacking = make_font(language, fallback_held)
        if lacking:
            status = 1
            print(f"{language}: the font lacks {', '.join(lacking)}", file=sys.stderr)
    if not args.no_bundles:
        sys.dont_write_bytecode = True
        sys.path.insert(0, HERE)
        import build_bundles
        status = build_bundles.main([]) or status
    return status


if __name__ == "__main__":
    sys.exit(main())
