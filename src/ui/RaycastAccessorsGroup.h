#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class SelectableSlotRaycastAccessor;

// Slot proxies that a slot search may move between. Each accessor's own group setting in the
// scene is what counts: nothing calls Init.
class RaycastAccessorsGroup : public engine::Component {
public:
    std::vector<engine::Weak<SelectableSlotRaycastAccessor>> accessorsWithinGroup;

    // Makes this the group of every listed accessor; an empty entry is reported.
    void Init();
    void ActivateGroup() {}
    void DeactivateGroup() {}
    void ChangeGroupActivation(bool) {}
};

}  // namespace Root
