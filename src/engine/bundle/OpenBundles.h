#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleAsset.h"

namespace engine {

class AssetBundle;

// The bundles open in the process, in open order, and the lookups the loaders use before
// the disk. A newer bundle wins over an older one holding the same path. Main thread only.
class OpenBundles {
public:
    struct Hit {
        std::shared_ptr<AssetBundle> bundle;
        const BundleAsset* asset = nullptr;
        explicit operator bool() const { return asset != nullptr; }
    };

    // Cheap: the loaders ask this first and skip the lookup when nothing is open.
    static bool Any();
    static const std::vector<std::shared_ptr<AssetBundle>>& All();
    static std::shared_ptr<AssetBundle> Find(std::string_view bundleName);
    // The asset at exactly that path, of that kind.
    static Hit FindPath(std::string_view path, AssetKind kind);
    // By path, else by name (file name without folder and extension).
    static Hit FindAsset(std::string_view nameOrPath, AssetKind kind);

    // Caches of decoded assets above this layer (textures, fonts, clips) hear of bundles
    // opening and closing and of UnloadUnusedAssets through these.
    struct Listener {
        std::function<void(const AssetBundle&)> opened;
        std::function<void(const AssetBundle&, bool droppedObjects)> closed;
        std::function<void()> sweepUnused;
    };
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    friend class AssetBundle;
    friend class BundleLoadRequest;
    // False (with why) when a bundle of that name is open already.
    static bool Add(std::shared_ptr<AssetBundle> bundle, std::string& error);
    static void Remove(const AssetBundle& bundle, bool droppedObjects);
    static void Sweep();
};

}  // namespace engine
