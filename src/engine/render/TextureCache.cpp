/*
 * Turns image names into integer ids and keeps the pixels behind them as RGBA32 surfaces. Load
 * tries the open bundles, then the data folder. For a PNG whose header PngSize accepts, Defer
 * stores the encoded bytes and may post a decode to the worker, and Surface later collects that
 * result or decodes on the spot; other images are decoded during the load. Ids index entries_,
 * which grows but never shrinks, so a failed or freed picture keeps its slot. frees_ moves when an
 * entry that was ok stops being so, which tells holders of an id to look again.
 */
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
#include "engine/io/WorkerThread.h"

namespace engine {

TextureCache& TextureCache::Of(World& world) { return world.Module<TextureCache>(); }

namespace {

constexpr std::string_view kBundleKey = "bundle:";

void InitImages() {
    static std::once_flag imageInit;
    // Several worlds in one process share SDL_image, so its set-up runs once for all of them.
    std::call_once(imageInit, [] { IMG_Init(IMG_INIT_PNG); });
}

// RGBA32, or null.
SDL_Surface* Convert(SDL_Surface* loaded) {
    // Takes ownership of loaded: it is freed whether or not the conversion succeeds, and callers
    // keep just the result.
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// The pixels, or null and why not (SDL keeps its error per thread).
struct Decoded {
    SDL_Surface* surface = nullptr;
    std::string error;
};

Decoded Decode(const std::string& bytes) {
    Decoded d;
    // SDL_RWFromConstMem reads bytes in place without copying, so they must outlive this call; the
    // final 1 has SDL_image close the reader, also on failure.
    d.surface = Convert(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // Fetched here, on the thread that decoded, because another thread would see its own error
    // text instead.
    if (!d.surface) d.error = IMG_GetError();
    return d;
}

uint32_t BigEndian(const std::string& b, size_t at) {
    // Each char goes through uint8_t first: where char is signed, 0x80 would otherwise widen to
    // 0xFFFFFF80 and swamp the higher bytes. Bytes 00 00 01 00 give 256.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

// The size a PNG's header gives, when the header is one the decoder takes: anything
// unusual is decoded at once, so that its failure is reported when it is loaded.
bool PngSize(const std::string& b, int& width, int& height) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    constexpr uint32_t kMaxSide = 16384;
    // 33 bytes are the signature (8) and the whole first chunk: length (4), type (4), data (13)
    // and checksum (4). This bound makes the fixed offsets up to b[28] below valid.
    if (b.size() < 33 || std::string_view(b).substr(0, 8) != kSignature) return false;
    if (BigEndian(b, 8) != 13 || std::string_view(b).substr(12, 4) != "IHDR") return false;
    const uint32_t w = BigEndian(b, 16), h = BigEndian(b, 20);
    const int depth = static_cast<uint8_t>(b[24]), colour = static_cast<uint8_t>(b[25]);
    // Which bit depths are allowed depends on the colour type: a palette image (3) may have 4 bits
    // but not 16, a true-colour one (2) needs 8 or 16. An unknown colour type fails.
    const bool depthFits = colour == 0   ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
                           : colour == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                           : (colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || !depthFits || b[26] != 0 || b[27] != 0 ||
        static_cast<uint8_t>(b[28]) > 1)
        return false;
    // Written only on success, so a refused header leaves the caller's size untouched.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A file's bytes, or null when it cannot be read (the decoder then reports why).
std::shared_ptr<const std::string> ReadWhole(const std::string& path) {
    size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data) return nullptr;
    auto bytes = std::make_shared<const std::string>(static_cast<const char*>(data), size);
    SDL_free(data);
    return bytes;
}

}  // namespace

// A picture's decode handed to the decoding thread; Surface takes it over, or does it itself
// when the thread has not begun it.
struct PictureDecode : ClaimableWork<Decoded> {};

// The registry is made first, so it outlives the cache that listens to it.
TextureCache::TextureCache(World& world) : world_(world), bundles_(OpenBundles::Of(world)) {
    // Takes slot 0, so the first real picture gets id 1 and 0 can mean no texture.
    entries_.emplace_back();
    OpenBundles::Listener listener;
    listener.closed = [this](const AssetBundle& bundle, bool droppedObjects) {
        // When the bundle closes but its objects stay, its pictures stay too, since those objects
        // may still draw them.
        if (droppedObjects) ReleaseBundle(bundle.Serial());
    };
    listener_ = bundles_.AddListener(std::move(listener));
}

TextureCache::~TextureCache() {
    // Goes first, because the listener captures this and must not be called while the entries are
    // being torn down.
    bundles_.RemoveListener(listener_);
    for (auto& e : entries_) {
        if (e.surface_) SDL_FreeSurface(e.surface_);
        DropDecoding(e);
    }
}

void TextureCache::DropDecoding(Entry& e) {
    if (!e.decoding_) return;
    // A result the thread had already finished comes back from Abandon with no other owner, so its
    // surface is freed here or it leaks.
    if (auto d = e.decoding_->Abandon(); d && d->surface) SDL_FreeSurface(d->surface);
    e.decoding_ = nullptr;
}

bool TextureCache::Defer(Entry& e, std::shared_ptr<const std::string> bytes) {
    // Null bytes and headers PngSize refuses both return false with the entry unchanged, and the
    // caller then decodes at once.
    if (!bytes || !PngSize(*bytes, e.width, e.height)) return false;
    e.encoded_ = std::move(bytes);
    // The entry already counts as ok through encoded_, so a headless world needs no thread and
    // starts none.
    if (world_.IsHeadless()) return true;
    if (!decoder_) decoder_ = std::make_unique<WorkerThread>("picture decode", WorkerThread::Priority::Low);
    auto job = std::make_shared<PictureDecode>();
    // The task holds its own references to the job and the bytes, so it stays valid if the entry
    // is released meanwhile. If Post refuses it, decoding_ stays null and Surface does the decode.
    if (decoder_->Post([job, bytes = e.encoded_] { job->RunIfUnclaimed([&] { return Decode(*bytes); }); }))
        e.decoding_ = std::move(job);
    return true;
}

SDL_Surface* TextureCache::Surface(int id) {
    if (id <= 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.surface_ || !e.encoded_) return e.surface_;
    // Bytes and job leave the entry before the outcome is known. Each picture is thus decoded at
    // most once here: after a failure both pointers are null, and later calls return null without
    // a second report.
    const auto bytes = std::move(e.encoded_);
    e.encoded_ = nullptr;
    const auto job = std::move(e.decoding_);
    e.decoding_ = nullptr;
    Decoded d = job ? job->Take([&] { return Decode(*bytes); }) : Decode(*bytes);
    e.surface_ = d.surface;
    if (e.surface_) {
        e.width = e.surface_->w;
        e.height = e.surface_->h;
        return e.surface_;
    }
    if (e.bundle)
        Log::Error("Image '" + e.path + "' could not be decoded: " + d.error);
    else
        Log::Error("Image '" + e.name_ + "' could not be loaded: " + d.error);
    // Known a while by its header: whoever kept a resolution of it resolves again.
    e.width = e.height = 0;
    // The entry was ok until now, so this counts as a free although no surface existed.
    ++frees_;
    return nullptr;
}

int TextureCache::Load(std::string_view name) {
    if (name.empty()) return 0;
    // A bundle key is looked up even with no bundle open, so that it ends as a refused entry and
    // is not tried as a file name. A nonzero id ends the search even when its entry is not ok; 0
    // moves on to the data folder.
    if (name.starts_with(kBundleKey) || bundles_.Any())
        if (int id = LoadFromBundle(name)) return id;
    auto file = Paths::JoinInside(Paths::Of(world_).DataFolder(), name);
    if (!file) {
        // The id is the slot about to be added. A repeated name finds the first one, so it adds no
        // entry and logs nothing more.
        auto [it, added] = refused_.try_emplace(std::string(name), static_cast<int>(entries_.size()));
        if (added) {
            Log::Error("Image '" + std::string(name) + "' is outside the data folder and was not loaded");
            entries_.emplace_back();
        }
        return it->second;
    }
    const std::string path = file->string();
    // Failed loads are listed as well, so a broken file is neither read nor reported again.
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;

    InitImages();
    Entry e;
    e.path = path;
    e.name_ = std::string(name);
    // When the file cannot be read, ReadWhole gives null and Defer false; IMG_Load then opens the
    // path itself and supplies the reason for the log.
    if (!Defer(e, ReadWhole(path))) {
        e.surface_ = Convert(IMG_Load(path.c_str()));
        if (e.surface_) {
            e.width = e.surface_->w;
            e.height = e.surface_->h;
        } else {
            Log::Error("Image '" + std::string(name) + "' could not be loaded: " + IMG_GetError());
        }
    }
    // Growth may move the entries, so a reference from Get holds only until the next texture is
    // added. Entry has no destructor; the cache frees the raw surface pointer itself.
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
            // The key of an empty path is the part shared by all keys of that bundle; what follows
            // it in name is the asset's path.
            const std::string prefix = b->AssetKey("");
            if (name.starts_with(prefix)) {
                bundle = b;
                path = std::string(name.substr(prefix.size()));
                break;
            }
        }
        if (!bundle || !bundle->FindAsset(path, AssetKind::Image)) {
            // refused_ is consulted only after the search has failed, so a key refused now can
            // still load once a bundle that has it is open.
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
    // Defer gets its own reference, so bytes is still usable for the direct decode when it returns
    // false.
    if (auto bytes = bundle->ReadBytes(path); bytes && !Defer(e, bytes)) {
        // The bytes are read whole into the surface before they go.
        const Decoded d = Decode(*bytes);
        e.surface_ = d.surface;
        if (e.surface_) {
            e.width = e.surface_->w;
            e.height = e.surface_->h;
        } else {
            Log::Error("Image '" + key + "' could not be decoded: " + d.error);
        }
    }
    entries_.push_back(std::move(e));
    byPath_.emplace(key, static_cast<int>(entries_.size() - 1));
    return static_cast<int>(entries_.size() - 1);
}

int TextureCache::Create(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    Entry e;
    // The prefix marks textures whose pixels may be written and released; Pixels checks for it.
    // Made textures are not put in byPath_, so two calls with one name give two ids.
    e.path = "made:" + std::string(name);
    e.surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!e.surface_) {
        Log::Error("Texture '" + std::string(name) + "' could not be made: " + SDL_GetError());
    } else {
        // New surface memory is filled with zero in all four channels, which is transparent black.
        SDL_FillRect(e.surface_, nullptr, 0);
        e.width = width;
        e.height = height;
    }
    entries_.push_back(std::move(e));
    return static_cast<int>(entries_.size() - 1);
}

uint8_t* TextureCache::Pixels(int id) {
    if (id <= 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
    Entry& e = entries_[static_cast<size_t>(id)];
    if (!e.surface_ || !e.path.starts_with("made:")) return nullptr;
    return static_cast<uint8_t*>(e.surface_->pixels);
}

void TextureCache::Touch(int id) {
    if (id > 0 && static_cast<size_t>(id) < entries_.size()) ++entries_[static_cast<size_t>(id)].revision;
}

void TextureCache::Release(int id) {
    // Pixels does the checking: a bad id, a loaded image or a texture released before gives null,
    // so nothing is freed or counted twice.
    if (!Pixels(id)) return;
    Entry& e = entries_[static_cast<size_t>(id)];
    SDL_FreeSurface(e.surface_);
    e.surface_ = nullptr;
    e.width = e.height = 0;
    ++frees_;
}

void TextureCache::ReleaseBundle(uint64_t serial) {
    // The ids stay, reading as not ok: objects that hold one draw the missing stand-in.
    for (size_t id = 1; id < entries_.size(); ++id) {
        Entry& e = entries_[id];
        if (e.bundle != serial) continue;
        // Must be asked before the pointers below are cleared, as ok() reads them. Entries that
        // had already failed do not move the counter.
        if (e.ok()) ++frees_;
        if (e.surface_) SDL_FreeSurface(e.surface_);
        e.surface_ = nullptr;
        e.encoded_ = nullptr;
        DropDecoding(e);
        e.width = e.height = 0;
        // Without this, loading the same key from a bundle opened again would return the dead id;
        // now it gets a new one.
        byPath_.erase(e.path);
    }
}

}  // namespace engine
