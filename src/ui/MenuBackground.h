#pragma once
#include "engine/core/Component.h"

namespace Root {

// A background placed behind menus.
class MenuBackground : public engine::Component {};

}  // namespace Root
