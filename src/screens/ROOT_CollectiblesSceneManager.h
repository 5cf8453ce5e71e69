#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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
    // Scene field: the buttons that lead to the story achievements screen.
    std::vector<engine::Weak<engine::Button>> _storyAchievementsButtons;

    void Awake() override {}  // TODO(collect)
    void Show() {}  // TODO(collect)
    void Hide() {}  // TODO(collect)
    void ActivateCollectiblesButtonsBlocker() { collectiblesButtonsBlocker_ = true; }
    void DeactivateCollectiblesButtonsBlocker() { collectiblesButtonsBlocker_ = false; }
    bool Hidden() const { return hidden_; }
    bool CollectiblesButtonsBlocker() const { return collectiblesButtonsBlocker_; }
    CollectiblesMenu* Menu() const { return nullptr; }  // TODO(collect)

private:
    engine::Weak<CollectiblesMenu> _collectiblesMenu;
    bool hidden_ = false;
    bool collectiblesButtonsBlocker_ = false;
    std::vector<engine::Subscription> buttonSubscriptions_;
};

}  // namespace Root
