#include "engine/render/SortingLayerCache.h"

#include "engine/render/Renderer.h"

namespace engine {

int SortingLayerCache::IndexOf(const std::string& name) {
    if (version_ == SortingLayers::Version() && name == name_) return index_;
    index_ = SortingLayers::IndexOf(name);
    name_ = name;
    version_ = SortingLayers::Version();
    return index_;
}

}  // namespace engine
