#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every popup.
class Popup : public engine::Component {};

}  // namespace Root
