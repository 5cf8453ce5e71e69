#pragma once
#include "engine/core/Component.h"

namespace Root {

// Walks an actor along the path graph.
class PathWalker : public engine::Component {};

}  // namespace Root
