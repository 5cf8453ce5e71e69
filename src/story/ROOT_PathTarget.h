#pragma once
#include "engine/core/Component.h"

namespace Root {

// A place on the path graph that walkers head for.
class ROOT_PathTarget : public engine::Component {};

}  // namespace Root
