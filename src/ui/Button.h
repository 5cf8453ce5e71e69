#pragma once
#include "engine/core/Component.h"

namespace Root {

// The game's button widget; the hub logs its object's name.
class Button : public engine::Component {};

}  // namespace Root
