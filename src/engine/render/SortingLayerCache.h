#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A sorting layer's index kept beside its name: looked up again only when the name or the
// list of layers changes, not for every renderer every frame.
class SortingLayerCache {
public:
    int IndexOf(const std::string& name);

private:
    std::string name_;
    int index_ = 0;
    uint64_t version_ = 0;  // of SortingLayers; 0 before the first lookup
};

}  // namespace engine
