#pragma once
#include "engine/Component.h"

namespace Root {

// A map of selectable objects for controller input.
class SelectableMap : public engine::Component {};

}  // namespace Root
