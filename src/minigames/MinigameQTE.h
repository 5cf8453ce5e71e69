#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/SkinTypes.h"

namespace engine {
class Image;
}

namespace Root {

class Actor;
class SkinableButton;
class SkinableSlider;

// A quick-time event: the bar falls by itself; pressing the button whose digit is due in the
// sequence raises it, and a full bar ends the run as a success. It plays without a popup.
class MinigameQTE : public ROOT_Minigame {
public:
    float secondsToCompleteFall = 60;
    float minimalValue = 0.2f;
    engine::Weak<SkinableSlider> progressBar;
    std::vector<engine::Weak<SkinableButton>> buttons;  // button i answers the digit i
    std::vector<engine::Weak<engine::Image>> buttonHints;
    ButtonSkinType rightButtonSkin = ButtonSkinType::buttonGreen;
    ButtonSkinType wrongButtonSkin = ButtonSkinType::buttonBrown;
    std::vector<std::string> sequences;  // one per run
    float maximumAnimationSpeed = 1;

    bool complete = false;
    float increment = 0.1f;
    std::string currentSequence = "0";
    int currentSequenceIx = 0;
    int currentSegmentIx = 0;
    int previousSegmentIx = 0;
    std::vector<engine::Weak<Actor>> _actors;
    std::string _animName;

    void Awake() override;
    void Update() override;
    void Init(const MinigameParameters& parameters) override;
    void OnStart() override;

    void UpdateButtons();
    void UpdateProgress(float value);
    void PressRightButton();
    void PressWrongButton() {}
    engine::Routine FinishMinigame();

private:
    float BarValue() const;
    // Our own click handler per button, so listeners bound in the scene stay.
    std::vector<engine::Subscription> clickHandlers_;
};

}  // namespace Root
