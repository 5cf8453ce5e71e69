#pragma once
#include "engine/Component.h"

namespace Root {

// A story character.
class Actor : public engine::Component {};

}  // namespace Root
