#pragma once
#include "engine/core/Component.h"

namespace Root {

// A story character.
class Actor : public engine::Component {};

}  // namespace Root
