#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleAsset.h"

namespace engine {

class AssetBundle;
class World;

// The bundles open in a world, in open order, and the lookups the loaders use before the
// disk. A newer bundle wins over an older one holding the same path. Made on first use and
// gone with its world: its bundles then close without notices (the caches that listen go
// first). Main thread only.
class OpenBundles {
public:
    struct Hit {
        std::shared_ptr<AssetBundle> bundle;
        const BundleAsset* asset = nullptr;
        explicit operator bool() const { return asset != nullptr; }
    };

    explicit OpenBundles(World& world);
    ~OpenBundles();
    OpenBundles(const OpenBundles&) = delete;
    OpenBundles& operator=(const OpenBundles&) = delete;

    static OpenBundles& Of(World& world);

    // Cheap: the loaders ask this first and skip the lookup when nothing is open.
    bool Any() const { return !open_.empty(); }
    const std::vector<std::shared_ptr<AssetBundle>>& All() const { return open_; }
    std::shared_ptr<AssetBundle> Find(std::string_view bundleName) const;
    // The asset at exactly that path, of that kind.
    Hit FindPath(std::string_view path, AssetKind kind) const;
    // By path, else by name (file name without folder and extension).
    Hit FindAsset(std::string_view nameOrPath, AssetKind kind) const;

    // Caches of decoded assets above this layer (textures, fonts, clips) hear of bundles
    // opening and closing and of UnloadUnusedAssets through these.
    struct Listener {
        std::function<void(const AssetBundle&)> opened;
        std::function<void(const AssetBundle&, bool droppedObjects)> closed;
        std::function<void()> sweepUnused;
    };
    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    friend class AssetBundle;
    friend class BundleLoadRequest;
    // False (with why) when a bundle of that name is open already.
    bool Add(std::shared_ptr<AssetBundle> bundle, std::string& error);
    void Remove(const AssetBundle& bundle, bool droppedObjects);
    void Sweep();

    std::vector<std::shared_ptr<AssetBundle>> open_;
    // Closed without their objects and still held somewhere: their kept templates are swept.
    std::vector<std::weak_ptr<AssetBundle>> closed_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
