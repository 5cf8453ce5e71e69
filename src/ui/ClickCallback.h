#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Root {

enum class ActionButtonEventType : int;

// What a world object carries to receive presses, holds and releases from the player's
// controller. Tutorials, collectibles and minigame elements add their reactions as actions.
class ClickCallback : public engine::Component {
public:
    // An action is kept by identity, so the one who added it can remove it again.
    using Action = std::shared_ptr<const std::function<void()>>;
    static Action MakeAction(std::function<void()> f) { return std::make_shared<const std::function<void()>>(std::move(f)); }

    // Presses reach it only while the input manager allows gameplay control.
    bool gameplayOnly = false;
    // Handlers set up with the scene; each gets the object that was clicked.
    engine::Event<engine::GameObject*> callback;
    std::vector<Action> _mouseDownActions, _mouseUpActions, _mouseHoldActions;
    bool IsInteractable = true;
    // Where the last event passed to Click happened.
    engine::Vec3 eventPosition;

    // ButtonDown, ButtonUp and ButtonHold have a list each; any other type works on a fresh
    // list that is thrown away.
    void AddAction(ActionButtonEventType type, Action action);
    void RemoveAction(ActionButtonEventType type, const Action& action);
    // A copy of that type's list (empty for any other type).
    std::vector<Action> GetActions(ActionButtonEventType type) const;
    void ClearAllActions();

    // Nothing when not interactable. Otherwise records the position, raises callback, then
    // runs that type's actions from a copy taken first, so an action may add or remove others.
    void Click(ActionButtonEventType type, engine::Vec3 position);

private:
    std::vector<Action>* ListOf(ActionButtonEventType type);
};

// How the time-management controller orders its click targets.
struct ClickPriority {
    bool topPrority = false;
    int priorityCounter = 0;
    ClickPriority(bool top, int counter) : topPrority(top), priorityCounter(counter) {}
};

}  // namespace Root
