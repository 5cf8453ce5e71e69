/*
 * Passes both calls to whichever slot currentSlot refers to at that moment; nothing here sets
 * currentSlot, so a slot change needs no other notice.
 */
#include "ui/SelectableMap.h"

#include "ui/SelectableSlot.h"

namespace Root {

engine::GameObject* SelectableMap::GetInteractionSceneObject(ActionButtonType button) {
    SelectableSlot* slot = currentSlot.Get();
    return slot ? slot->GetInteractionSceneObject(button) : nullptr;
}

bool SelectableMap::HandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    SelectableSlot* slot = currentSlot.Get();
    return slot && slot->TryHandleButtonEvent(button, eventType);
}

}  // namespace Root
