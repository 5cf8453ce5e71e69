#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "ui/ClickCallback.h"

namespace Root {

// A world object that opens the story achievements screen when released (the collectibles
// scene has them). ButtonClicked lets that scene block its own taps first. On a canvas the
// object's button, when it has one, is what is tapped.
class StoryAchievementsButton : public engine::Component {
public:
    engine::Event<> ButtonClicked;

    // Registers OnClick on the click callback's button-up actions.
    void Awake() override;
    void OnClick();

private:
    engine::Weak<ClickCallback> _clickCallback;
    ClickCallback::Action action_;
};

}  // namespace Root
