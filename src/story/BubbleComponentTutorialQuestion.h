#pragma once
#include "engine/core/Weak.h"
#include "story/BubbleComponent.h"

namespace engine {
class RectTransform;
}

namespace Root {

class Button;

// Kind TutorialQuestion: a text with a Yes and a No button that answer through the main
// bubble canvas; the bubble takes the controller focus with Yes selected.
class BubbleComponentTutorialQuestion : public BubbleComponent {
public:
    engine::Weak<engine::RectTransform> tutorialButtonsContainerRT;
    engine::Weak<Button> tutorialButtonYes, tutorialButtonNo;

    void SetBubble(Bubble* bubble) override;
    void ComponentSpecificUpdate() override;
    // Shows or hides the tips.
    virtual void ManageTips();

private:
    void BuildButtons();
    bool wired_ = false;
};

}  // namespace Root
