#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class SelectableSlotRaycastAccessor;

// The slots a time-management gameplay makes selectable when it starts.
class AccessorsActivatorScript : public engine::Component {
public:
    std::vector<engine::Weak<SelectableSlotRaycastAccessor>> initialSlotsToActivate;

    const std::vector<engine::Weak<SelectableSlotRaycastAccessor>>& GetInitialSlotsToActivate() const {
        return initialSlotsToActivate;
    }
};

}  // namespace Root
