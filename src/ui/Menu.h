#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every menu.
class Menu : public engine::Component {};

}  // namespace Root
