#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace engine {

class OpenBundles;
class WorkerThread;
struct PictureDecode;
class World;

// Images loaded from a world's data files, made on first use and freed with the world. Loading needs no
// window, so headless runs know texture sizes; window renderers make their own textures
// from the kept surfaces. A file that cannot be read is reported once. An image of an open
// bundle wins over the file of the same name; it is kept under the bundle's key and freed
// when the bundle is unloaded with its objects (the entry then reads as not ok; ids are
// never reused). A PNG is known by its header first (it exists, its size). A headless world
// draws few frames or none, so there its pixels are decoded the first time Surface asks; in a
// window they are decoded meanwhile on the world's decoding thread, at low priority, so that
// a level's pictures cost its first frames no decode (Surface takes the result over, or
// decodes them itself when the thread has not begun them).
class TextureCache {
public:
    struct Entry {
        std::string path;  // as resolved on disk, or the bundle's asset key; empty for a name refused before the disk
        uint64_t bundle = 0;  // AssetBundle::Serial() of the bundle it came from; 0 for a file
        int width = 0, height = 0;
        uint64_t revision = 0;  // grows with each change of a made texture's pixels
        bool ok() const { return surface_ != nullptr || encoded_ != nullptr; }
        // Whether the pixels are in memory (false for a texture known by its header only).
        bool Decoded() const { return surface_ != nullptr; }

    private:
        friend class TextureCache;
        SDL_Surface* surface_ = nullptr;  // RGBA32; null when unreadable or not decoded yet
        std::shared_ptr<const std::string> encoded_;  // the PNG's bytes until they are decoded
        std::string name_;  // as asked for, for the report of a late decoding failure
        std::shared_ptr<PictureDecode> decoding_;  // in a window, the decode handed to the thread
    };

    explicit TextureCache(World& world);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    static TextureCache& Of(World& world);

    // Id of the image at a path relative to the data folder; 0 for an empty name. An
    // unreadable file, or a name that would leave the data folder (see Paths::JoinInside),
    // still gets an id whose entry is not ok().
    int Load(std::string_view name);
    const Entry& Get(int id) const { return entries_[static_cast<size_t>(id)]; }
    // The pixels of a loaded or made texture (RGBA32), decoding them now if only the header
    // was read; null when there are none. A PNG that fails to decode here is reported as a
    // failed load is and reads as not ok from then on.
    SDL_Surface* Surface(int id);
    // A texture the program fills itself (a video's pictures): RGBA32 of the given size,
    // transparent, under a name for reports. After changing its pixels, call Touch so window
    // renderers upload them again. Kept until Release; 0 for a size that is not positive.
    int Create(std::string_view name, int width, int height);
    // The pixels of a made texture, rows top first, width * 4 bytes each; null otherwise.
    uint8_t* Pixels(int id);
    void Touch(int id);
    // Frees a made texture's pixels; its id then reads as not ok.
    void Release(int id);
    size_t Count() const { return entries_.size(); }
    // Moves whenever a texture is freed (Release, a bundle's unload): a kept id is checked
    // again only after it moved.
    uint64_t Frees() const { return frees_; }

private:
    int LoadFromBundle(std::string_view name);
    // Keeps a PNG's bytes and the size its header gives (in a window, handing them to the
    // decoding thread too); false when they are to be decoded now.
    bool Defer(Entry& e, std::shared_ptr<const std::string> bytes);
    void ReleaseBundle(uint64_t serial);
    // Gives up a picture's decode on the thread, freeing what it made.
    void DropDecoding(Entry& e);

    World& world_;
    OpenBundles& bundles_;
    int listener_ = 0;
    std::vector<Entry> entries_;  // [0] is "no texture"
    uint64_t frees_ = 0;
    std::unordered_map<std::string, int> byPath_;     // resolved path to id
    std::unordered_map<std::string, int> refused_;    // names that leave the data folder
    std::unique_ptr<WorkerThread> decoder_;            // made with the first picture a window defers
};

}  // namespace engine
