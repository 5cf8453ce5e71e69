/*
 * Keeps a single answer, checked by two number compares, so a cache shared by two names searches
 * at each switch.
 */
#include "engine/render/SortingLayerCache.h"

#include "engine/render/Renderer.h"

namespace engine {

int SortingLayerCache::IndexOf(SortingLayers& layers, const StampedString& name) {
    if (version_ == layers.Version() && name.Stamp() == nameStamp_) return index_;
    index_ = layers.IndexOf(name);
    nameStamp_ = name.Stamp();
    version_ = layers.Version();
    return index_;
}

}  // namespace engine
