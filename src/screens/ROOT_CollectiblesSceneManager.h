#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Button;
}

namespace Root {

class CollectiblesMenu;

// The root of the collectibles scene: shows and hides the screen as its state is covered and
// uncovered, and blocks taps on the items once a story achievements button was pressed.
class ROOT_CollectiblesSceneManager : public engine::Component {
public:
    // Scene field: UI buttons that lead to the story achievements screen; the world ones
    // (StoryAchievementsButton) under this object are found by themselves.
    std::vector<engine::Weak<engine::Button>> _storyAchievementsButtons;

    // Takes the UI manager's collectibles menu and blocks the items once a story achievements
    // button is pressed.
    void Awake() override;
    // Shown again: the back button back, the blocker off.
    void Show();
    // Another screen covers it: hidden with the menu's back button.
    void Hide();
    void ActivateCollectiblesButtonsBlocker() { collectiblesButtonsBlocker_ = true; }
    void DeactivateCollectiblesButtonsBlocker() { collectiblesButtonsBlocker_ = false; }
    bool Hidden() const { return hidden_; }
    bool CollectiblesButtonsBlocker() const { return collectiblesButtonsBlocker_; }
    CollectiblesMenu* Menu() const { return _collectiblesMenu.Get(); }

private:
    void SetBackButtonActive(bool active);

    engine::Weak<CollectiblesMenu> _collectiblesMenu;
    bool hidden_ = false;
    bool collectiblesButtonsBlocker_ = false;
};

}  // namespace Root
