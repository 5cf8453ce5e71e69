#pragma once
#include <cstdint>
#include <string>

#include "engine/core/StampedString.h"

namespace engine {

// A sorting layer's index kept beside its name's stamp: looked up again only when the name
// or the list of layers changes, not by name for every renderer every frame.
class SortingLayers;

class SortingLayerCache {
public:
    int IndexOf(SortingLayers& layers, const StampedString& name);

private:
    uint64_t nameStamp_ = 0;
    int index_ = 0;
    uint64_t version_ = 0;  // of the world's SortingLayers; 0 before the first lookup
};

}  // namespace engine
