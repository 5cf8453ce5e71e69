#pragma once
#include "engine/Component.h"

namespace Root {

// Base of every popup.
class Popup : public engine::Component {};

}  // namespace Root
