#pragma once
#include <cstddef>
#include <string>
#include <unordered_set>

#include "engine/core/World.h"

namespace engine {

// Names of the textures a world's sprites were resolved for, one copy each, kept by the world.
// Set nodes stay put, so a sprite resolution may keep an address; resolutions belong to
// components, which end with their scenes before the world's modules. Few names, and
// resolving happens on the drawing thread.
class SharedTextureNames {
public:
    explicit SharedTextureNames(World&) {}
    static SharedTextureNames& Of(World& world) { return world.Module<SharedTextureNames>(); }

    const std::string* Share(const std::string& name) { return &*names_.insert(name).first; }
    std::size_t Count() const { return names_.size(); }

private:
    std::unordered_set<std::string> names_;
};

}  // namespace engine
