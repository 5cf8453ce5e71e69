#pragma once
#include "engine/Component.h"

namespace Root {

// Base of every menu.
class Menu : public engine::Component {};

}  // namespace Root
