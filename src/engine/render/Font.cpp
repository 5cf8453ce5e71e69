#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace fs = std::filesystem;

FontLibrary& FontLibrary::Global() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::optional<std::string> FontLibrary::Resolve(std::string_view name) {
    if (!listening_) {
        // Which file a name means changes as bundles open and close.
        listening_ = true;
        OpenBundles::Listener listener;
        listener.opened = [this](const AssetBundle&) { resolved_.clear(); };
        listener.closed = [this](const AssetBundle& bundle, bool droppedObjects) {
            resolved_.clear();
            if (droppedObjects) ReleaseBundle(bundle.Serial());
        };
        OpenBundles::AddListener(std::move(listener));
    }
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    if (OpenBundles::Any()) {
        // A family is its font file's stem; "Name.ttf" means the same family.
        const std::string family = fs::path(std::string(name)).has_extension() ? fs::path(std::string(name)).stem().string()
                                                                              : std::string(name);
        if (OpenBundles::Hit hit = OpenBundles::FindAsset(family, AssetKind::Font)) {
            std::string key = hit.bundle->AssetKey(hit.asset->path);
            auto known = bundleFonts_.find(key);
            if (known == bundleFonts_.end())
                if (auto bytes = hit.bundle->ReadBytes(hit.asset->path))
                    known = bundleFonts_.emplace(key, BundleFont{hit.bundle->Serial(), std::move(bytes)}).first;
            if (known != bundleFonts_.end()) {
                resolved_.emplace(std::string(name), key);
                return key;
            }
        }
    }
    const std::string withExt = fs::path(std::string(name)).has_extension() ? std::string(name) : std::string(name) + ".ttf";
    std::optional<std::string> found;
    // Whether a name may be joined does not depend on the folder: one check refuses it for all.
    if (Paths::JoinInside(Paths::DataFolder(), withExt)) {
        found.emplace();
        auto tryIn = [&](const fs::path& folder) {
            std::error_code ec;
            if (auto p = Paths::JoinInside(folder, withExt); p && found->empty() && fs::is_regular_file(*p, ec))
                *found = p->string();
        };
        tryIn(Paths::DataFolder());
        tryIn(Paths::DataFolder() / "fonts");
        tryIn("/usr/share/fonts/truetype/dejavu");
        std::error_code ec;
        for (fs::directory_iterator it("/usr/share/fonts/truetype", ec), end; !ec && it != end; it.increment(ec))
            tryIn(it->path());
    }
    resolved_.emplace(std::string(name), found);
    return found;
}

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

FontKey FontLibrary::Key(std::string_view name, int size, int style, int outline) {
    FontKey key;
    key.size = size < 1 ? 1 : size;
    key.outline = outline < 0 ? 0 : outline;
    const std::optional<std::string> resolved = Resolve(name.empty() ? kDefaultFont : name);
    std::string file = resolved.value_or("");
    if (file.empty()) {
        if (reported_.insert("missing:" + std::string(name)).second)
            Log::Error("Font '" + std::string(name) + (resolved ? "' was not found" : "' is outside the font folders") +
                       "; using " + kDefaultFont);
        file = Resolve(kDefaultFont).value_or("");
    }
    key.file = Intern(StyledFile(file, style, key.style));
    return key;
}

std::string_view FontLibrary::Intern(std::string file) {
    if (file.empty()) return {};
    return *files_.insert(std::move(file)).first;
}

TTF_Font* FontLibrary::Open(const FontKey& key) {
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (reported_.insert("ttf").second) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
            return open_[key] = nullptr;
        }
        ttfReady_ = true;
    }
    const std::string file(key.file);
    TTF_Font* font = nullptr;
    if (auto b = bundleFonts_.find(file); b != bundleFonts_.end()) {
        // The face reads from the bundle's bytes, which stay while it is open.
        const std::string& bytes = *b->second.bytes;
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, key.size);
    } else if (!file.empty()) {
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
    }
    return open_[key] = font;
}

Vec2 FontLibrary::Measure(const FontKey& key, std::string_view utf8) {
    TTF_Font* font = Open(key);
    if (!font) return {0.55f * key.size * static_cast<float>(utf8.size()), 1.2f * key.size};
    int w = 0, h = 0;
    std::string s(utf8);
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

float FontLibrary::LineSkip(const FontKey& key) {
    TTF_Font* font = Open(key);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * key.size;
}

float FontLibrary::Ascent(const FontKey& key) {
    TTF_Font* font = Open(key);
    return font ? static_cast<float>(TTF_FontAscent(font)) : 0.9f * key.size;
}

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
            if (it->second) TTF_CloseFont(it->second);
            it = open_.erase(it);
        }
        b = bundleFonts_.erase(b);
    }
}

}  // namespace engine
