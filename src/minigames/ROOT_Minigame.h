#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every minigame and of every mechanic's gameplay core.
class ROOT_Minigame : public engine::Component {};

}  // namespace Root
