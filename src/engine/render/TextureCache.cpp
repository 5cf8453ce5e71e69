#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <mutex>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"

namespace engine {

TextureCache& TextureCache::Of(World& world) { return world.Module<TextureCache>(); }

namespace {

constexpr std::string_view kBundleKey = "bundle:";

void InitImages() {
    static std::once_flag imageInit;
    std::call_once(imageInit, [] { IMG_Init(IMG_INIT_PNG); });
}

// RGBA32, or null.
SDL_Surface* Convert(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace

// The registry is made first, so it outlives the cache that listens to it.
TextureCache::TextureCache(World& world) : world_(world), bundles_(OpenBundles::Of(world)) {
    entries_.emplace_back();
    OpenBundles::Listener listener;
    listener.closed = [this](const AssetBundle& bundle, bool droppedObjects) {
        if (droppedObjects) ReleaseBundle(bundle.Serial());
    };
    listener_ = bundles_.AddListener(std::move(listener));
}

TextureCache::~TextureCache() {
    bundles_.RemoveListener(listener_);
    for (auto& e : entries_)
        if (e.surface) SDL_FreeSurface(e.surface);
}

int TextureCache::Load(std::string_view name) {
    if (name.empty()) return 0;
    if (name.starts_with(kBundleKey) || bundles_.Any())
        if (int id = LoadFromBundle(name)) return id;
    auto file = Paths::JoinInside(Paths::Of(world_).DataFolder(), name);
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

    InitImages();
    Entry e;
    e.path = path;
    e.surface = Convert(IMG_Load(path.c_str()));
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

int TextureCache::LoadFromBundle(std::string_view name) {
    // A bundle's key names one bundle; a plain path is looked for in the open bundles.
    std::shared_ptr<AssetBundle> bundle;
    std::string key, path;
    if (name.starts_with(kBundleKey)) {
        key = std::string(name);
        if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
        for (auto& b : bundles_.All()) {
            const std::string prefix = b->AssetKey("");
            if (name.starts_with(prefix)) {
                bundle = b;
                path = std::string(name.substr(prefix.size()));
                break;
            }
        }
        if (!bundle || !bundle->FindAsset(path, AssetKind::Image)) {
            auto [it, added] = refused_.try_emplace(key, static_cast<int>(entries_.size()));
            if (added) {
                Log::Error("Image '" + key + "' is not an image of an open bundle");
                entries_.emplace_back();
            }
            return it->second;
        }
    } else {
        OpenBundles::Hit hit = bundles_.FindPath(name, AssetKind::Image);
        if (!hit) return 0;
        bundle = hit.bundle;
        path = hit.asset->path;
        key = bundle->AssetKey(path);
        if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
    }
    InitImages();
    Entry e;
    e.path = key;
    e.bundle = bundle->Serial();
    if (auto bytes = bundle->ReadBytes(path)) {
        // The bytes are read whole into the surface before they go.
        e.surface = Convert(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        if (!e.surface) Log::Error("Image '" + key + "' could not be decoded: " + IMG_GetError());
    }
    if (e.surface) {
        e.width = e.surface->w;
        e.height = e.surface->h;
    }
    entries_.push_back(std::move(e));
    byPath_.emplace(key, static_cast<int>(entries_.size() - 1));
    return static_cast<int>(entries_.size() - 1);
}

int TextureCache::Create(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    Entry e;
    e.path = "made:" + std::string(name);
    e.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!e.surface) {
        Log::Error("Texture '" + std::string(name) + "' could not be made: " + SDL_GetError());
    } else {
        SDL_FillRect(e.surface, nullptr, 0);
        e.width = width;
        e.height = height;
    }
    entries_.push_back(std::move(e));
    return static_cast<int>(entries_.size() - 1);
}

uint8_t* TextureCache::Pixels(int id) {
    if (id <= 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (!e.surface || !e.path.starts_with("made:")) return nullptr;
    return static_cast<uint8_t*>(e.surface->pixels);
}

void TextureCache::Touch(int id) {
    if (id > 0 && static_cast<size_t>(id) < entries_.size()) ++entries_[static_cast<size_t>(id)].revision;
}

void TextureCache::Release(int id) {
    if (!Pixels(id)) return;
    Entry& e = entries_[static_cast<size_t>(id)];
    SDL_FreeSurface(e.surface);
    e.surface = nullptr;
    e.width = e.height = 0;
    ++frees_;
}

void TextureCache::ReleaseBundle(uint64_t serial) {
    // The ids stay, reading as not ok: objects that hold one draw the missing stand-in.
    for (size_t id = 1; id < entries_.size(); ++id) {
        Entry& e = entries_[id];
        if (e.bundle != serial) continue;
        if (e.surface) {
            SDL_FreeSurface(e.surface);
            ++frees_;
        }
        e.surface = nullptr;
        e.width = e.height = 0;
        byPath_.erase(e.path);
    }
}

}  // namespace engine
