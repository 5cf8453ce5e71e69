/*
 * Keeps separate lists of reactions for press, release and hold, and runs the matching list when
 * an event is passed to Click. ListOf maps an event type to its list, and adding, removing and
 * reading go through it.
 */
#include "ui/ClickCallback.h"

#include <algorithm>

#include "ui/InputEnums.h"

namespace Root {

std::vector<ClickCallback::Action>* ClickCallback::ListOf(ActionButtonEventType type) {
    switch (type) {
        case ActionButtonEventType::ButtonDown: return &_mouseDownActions;
        case ActionButtonEventType::ButtonUp: return &_mouseUpActions;
        case ActionButtonEventType::ButtonHold: return &_mouseHoldActions;
        default: return nullptr;
    }
}

void ClickCallback::AddAction(ActionButtonEventType type, Action action) {
    if (std::vector<Action>* list = ListOf(type)) list->push_back(std::move(action));
}

void ClickCallback::RemoveAction(ActionButtonEventType type, const Action& action) {
    std::vector<Action>* list = ListOf(type);
    if (!list) return;
    // Compares shared pointers, so the caller must pass the very action it added; if one was added
    // twice, one call removes the first entry.
    auto it = std::find(list->begin(), list->end(), action);
    if (it != list->end()) list->erase(it);
}

std::vector<ClickCallback::Action> ClickCallback::GetActions(ActionButtonEventType type) const {
    // The const_cast serves only to reach ListOf; the list is copied out, not changed.
    std::vector<Action>* list = const_cast<ClickCallback*>(this)->ListOf(type);
    return list ? *list : std::vector<Action>{};
}

void ClickCallback::ClearAllActions() {
    _mouseDownActions.clear();
    _mouseUpActions.clear();
    _mouseHoldActions.clear();
}

void ClickCallback::Click(ActionButtonEventType type, engine::Vec3 position) {
    if (!IsInteractable) return;
    // Set before anything is called, so that handlers can read where the event happened.
    eventPosition = position;
    callback.Raise(gameObject());
    // A copy: an action may add or remove actions of this very list.
    const std::vector<Action> actions = GetActions(type);
    for (const Action& action : actions)
        if (action && *action) (*action)();
}

}  // namespace Root
