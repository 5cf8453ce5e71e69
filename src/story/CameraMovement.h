#pragma once
#include "engine/core/Component.h"

namespace Root {

// Marks the object the story camera moves; it holds nothing and does nothing itself.
class CameraMovement : public engine::Component {};

}  // namespace Root
