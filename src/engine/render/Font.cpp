/*
 * Turns font names into open SDL_ttf faces and answers what layout asks of them: text size, line
 * metrics, missing glyphs and which face draws which character. A name goes through Key, which
 * resolves it to a bundle font or a file on disk, looks for a styled variant and returns a small
 * key. FaceOf opens the face for that key on first use and keeps it, together with the results for
 * texts measured in it. Name lookups are kept until a bundle opens or closes, and generation_
 * moves when a name may mean another font. Font bytes held in memory must outlive the faces that
 * read them, which fixes the order of release.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace engine {

namespace fs = std::filesystem;

// The lead byte gives the number of continuation bytes, and each of those adds six bits. E0 B8 81
// has two: the lead leaves 0, B8 gives 0x38, 81 gives 0xE01, and i moves by 3. The caller must
// pass i below s.size(); i then grows by at least one on every path, so loops over broken text
// still end.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end of the text costs one byte and
    // gives U+FFFD. The added 1 for extra == 0 keeps a single-byte character at the very end from
    // counting as cut off.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? lead : 0xFFFD;
    }
    // The mask strips the length marker from the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops at the offending byte without consuming it, since it may start the next
            // character: C3 41 gives U+FFFD, then 'A'.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

namespace {

// Texts kept measured over all faces; past it the measures start afresh.
constexpr size_t kMaxMeasuredTexts = 32768;

// Characters that draw nothing and that fonts need not hold.
bool DrawsNothing(uint32_t cp) {
    // Control characters, zero-width and direction marks, the word joiner and the byte order mark.
    // Space is not among them, so callers that want to pass over it test for it themselves.
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF;
}

}  // namespace

// The first letter goes in the highest byte, so "Thai" packs to 0x54686169; OpenFace unpacks in
// the same order. The casts through unsigned char stop a negative char from spreading its sign
// over the other letters.
uint32_t FontLibrary::ScriptTag(const char (&tag)[5]) {
    return static_cast<uint32_t>(static_cast<unsigned char>(tag[0])) << 24 | static_cast<uint32_t>(static_cast<unsigned char>(tag[1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(tag[2])) << 8 | static_cast<uint32_t>(static_cast<unsigned char>(tag[3]));
}

// The first character in one of the ranges decides for the whole text: "Việt" gives Latn at its
// third letter (U+1EC7), while "café" written with U+00E9 gives 0.
uint32_t FontLibrary::GuessScript(std::string_view utf8) {
    // Only scripts whose shaping changes what is drawn: Thai's marks and vowels, and the
    // stacked accents of Vietnamese. The rest keep SDL_ttf's own choice.
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if (cp >= 0x0E00 && cp <= 0x0E7F) return ScriptTag("Thai");
        if ((cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1EA0 && cp <= 0x1EF9) || cp == 0x01A0 || cp == 0x01A1 || cp == 0x01AF ||
            cp == 0x01B0)
            return ScriptTag("Latn");
    }
    return 0;
}

// The built-in name is stored as empty, so both spellings of "no override" compare equal and do
// not make layouts stale. styledKeys_ can stay as it is, because Key swaps in the default family
// before it looks there.
void FontLibrary::SetDefaultFamily(std::string family) {
    if (family == kDefaultFont) family.clear();
    if (family == defaultFamily_) return;
    defaultFamily_ = std::move(family);
    ++generation_;
}

// The order is part of the comparison: the same families rearranged count as a change, since the
// first one that holds a character wins.
void FontLibrary::SetFallbackFamilies(std::vector<std::string> families) {
    if (families == fallbackFamilies_) return;
    fallbackFamilies_ = std::move(families);
    ++generation_;
}

// Each family is resolved before Key is asked, because Key would log an error for a missing one
// and put the default font in its place.
std::vector<FontKey> FontLibrary::FallbackKeys(int size, int style, int outline, uint32_t script) {
    std::vector<FontKey> keys;
    for (const std::string& family : fallbackFamilies_) {
        // A missing fallback is no error: texts draw as they would without it.
        const std::optional<std::string> file = Resolve(family);
        if (!file || file->empty()) continue;
        keys.push_back(Key(family, size, style, outline, script));
    }
    return keys;
}

// A stretch runs to the offset of the next one. With "ab", a three-byte character held only by the
// second face, then "c", the result is (0,0), (2,1), (5,0). Without text or faces it is empty;
// with a single face, or a first face that did not open, it is one stretch for face 0.
std::vector<std::pair<size_t, size_t>> FontLibrary::SplitByFace(std::span<const FontKey> faces, std::string_view utf8) {
    std::vector<std::pair<size_t, size_t>> out;
    if (faces.empty() || utf8.empty()) return out;
    out.emplace_back(0, 0);
    if (faces.size() == 1) return out;
    Face& first = FaceOf(faces[0]);
    if (!first.font) return out;
    // Most texts are held by their own face: that is asked once per text.
    if (MeasuredIn(first, utf8).held) return out;
    TTF_Font* const own = first.font;
    bool allHeld = true;
    size_t current = 0;
    for (size_t i = 0; i < utf8.size();) {
        const size_t at = i;
        const uint32_t cp = NextCodepoint(utf8, i);
        if (DrawsNothing(cp) || cp == ' ' || cp == '\t') continue;
        size_t face = 0;
        if (!TTF_GlyphIsProvided32(own, cp)) {
            allHeld = false;
            for (size_t f = 1; f < faces.size(); ++f)
                if (TTF_Font* other = FaceOf(faces[f]).font; other && TTF_GlyphIsProvided32(other, cp)) {
                    face = f;
                    break;
                }
        }
        if (face == current) continue;
        // Happens when the very first character needs another face: the opening (0,0) is retagged
        // to (0,f) instead of staying as an empty stretch.
        if (out.back().first == at) out.back().second = face;
        else out.emplace_back(at, face);
        current = face;
    }
    // Only the positive answer is remembered; a text that needs fallbacks is split anew on each
    // call.
    if (allHeld) MeasuredIn(FaceOf(faces[0]), utf8).held = true;
    return out;
}

// The size of 24 is arbitrary here, as which glyphs a font holds does not depend on it. *lacking
// is written only when the result is false.
bool FontLibrary::CanDraw(std::string_view utf8, uint32_t* lacking) {
    std::vector<FontKey> faces{Key(kDefaultFont, 24)};
    for (const FontKey& key : FallbackKeys(24)) faces.push_back(key);
    std::vector<TTF_Font*> open;
    for (const FontKey& key : faces)
        if (TTF_Font* font = FaceOf(key).font) open.push_back(font);
    if (open.empty()) return true;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if (DrawsNothing(cp)) continue;
        const bool held = std::any_of(open.begin(), open.end(), [cp](TTF_Font* font) { return TTF_GlyphIsProvided32(font, cp) != 0; });
        if (held) continue;
        if (lacking) *lacking = cp;
        return false;
    }
    return true;
}

// Counts occurrences, not distinct characters, and adds them to the running total. A face that did
// not open gives 0.
int FontLibrary::CountMissingGlyphs(const FontKey& key, std::string_view utf8) {
    Face& face = FaceOf(key);
    TTF_Font* font = face.font;
    if (!font) return 0;
    Measured& measured = MeasuredIn(face, utf8);
    if (measured.allGlyphs) return 0;
    int missing = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if (DrawsNothing(cp) || TTF_GlyphIsProvided32(font, cp)) continue;
        ++missing;
        // The insertion comes first in the condition, so lacks past the twentieth are still
        // recorded for the report and only their log lines are withheld. The entry holds the file
        // and not the size, so one font at several sizes warns once per character.
        if (missingSeen_.emplace(std::string(key.file), cp).second && missingSeen_.size() <= 20) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            Log::Warning("Font '" + std::string(key.file) + "' has no glyph for " + code + "; it is drawn as a box");
        }
    }
    missingGlyphs_ += missing;
    // Only a text with nothing missing is remembered: one that lacks glyphs is counted (and
    // its lacks reported after a reset) each time.
    if (missing == 0) measured.allGlyphs = true;
    return missing;
}

// The allGlyphs marks on measured texts can stay: those texts added nothing to the total and would
// add nothing now.
void FontLibrary::ResetMissingGlyphs() {
    missingGlyphs_ = 0;
    missingSeen_.clear();
}

// Lists at most ten entries, sorted by file and then by character, not by when they were met. With
// twelve recorded, ten are written, then ", ..." closes the list.
std::string FontLibrary::MissingGlyphsReport() const {
    std::string out = "Missing glyphs: " + std::to_string(missingGlyphs_);
    int listed = 0;
    for (const auto& [file, cp] : missingSeen_) {
        if (listed++ == 10) {
            out += ", ...";
            break;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        out += (listed == 1 ? " (" : ", ") + std::string(code) + " in " + fs::path(file).filename().string();
    }
    if (listed > 0) out += ")";
    return out;
}

FontLibrary& FontLibrary::Of(World& world) { return world.Module<FontLibrary>(); }

// The registry is made first, so it outlives the library that listens to it.
FontLibrary::FontLibrary(World& world) : world_(world), bundles_(OpenBundles::Of(world)) {
    // Which file a name means changes as bundles open and close.
    OpenBundles::Listener listener;
    // Failed lookups are dropped along with the successful ones, as the new bundle may hold a font
    // that was not found before.
    listener.opened = [this](const AssetBundle&) {
        resolved_.clear();
        styledKeys_.clear();
        ++generation_;
    };
    listener.closed = [this](const AssetBundle& bundle, bool droppedObjects) {
        resolved_.clear();
        styledKeys_.clear();
        ++generation_;
        // When the bundle's objects live on, its bytes and open faces stay too, so keys already
        // handed out keep drawing.
        if (droppedObjects) ReleaseBundle(bundle.Serial());
    };
    listener_ = bundles_.AddListener(std::move(listener));
}

// The listener goes first because its callbacks use this object. Faces must be closed before
// TTF_Quit, and the bytes they read are members, destroyed only after this body has run.
FontLibrary::~FontLibrary() {
    bundles_.RemoveListener(listener_);
    for (auto& [key, face] : open_)
        if (face.font) TTF_CloseFont(face.font);
    if (ttfReady_) TTF_Quit();
}

// Looks in the kept answers, then in open bundles, then in the folders. Failures are kept as well,
// so a missing font does not search the disk again until a bundle opens or closes.
std::optional<std::string> FontLibrary::Resolve(std::string_view name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    if (bundles_.Any()) {
        // A family is its font file's stem; "Name.ttf" means the same family.
        const std::string family = fs::path(std::string(name)).has_extension() ? fs::path(std::string(name)).stem().string()
                                                                              : std::string(name);
        if (OpenBundles::Hit hit = bundles_.FindAsset(family, AssetKind::Font)) {
            std::string key = hit.bundle->AssetKey(hit.asset->path);
            auto known = bundleFonts_.find(key);
            if (known == bundleFonts_.end())
                if (auto bytes = hit.bundle->ReadBytes(hit.asset->path))
                    known = bundleFonts_.emplace(key, BundleFont{hit.bundle->Serial(), std::move(bytes)}).first;
            // A bundle font whose bytes could not be read falls through to the folder search.
            if (known != bundleFonts_.end()) {
                resolved_.emplace(std::string(name), key);
                return key;
            }
        }
    }
    const std::string withExt = fs::path(std::string(name)).has_extension() ? std::string(name) : std::string(name) + ".ttf";
    std::optional<std::string> found;
    // Whether a name may be joined does not depend on the folder: one check refuses it for all.
    const fs::path data = Paths::Of(world_).DataFolder();
    if (Paths::JoinInside(data, withExt)) {
        found.emplace();
        // Does nothing once a file is found, so the order of the calls below is the order of
        // preference.
        auto tryIn = [&](const fs::path& folder) {
            std::error_code ec;
            if (auto p = Paths::JoinInside(folder, withExt); p && found->empty() && fs::is_regular_file(*p, ec))
                *found = p->string();
        };
        tryIn(data);
        tryIn(data / "fonts");
        tryIn("/usr/share/fonts/truetype/dejavu");
        std::error_code ec;
        // The error code keeps a missing or unreadable folder from throwing; the search then just
        // ends. The order in which subfolders are visited is unspecified.
        for (fs::directory_iterator it("/usr/share/fonts/truetype", ec), end; !ec && it != end; it.increment(ec))
            tryIn(it->path());
    }
    resolved_.emplace(std::string(name), found);
    return found;
}

// Each candidate pairs a file suffix with the style SDL_ttf must still fake. Bold italic on a
// family that has only a "-Bold" file returns that file with kFontItalic left over; with no styled
// file at all, the plain file comes back with the whole style left.
std::string FontLibrary::StyledFile(const std::string& file, int style, int& synthesised) {
    synthesised = style;
    if (style == kFontNormal || file.empty()) return file;
    fs::path p(file);
    const std::string stem = p.stem().string();
    std::vector<std::pair<std::string, int>> candidates;
    if (style == (kFontBold | kFontItalic)) candidates = {{"-BoldOblique", 0}, {"-BoldItalic", 0}, {"-Bold", kFontItalic}};
    else if (style == kFontBold) candidates = {{"-Bold", 0}};
    else candidates = {{"-Oblique", 0}, {"-Italic", 0}};
    for (auto& [suffix, left] : candidates) {
        fs::path styled = p.parent_path() / (stem + suffix + p.extension().string());
        std::error_code ec;
        if (fs::is_regular_file(styled, ec)) {
            synthesised = left;
            return styled.string();
        }
    }
    return file;
}

FontKey FontLibrary::Key(std::string_view name, int size, int style, int outline, uint32_t script) {
    FontKey key;
    key.size = size < 1 ? 1 : size;
    key.outline = outline < 0 ? 0 : outline;
    key.script = script;
    // Must come before the lookup in styledKeys_, so answers are stored under the family really
    // used and not under the name it stands in for.
    if ((name.empty() || name == kDefaultFont) && !defaultFamily_.empty()) name = defaultFamily_;
    // Resolving a name looks at folders and bundles; a text asks for its keys many times.
    const bool memo = style >= 0 && style < 4;
    if (auto known = memo ? styledKeys_.find(name) : styledKeys_.end(); known != styledKeys_.end()) {
        if (const StyledKey& styled = known->second[static_cast<size_t>(style)]; styled.known) {
            key.file = styled.file;
            key.style = styled.style;
            return key;
        }
    }
    const std::optional<std::string> resolved = Resolve(name.empty() ? kDefaultFont : name);
    std::string file = resolved.value_or("");
    if (file.empty()) {
        if (reported_.insert("missing:" + std::string(name)).second)
            Log::Error("Font '" + std::string(name) + (resolved ? "' was not found" : "' is outside the font folders") +
                       "; using " + kDefaultFont);
        file = Resolve(kDefaultFont).value_or("");
    }
    key.file = Intern(StyledFile(file, style, key.style));
    if (memo) {
        auto known = styledKeys_.find(name);
        if (known == styledKeys_.end()) known = styledKeys_.emplace(std::string(name), std::array<StyledKey, 4>{}).first;
        known->second[static_cast<size_t>(style)] = {true, key.file, key.style};
    }
    return key;
}

// The set is never pruned, so a view stays valid as long as the library does, even after the
// bundle behind the file is released.
std::string_view FontLibrary::Intern(std::string file) {
    if (file.empty()) return {};
    return *files_.insert(std::move(file)).first;
}

TTF_Font* FontLibrary::Open(const FontKey& key) { return FaceOf(key).font; }

// A face that failed to open is stored with a null font, so it is not tried again for the same
// key. Map nodes stay put when others are added, which keeps lastFace_ valid; only erasing a face
// has to reset it.
FontLibrary::Face& FontLibrary::FaceOf(const FontKey& key) {
    if (lastFace_ && key == lastKey_) return *lastFace_;
    auto it = open_.find(key);
    if (it == open_.end()) it = open_.emplace(key, Face{OpenFace(key), {}}).first;
    lastKey_ = it->first;
    lastFace_ = &it->second;
    return it->second;
}

TTF_Font* FontLibrary::OpenFace(const FontKey& key) {
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (reported_.insert("ttf").second) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady_ = true;
    }
    const std::string file(key.file);
    TTF_Font* font = nullptr;
    if (auto b = bundleFonts_.find(file); b != bundleFonts_.end()) {
        // The face reads from the bundle's bytes, which stay while it is open.
        const std::string& bytes = *b->second.bytes;
        // The 1 makes SDL_ttf close the stream along with the font. The stream does not own or
        // copy the bytes, so they must stay in place until the font is closed.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, key.size);
    } else if (!file.empty()) {
        // A face read from a file seeks it for every glyph it loads; the bytes in memory are
        // read once for all sizes. A file that cannot be read opens as before, and says why.
        auto bytes = fileBytes_.find(file);
        if (bytes == fileBytes_.end()) {
            JsonProblem problem;
            std::optional<std::string> text = JsonFile::ReadText(file, problem);
            // A file that could not be read is stored as null, which sends this and later sizes to
            // TTF_OpenFont.
            bytes = fileBytes_.emplace(file, text ? std::make_shared<const std::string>(std::move(*text)) : nullptr).first;
        }
        if (const std::string* text = bytes->second.get(); text && !text->empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(text->data(), static_cast<int>(text->size())), 1, key.size);
        else
            font = TTF_OpenFont(file.c_str(), key.size);
    }
    if (!font) {
        if (reported_.insert("open:" + file).second)
            Log::Error("Font file '" + file + "' could not be opened" + (file.empty() ? "" : std::string(": ") + TTF_GetError()));
    } else {
        int style = TTF_STYLE_NORMAL;
        if (key.style & kFontBold) style |= TTF_STYLE_BOLD;
        if (key.style & kFontItalic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
        TTF_SetFontOutline(font, key.outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (key.script != 0) {
            // HarfBuzz shapes with the script's rules (Thai vowels and marks, stacked accents).
            const char tag[5] = {static_cast<char>(key.script >> 24), static_cast<char>(key.script >> 16),
                                 static_cast<char>(key.script >> 8), static_cast<char>(key.script), 0};
            // A script that is refused is only reported; the face stays usable.
            if (TTF_SetFontScriptName(font, tag) != 0 && reported_.insert(std::string("script:") + tag).second)
                Log::Warning(std::string("Text in script ") + tag + " is not shaped: " + TTF_GetError());
            TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        }
    }
    return font;
}

// Reaching the limit empties the texts of all faces at once, so a reference from an earlier call
// must not be used after another call to this method. The faces themselves stay open.
FontLibrary::Measured& FontLibrary::MeasuredIn(Face& face, std::string_view utf8) {
    if (auto it = face.texts.find(utf8); it != face.texts.end()) return it->second;
    if (measuredCount_ >= kMaxMeasuredTexts) {
        for (auto& [key, open] : open_) open.texts.clear();
        measuredCount_ = 0;
    }
    ++measuredCount_;
    return face.texts.emplace(std::string(utf8), Measured{}).first->second;
}

Vec2 FontLibrary::Measure(const FontKey& key, std::string_view utf8) {
    Face& face = FaceOf(key);
    TTF_Font* font = face.font;
    // Without a face the size is a guess from the byte count, so layout still gets usable numbers:
    // five bytes at size 20 give 55 by 24.
    if (!font) return {0.55f * key.size * static_cast<float>(utf8.size()), 1.2f * key.size};
    Measured& measured = MeasuredIn(face, utf8);
    if (!measured.sized) {
        int w = 0, h = 0;
        std::string s(utf8);
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        // The height is the font's and not the text's, so all texts in one face are equally tall
        // and an empty one still has a line's height with zero width.
        measured.size = {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
        measured.sized = true;
    }
    return measured.size;
}

float FontLibrary::LineSkip(const FontKey& key) {
    TTF_Font* font = FaceOf(key).font;
    // The guess matches the height Measure gives when there is no face: 24 at size 20.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * key.size;
}

float FontLibrary::Ascent(const FontKey& key) {
    TTF_Font* font = FaceOf(key).font;
    return font ? static_cast<float>(TTF_FontAscent(font)) : 0.9f * key.size;
}

// Faces are closed before the bytes they read are erased. The measured texts that go with a face
// are taken off the shared count, or the limit in MeasuredIn would be reached too early.
void FontLibrary::ReleaseBundle(uint64_t serial) {
    for (auto b = bundleFonts_.begin(); b != bundleFonts_.end();) {
        if (b->second.bundle != serial) {
            ++b;
            continue;
        }
        for (auto it = open_.begin(); it != open_.end();) {
            if (it->first.file != b->first) {
                ++it;
                continue;
            }
            if (it->second.font) TTF_CloseFont(it->second.font);
            measuredCount_ -= it->second.texts.size();
            // The node is about to be erased, and FaceOf would otherwise return a dangling
            // reference for the same key.
            if (lastFace_ == &it->second) lastFace_ = nullptr;
            it = open_.erase(it);
        }
        b = bundleFonts_.erase(b);
    }
}

}  // namespace engine
