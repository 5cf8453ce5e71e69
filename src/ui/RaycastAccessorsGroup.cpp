/*
 * Writes this group into its listed slot proxies, whose group RaycastSelector compares.
 */
#include "ui/RaycastAccessorsGroup.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "ui/SelectableSlotRaycastAccessor.h"

namespace Root {

void RaycastAccessorsGroup::Init() {
    for (const engine::Weak<SelectableSlotRaycastAccessor>& entry : accessorsWithinGroup) {
        // A gone entry is only logged, so the ones after it still get their group.
        if (SelectableSlotRaycastAccessor* accessor = entry.Get())
            accessor->SetGroup(this);
        else
            ROOT_DebugManager::LogWarning("Raycast accessor group: " + GetGameObject().Name() + " contains null");
    }
}

}  // namespace Root
