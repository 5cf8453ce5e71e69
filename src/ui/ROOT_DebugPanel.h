#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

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

    // Runs InitPanels, then InitButtons, once.
    void Start() override;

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

protected:
    // Adds a present button to the list and wires its click to the action; a missing one is
    // left out.
    void AddButton(engine::Button* button, std::function<void()> action);

private:
    bool initialized_ = false;
};

}  // namespace Root
