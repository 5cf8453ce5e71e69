#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every story-script event; mechanics add their own keywords by subclassing.
class TimelineEvent : public engine::Component {};

}  // namespace Root
