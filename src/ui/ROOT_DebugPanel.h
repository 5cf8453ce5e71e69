#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "core/DebugKey.h"

namespace engine {
class Button;
}

namespace Root {

// A page of the developer tools: a set of buttons switched on and off together, and the
// panels nested in it. Nothing in normal play shows one.
class ROOT_DebugPanel : public engine::Component {
public:
    std::vector<engine::Weak<engine::Button>> buttons;
    std::vector<engine::Weak<ROOT_DebugPanel>> subPanels;

    // Init, for a panel that nobody initialised before it started.
    void Start() override;
    // Once, and only with debug tools in the scene: InitPanels, then InitButtons.
    void Init();

    void Show();
    void Hide();
    // The panel's buttons and those of its sub-panels become interactable or not.
    void SetButtonsState(bool enabled);
    void AddSubPanel(ROOT_DebugPanel* panel);
    bool Initialized() const { return initialized_; }

    // Hooks of the kinds of panel; nothing here.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void InitPanels() {}
    virtual void InitButtons() {}

    // A present button joins the list and a click runs the action; a missing one is left out.
    void AddButtonWithListener(engine::Button* button, std::function<void()> action);
    // The same, and the key runs the action too (a key already taken keeps its first action).
    void AddButtonWithListenerAndShortcut(engine::Button* button, std::function<void()> action, DebugKey key);
    // A present button joins the list (switched with the others), its clicks left as they are.
    void AddButton(engine::Button* button);
    void AddButton(engine::Button* button, std::function<void()> action) { AddButtonWithListener(button, std::move(action)); }

private:
    bool initialized_ = false;
};

}  // namespace Root
