#include "engine/render/SortingLayerCache.h"

#include "engine/render/Renderer.h"

namespace engine {

int SortingLayerCache::IndexOf(const StampedString& name) {
    if (version_ == SortingLayers::Version() && name.Stamp() == nameStamp_) return index_;
    index_ = SortingLayers::IndexOf(name);
    nameStamp_ = name.Stamp();
    version_ = SortingLayers::Version();
    return index_;
}

}  // namespace engine
