#pragma once
#include "engine/core/Component.h"

namespace Root {

// An object the player finds in a hidden-object minigame.
class HiddenObject : public engine::Component {};

}  // namespace Root
