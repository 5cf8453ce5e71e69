#pragma once
#include "engine/Component.h"

namespace TimeManagement {

// A time-management actor the player taps to send somewhere.
class ClickableActor : public engine::Component {};

}  // namespace TimeManagement
