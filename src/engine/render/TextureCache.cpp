#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

TextureCache& TextureCache::Global() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() { entries_.emplace_back(); }

TextureCache::~TextureCache() {
    for (auto& e : entries_)
        if (e.surface) SDL_FreeSurface(e.surface);
}

int TextureCache::Load(std::string_view name) {
    if (name.empty()) return 0;
    auto file = Paths::JoinInside(Paths::DataFolder(), name);
    if (!file) {
        auto [it, added] = refused_.try_emplace(std::string(name), static_cast<int>(entries_.size()));
        if (added) {
            Log::Error("Image '" + std::string(name) + "' is outside the data folder and was not loaded");
            entries_.emplace_back();
        }
        return it->second;
    }
    const std::string path = file->string();
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;

    static std::once_flag imageInit;
    std::call_once(imageInit, [] { IMG_Init(IMG_INIT_PNG); });
    Entry e;
    e.path = path;
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (e.surface) {
        e.width = e.surface->w;
        e.height = e.surface->h;
    } else {
        Log::Error("Image '" + std::string(name) + "' could not be loaded: " + IMG_GetError());
    }
    entries_.push_back(std::move(e));
    byPath_.emplace(path, static_cast<int>(entries_.size() - 1));
    return static_cast<int>(entries_.size() - 1);
}

}  // namespace engine
