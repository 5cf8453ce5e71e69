#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum FontStyle : int { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

// One face at one pixel size. style holds what the file itself lacks and SDL_ttf must
// synthesise (a family's bold file is used when it exists). file is interned by the
// library (font files are few), so keys copy into every text draw item without allocating.
struct FontKey {
    std::string_view file;
    int size = 24;
    int style = kFontNormal;
    int outline = 0;  // pixels; outlined glyphs are 2 * outline larger
    bool operator==(const FontKey&) const = default;
    bool operator<(const FontKey& o) const {
        return std::tie(file, size, style, outline) < std::tie(o.file, o.size, o.style, o.outline);
    }
};

// Fonts through SDL_ttf, shared by the process. Works without a window, so headless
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

    static FontLibrary& Global();
    ~FontLibrary();

    // The key for a family name, a size and a style (bold and italic files preferred).
    FontKey Key(std::string_view name, int size, int style = kFontNormal, int outline = 0);
    // Null when no face could be opened at all (the default font is missing too).
    TTF_Font* Open(const FontKey& key);

    // Width and height of one line of text in pixels at the key's size.
    Vec2 Measure(const FontKey& key, std::string_view utf8);
    float LineSkip(const FontKey& key);
    float Ascent(const FontKey& key);

private:
    FontLibrary() = default;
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
    bool listening_ = false;

    std::map<std::string, std::optional<std::string>, std::less<>> resolved_;
    std::map<FontKey, TTF_Font*> open_;
    std::set<std::string> reported_;
    std::set<std::string, std::less<>> files_;  // nodes never move, so views into them stay valid
    bool ttfReady_ = false;
};

}  // namespace engine
