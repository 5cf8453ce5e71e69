/*
 * Switches which child of the object is active, stepping to the next one or picking one by name.
 * The state index carries the place from one call to the next.
 */
#include "story/Togglable.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"

namespace Root {

void Togglable::Toggle(const std::string& newState) {
    engine::GameObject& object = GetGameObject();
    const int count = static_cast<int>(object.ChildCount());
    if (count == 0) return;
    if (newState.empty()) {
        // With 3 children, state 2 gives 2 + 1 >= 3, so the step wraps through Reset, which a
        // derived kind may override.
        if (state + 1 >= count) {
            Reset();
            return;
        }
        if (state >= 0) object.Child(static_cast<size_t>(state))->SetActive(false);
        ++state;
        object.Child(static_cast<size_t>(state))->SetActive(true);
        return;
    }
    // A name no child has hides them all.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = object.Child(static_cast<size_t>(i));
        const bool match = child->Name() == newState;
        child->SetActive(match);
        // Without a match, state keeps its old value; among children sharing the name, the last
        // one sets it.
        if (match) state = i;
    }
}

void Togglable::Reset() { ResetChildren(); }

void Togglable::ResetChildren() {
    engine::GameObject& object = GetGameObject();
    if (object.ChildCount() == 0) {
        ROOT_DebugManager::PromptWarning("Use SimpleTogglable Component for this object " + object.Name());
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) object.Child(i)->SetActive(i == 0);
    state = 0;
}

}  // namespace Root
