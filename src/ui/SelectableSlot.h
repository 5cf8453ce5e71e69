#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "ui/SelectableObject.h"

namespace engine {
class GameObject;
}

namespace Root {

// Several selectables at one place of a slot-based screen: the first active one, in priority
// order, stands for the slot when it is selected.
class SelectableSlot : public engine::Component {
public:
    // The candidates at this place, in priority order.
    std::vector<engine::Weak<SelectableObject>> selectableObjects;
    // The proxy (a SelectableSlotRaycastAccessor) that represents this slot to the searches,
    // or null. Held as its base so the slot needs nothing of the search.
    engine::Weak<SelectableObject> accessor;

    // The first candidate whose CheckIfActive holds, or null.
    SelectableObject* GetActiveStation() const;
    bool IsActive() const { return GetActiveStation() != nullptr; }
    // The one chosen at the last selection.
    SelectableObject* ActiveSelectableObject() const { return _activeSelectableObject.Get(); }

    // Chooses the active candidate, selects it and activates the accessor's object.
    void Select(int playerId);
    void Deselect(int playerId);
    // Forwarded to the chosen candidate (null / false without one).
    engine::GameObject* GetInteractionSceneObject(ActionButtonType button);
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);
    // Every candidate is asked in order, active or not, until one handles it.
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection, ActionButtonEventType eventType);

private:
    engine::Weak<SelectableObject> _activeSelectableObject;
};

}  // namespace Root
