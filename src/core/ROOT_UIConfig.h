#pragma once
#include "engine/core/Component.h"

namespace Root {

// The game's UI skins, captured from template widgets.
class ROOT_UIConfig : public engine::Component {
public:
    // Skins come with the UI toolkit; until then this only marks the configuration ready.
    void Init() { Initialized = true; }
    bool Initialized = false;
};

}  // namespace Root
