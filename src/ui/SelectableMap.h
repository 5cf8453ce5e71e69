#pragma once
#include "engine/core/Component.h"

namespace Root {

// A map of selectable objects for controller input.
class SelectableMap : public engine::Component {};

}  // namespace Root
