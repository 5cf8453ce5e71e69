/*
 * Keeps the list of selectables a view offers, a start slot and one remembered selection per
 * player, and passes input on to entries that act without being selected. Entries are weak
 * references, so a destroyed component leaves a null in the list and the lookups have to allow for
 * it. Activating a view and going back from it both run through the InputManager that Reach finds;
 * without one they do nothing.
 */
#include "ui/InputView.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "ui/InputManager.h"
#include "ui/SelectableObject.h"

namespace Root {

void InputView::Init() { CollectSelectableObjectsFromChildren(); }

void InputView::CollectSelectableObjectsFromChildren() {
    // Slots added by hand are lost here unless they sit under this object, so add them after
    // collecting.
    SelectableObjects.clear();
    for (SelectableObject* selectable : GetGameObject().GetComponentsInChildren<SelectableObject>(true))
        SelectableObjects.emplace_back(selectable);
}

void InputView::OverrideStartSlot(SelectableObject* slot) {
    if (!slot) ROOT_DebugManager::LogError("<Can't set null as start selectableObject!>");
    StartSlot.Reset(slot);
}

void InputView::AddSlotsToView(const std::vector<SelectableObject*>& slots) {
    for (SelectableObject* slot : slots) SelectableObjects.emplace_back(slot);
}

void InputView::AddSlotsToView(const std::vector<engine::Weak<SelectableObject>>& slots) {
    SelectableObjects.insert(SelectableObjects.end(), slots.begin(), slots.end());
}

void InputView::AddSlotToView(SelectableObject* slot) { SelectableObjects.emplace_back(slot); }

void InputView::RemoveSlotFromView(SelectableObject* slot) {
    // A destroyed entry reads as null, so passing null removes the first dead entry rather than
    // nothing.
    auto it = std::find_if(SelectableObjects.begin(), SelectableObjects.end(),
                           [slot](const engine::Weak<SelectableObject>& entry) { return entry.Get() == slot; });
    if (it != SelectableObjects.end()) SelectableObjects.erase(it);
}

SelectableObject* InputView::GetDefaultSelectableObject() {
    // List order decides the default: the first live, selectable entry wins.
    for (const engine::Weak<SelectableObject>& entry : SelectableObjects) {
        SelectableObject* selectable = entry.Get();
        if (selectable && selectable->CanBeSelected()) return selectable;
    }
    return nullptr;
}

void InputView::RefreshView() {
    std::erase_if(SelectableObjects, [](const engine::Weak<SelectableObject>& entry) { return !entry; });
}

void InputView::Reset() {
    for (engine::Weak<SelectableObject>& last : _lastSelectableObjects) last.Reset();
}

void InputView::SaveLastSeenSelectableObject(int playerIndex, SelectableObject* selectable) {
    // Valid indices are 0 to 3; a player index of 4 is ignored without a report.
    if (playerIndex < 0 || playerIndex >= kPlayerCount) return;
    _lastSelectableObjects[static_cast<size_t>(playerIndex)].Reset(selectable);
}

bool InputView::HasSelectableObject(const SelectableObject* selectable) const {
    // Without this check null would match any destroyed entry and be reported as present.
    if (!selectable) return false;
    return std::any_of(SelectableObjects.begin(), SelectableObjects.end(),
                       [selectable](const engine::Weak<SelectableObject>& entry) { return entry.Get() == selectable; });
}

namespace {
// A snapshot, so a handler that changes the view's list does not disturb the walk.
std::vector<engine::Weak<SelectableObject>> DontRequireSelectEntries(const std::vector<engine::Weak<SelectableObject>>& list) {
    std::vector<engine::Weak<SelectableObject>> out;
    for (const engine::Weak<SelectableObject>& entry : list) {
        const SelectableObject* selectable = entry.Get();
        // Activity is tested once, while the snapshot is built; an entry that an earlier handler
        // deactivates still gets the event.
        if (selectable && selectable->DontRequireSelect && selectable->CheckIfActive()) out.push_back(entry);
    }
    return out;
}
}  // namespace

void InputView::ProcessInputForDontRequireSelectButtons(ActionButtonType button, ActionButtonEventType eventType) {
    // The weak reference is resolved again at its turn, because an earlier handler may have
    // destroyed the component.
    for (const engine::Weak<SelectableObject>& entry : DontRequireSelectEntries(SelectableObjects))
        if (SelectableObject* selectable = entry.Get()) selectable->TryHandleButtonEvent(button, eventType);
}

void InputView::ProcessDirectionInputForDontRequireSelectButtons(AxisDirection direction, AxisDirection previousDirection,
                                                                 ActionButtonEventType eventType) {
    for (const engine::Weak<SelectableObject>& entry : DontRequireSelectEntries(SelectableObjects))
        if (SelectableObject* selectable = entry.Get())
            selectable->TryHandleDirection(direction, previousDirection, eventType);
}

void InputView::ReturnToPreviousView() {
    InputManager* input = Reach<InputManager>();
    if (input && input->CurrentView.Get() == this) input->ReturnToPreviousView();
}

void InputView::OnViewActivate() { SetPlayersHanlders(); }

void InputView::SetPlayersHanlders() {
    InputManager* input = Reach<InputManager>();
    if (!input) return;
    // Has to come before the activation below, which would otherwise be undone; with Control None
    // no controller stays active.
    input->DeactivateAll();
    // The multiplayer type also activates player 0 only; it differs in which controllers
    // count as active.
    if (Control != ControlType::None) input->ActivatePlayer(0);
}

}  // namespace Root
