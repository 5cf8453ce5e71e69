/*
 * Lets a slot act through one of several candidates. Select picks the first active candidate and
 * remembers it; deselection, button events and the scene object lookup then go to that remembered
 * one, even if another candidate has become the first active one since. Directions bypass the
 * choice and run down the whole list.
 */
#include "ui/SelectableSlot.h"

#include "engine/core/GameObject.h"

namespace Root {

SelectableObject* SelectableSlot::GetActiveStation() const {
    for (const auto& entry : selectableObjects) {
        if (SelectableObject* candidate = entry.Get(); candidate && candidate->CheckIfActive()) return candidate;
    }
    return nullptr;
}

void SelectableSlot::Select(int playerId) {
    // The result is stored even when it is null, so a slot without an active candidate drops its
    // former choice and the forwarding methods do nothing until a later selection succeeds.
    _activeSelectableObject.Reset(GetActiveStation());
    SelectableObject* active = _activeSelectableObject.Get();
    if (!active) return;
    active->Select(playerId);
    if (auto* proxy = accessor.Get()) proxy->GetGameObject().SetActive(true);
}

void SelectableSlot::Deselect(int playerId) {
    if (SelectableObject* active = _activeSelectableObject.Get()) active->OnDeselect(playerId);
}

engine::GameObject* SelectableSlot::GetInteractionSceneObject(ActionButtonType button) {
    SelectableObject* active = _activeSelectableObject.Get();
    return active ? active->GetInteractionSceneObject(button) : nullptr;
}

bool SelectableSlot::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    SelectableObject* active = _activeSelectableObject.Get();
    return active && active->TryHandleButtonEvent(button, eventType);
}

bool SelectableSlot::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                        ActionButtonEventType eventType) {
    for (const auto& entry : selectableObjects) {
        SelectableObject* candidate = entry.Get();
        if (candidate && candidate->TryHandleDirection(direction, previousDirection, eventType)) return true;
    }
    return false;
}

}  // namespace Root
