#pragma once
#include "engine/core/Component.h"

namespace TimeManagement {

// The mechanic's hint manager, found through the registry. Its choice of what to point at
// is not built yet: it points at nothing.
class TM_HintManager : public engine::Component {};

}  // namespace TimeManagement
