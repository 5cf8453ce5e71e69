#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// A time-management actor the player taps to send somewhere.
class ClickableActor : public engine::Component {};

}  // namespace TimeManagement
