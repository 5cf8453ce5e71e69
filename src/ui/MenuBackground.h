#pragma once
#include "engine/Component.h"

namespace Root {

// A background placed behind menus.
class MenuBackground : public engine::Component {};

}  // namespace Root
