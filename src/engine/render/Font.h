#pragma once
#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TextHash.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class OpenBundles;
class World;

// The next character of UTF-8 text at i, advancing i; a broken sequence gives U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i);

enum FontStyle : int { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

// One face at one pixel size. style holds what the file itself lacks and SDL_ttf must
// synthesise (a family's bold file is used when it exists). file is interned by the
// library (font files are few), so keys copy into every text draw item without allocating.
struct FontKey {
    std::string_view file;
    int size = 24;
    int style = kFontNormal;
    int outline = 0;  // pixels; outlined glyphs are 2 * outline larger
    // The ISO 15924 tag HarfBuzz shapes the text with ("Thai", "Latn"), packed as four bytes;
    // 0 leaves it to SDL_ttf.
    uint32_t script = 0;
    bool operator==(const FontKey&) const = default;
    bool operator<(const FontKey& o) const {
        return std::tie(file, size, style, outline, script) < std::tie(o.file, o.size, o.style, o.outline, o.script);
    }
};

// A world's fonts through SDL_ttf, made on first use and closed with the world. Works without a window, so headless
// layout measures with the same faces as the window. Names resolve to
// <data>/fonts/NAME(.ttf) first (the game's override), then the system's DejaVu folder,
// then any folder of /usr/share/fonts/truetype. A name is joined to each folder as any data
// name is (Paths::JoinInside), so it never names a file outside them. A font that cannot be
// found or opened, or whose name would leave the folders, is reported once and the default
// face stands in. A font of an open bundle, named by its file stem, wins over every folder;
// its bytes stay in memory while its faces are open, and go when the bundle is unloaded with
// its objects (texts using it then draw nothing).
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    explicit FontLibrary(World& world);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Of(World& world);

    // The key for a family name, a size and a style (bold and italic files preferred). The
    // default family (and an empty name) means DefaultFamily().
    FontKey Key(std::string_view name, int size, int style = kFontNormal, int outline = 0, uint32_t script = 0);

    // The family texts naming kDefaultFont are drawn in (the current language's font); empty
    // gives kDefaultFont back. Texts lay themselves out again on their next use.
    void SetDefaultFamily(std::string family);
    const std::string& DefaultFamily() const { return defaultFamily_; }
    // Families tried in order for a character a text's own face lacks: the fonts that hold
    // the other scripts, so a player's name in any of them is drawn in every language.
    void SetFallbackFamilies(std::vector<std::string> families);
    const std::vector<std::string>& FallbackFamilies() const { return fallbackFamilies_; }
    // The fallback faces at a size, style and outline; families that name no font are left out.
    std::vector<FontKey> FallbackKeys(int size, int style = kFontNormal, int outline = 0, uint32_t script = 0);
    // Stretches of the text, each for the first of faces that holds its characters (the first
    // face where none does), as (byte offset, index into faces) in text order. Spaces and
    // characters that draw nothing stay with the stretch they are in.
    std::vector<std::pair<size_t, size_t>> SplitByFace(std::span<const FontKey> faces, std::string_view utf8);
    // Whether the default family or a fallback holds every character of the text; the first
    // character none holds goes to *lacking. True when no face opens at all (nothing to judge by).
    bool CanDraw(std::string_view utf8, uint32_t* lacking = nullptr);
    // Moves whenever a name may mean another face than before (the default family changed, a
    // bundle with fonts opened or closed): kept layouts compare it.
    uint64_t Generation() const { return generation_; }

    // The script tag of the text's first letter of a script that shaping depends on (Thai,
    // Latin for Vietnamese' stacked marks, ...); 0 for text of digits and punctuation only.
    static uint32_t GuessScript(std::string_view utf8);
    static uint32_t ScriptTag(const char (&tag)[5]);

    // Glyphs laid out in a face that lacks them (drawn as boxes), since the start or the last
    // reset. Each lack is reported once by font and character.
    int CountMissingGlyphs(const FontKey& key, std::string_view utf8);
    long long MissingGlyphs() const { return missingGlyphs_; }
    void ResetMissingGlyphs();
    // "N missing glyphs" and the first few characters and faces, for the log.
    std::string MissingGlyphsReport() const;
    // Null when no face could be opened at all (the default font is missing too).
    TTF_Font* Open(const FontKey& key);

    // Width and height of one line of text in pixels at the key's size.
    Vec2 Measure(const FontKey& key, std::string_view utf8);
    float LineSkip(const FontKey& key);
    float Ascent(const FontKey& key);

private:
    // The file of a family name, "" when none was found, nullopt for a name that would leave
    // the font folders.
    std::optional<std::string> Resolve(std::string_view name);
    std::string StyledFile(const std::string& file, int style, int& synthesised);
    // The one stored copy of a file name; empty stays empty.
    std::string_view Intern(std::string file);
    void ReleaseBundle(uint64_t serial);

    struct BundleFont {
        uint64_t bundle = 0;
        std::shared_ptr<const std::string> bytes;
    };
    std::map<std::string, BundleFont, std::less<>> bundleFonts_;  // by asset key
    World& world_;
    OpenBundles& bundles_;
    int listener_ = 0;

    std::map<std::string, std::optional<std::string>, std::less<>> resolved_;
    // A family name's file and synthesised style, by requested style; reset with resolved_.
    struct StyledKey {
        bool known = false;
        std::string_view file;
        int style = kFontNormal;
    };
    std::map<std::string, std::array<StyledKey, 4>, std::less<>> styledKeys_;

    // One open face, and the texts measured in it: a language switch lays the same words out
    // again and again, and shaping them is most of a layout's cost.
    struct Measured {
        Vec2 size;
        bool sized = false;
        bool allGlyphs = false;  // counted once and none missing
        bool held = false;       // the face holds every character: no fallback is asked
    };
    struct Face {
        TTF_Font* font = nullptr;
        TextMap<Measured> texts;
    };
    Face& FaceOf(const FontKey& key);
    TTF_Font* OpenFace(const FontKey& key);
    Measured& MeasuredIn(Face& face, std::string_view utf8);
    std::map<FontKey, Face> open_;
    FontKey lastKey_;  // the face asked for last, found again without the map
    Face* lastFace_ = nullptr;
    size_t measuredCount_ = 0;
    // Font files' bytes, read once: faces read glyphs from memory instead of seeking the file.
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> fileBytes_;
    std::set<std::string> reported_;
    std::set<std::string, std::less<>> files_;  // nodes never move, so views into them stay valid
    bool ttfReady_ = false;
    std::string defaultFamily_;
    std::vector<std::string> fallbackFamilies_;
    uint64_t generation_ = 1;
    long long missingGlyphs_ = 0;
    std::set<std::pair<std::string, uint32_t>> missingSeen_;  // font file, character
};

}  // namespace engine
