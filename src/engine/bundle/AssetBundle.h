#pragma once
// engine/bundle: content bundles. A bundle is a zip archive whose root holds manifest.json
// (name, formatVersion 1, and per asset its path, kind and SHA-256); the assets sit at their
// paths. Opening reads the archive's directory and the manifest only; an asset is read,
// checked against its hash and decoded when first used. While a bundle is open the texture
// cache, the font library, audio clips and scene files find its assets before the disk.
// Needs core and io; libzip and libcrypto stay behind the sources.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bundle/BundleAsset.h"
#include "engine/bundle/ObjectTemplate.h"

namespace engine {

class BundleLoadRequest;
class OpenBundles;

// An opened bundle. Used from the main thread only (the archive handle is not shared).
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Opens on a worker thread; the request finishes on the main thread's next IsDone() after
    // the worker is through, holding the bundle (now open and found by lookups) or an error.
    static std::shared_ptr<BundleLoadRequest> LoadFromFileAsync(std::filesystem::path file);
    // The same at once (tools, tests); null after filling *error (when given) and a report.
    // Both open the bundle in the current world (OpenBundles::Of).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string* error = nullptr);
    // Frees decoded assets that nothing outside the bundle machinery holds: templates and
    // sound clips whose shared handles are held by their bundle's cache alone (use count 1),
    // in open bundles and in bundles closed with Unload(false). Textures and fonts carry no
    // counts (objects hold texture ids and font keys), so they are never freed here: they go
    // with Unload(true). In the current world.
    static void UnloadUnusedAssets();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // Different for every bundle ever opened by the process; caches key decoded assets by it.
    uint64_t Serial() const { return serial_; }
    // "bundle:<name>#<serial>/<path>": how caches name an asset of this bundle.
    std::string AssetKey(std::string_view path) const;

    // Manifest order.
    const std::vector<BundleAsset>& Assets() const { return assets_; }
    // An asset path, or an asset name (file name without folder and extension).
    bool Contains(std::string_view nameOrPath) const;
    // Asset paths of the scenes, manifest order.
    std::vector<std::string> GetAllScenePaths() const;
    // The asset at that exact path, else the first of that name, of the kind; null if none.
    const BundleAsset* FindAsset(std::string_view nameOrPath, AssetKind kind) const;
    // The same for any kind.
    const BundleAsset* FindAsset(std::string_view nameOrPath) const;

    // The asset's bytes, decompressed now and checked against the manifest hash. Null after
    // a report (once per asset) when the path is not an asset, the bundle is closed, the
    // entry cannot be read, or its bytes differ from the manifest.
    std::shared_ptr<const std::string> ReadBytes(std::string_view path, std::string* error = nullptr);

    // The template of that name or path, parsed on first use and kept by the bundle; empty
    // when it is missing or broken (reported).
    ObjectTemplate LoadTemplate(std::string_view nameOrPath);
    // The parsed node SceneFiles builds from; valid while the bundle keeps it (until
    // Unload(true) or an UnloadUnusedAssets that finds it unheld).
    std::shared_ptr<const nlohmann::json> TemplateNode(std::string_view nameOrPath);
    // The family names (font file stems) of the font assets, usable by Text while the bundle
    // is open; each font's bytes are read and checked now, and kept for the first read of them.
    std::vector<std::string> LoadAllFonts();
    // Reads and checks the fonts not checked yet, keeping their bytes for the first read of
    // them (LoadAllFonts does it first; a bundle opened in the background does it there).
    void CheckFonts();

    // Closes the archive; lookups stop finding the bundle. With unloadAllLoadedObjects every
    // asset decoded from it goes too (textures, clips, fonts, templates: sprites showing them
    // resolve again, held clips turn silent, held templates empty); without, what was decoded
    // stays usable.
    void Unload(bool unloadAllLoadedObjects);
    bool IsLoaded() const { return archive_ != nullptr; }
    // Unloaded with its loaded objects.
    bool DroppedLoadedObjects() const { return dropped_; }

private:
    friend class BundleLoadRequest;
    friend class OpenBundles;
    struct Archive;  // the libzip handle
    AssetBundle();
    // Reads the directory and manifest; the worker thread runs it. False after filling error.
    bool Open(const std::filesystem::path& file, std::string& error);
    std::shared_ptr<const nlohmann::json> FindTemplateNode(std::string_view nameOrPath);

    std::filesystem::path file_;
    std::string name_;
    uint64_t serial_ = 0;
    OpenBundles* openIn_ = nullptr;  // the registry of the world it is open in
    std::unique_ptr<Archive> archive_;
    std::vector<BundleAsset> assets_;
    std::unordered_map<std::string, size_t> byPath_;
    std::unordered_multimap<std::string, size_t> byName_;
    std::vector<int64_t> entryIndex_;  // archive index of each asset
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> templates_;  // by path
    std::unordered_map<std::string, std::string> refused_;  // path -> why, reported once
    // Fonts read and checked, their bytes kept for the read that uses them (a font library
    // opening the face; null once taken), so a big font is not inflated and hashed twice and
    // a later LoadAllFonts reads none again.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> checkedFonts_;
    bool dropped_ = false;
};

}  // namespace engine
