#pragma once
#include "engine/core/Component.h"

namespace Root {

// An object the player finds in a hidden-object minigame.
class HiddenObject : public engine::Component {
public:
    // Found: the object goes away and the hub hears of it.
    void OnFindObject();
};

}  // namespace Root
