#pragma once
#include "engine/core/Component.h"

namespace Root {

// Replacements of the framework's templates by the game's own.
class CustomPrefabsConfig : public engine::Component {
public:
    // No replacement is configured yet; this only marks the configuration ready.
    void Init() { Initialized = true; }
    bool Initialized = false;
};

}  // namespace Root
