#pragma once
#include "engine/Component.h"

namespace Root {

// A place on the path graph that walkers head for.
class ROOT_PathTarget : public engine::Component {};

}  // namespace Root
