#pragma once
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

// Short pulls on a slider's handle push the bar forward against a slow drop; the full bar
// ends the run half a second later.
class MinigameSTRUGGLE : public ROOT_Minigame {
public:
    float dropPerSecond = 0.005f;
    float dropTimeInterval = 0.25f;
    float targetDistance = 3500;  // pointer travel that moves the bar from 0 to 1
    float dragRange = 200;        // the longest forward pull of one drag

    engine::Weak<MinigameElementSlider> _activeSlider;
    bool drop = false;
    bool complete = false;
    float _valueAtDragStart = 0;
    float _dragStartCoord = 0;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnSliderDown(MinigameElementSlider* slider) override;
    void OnSliderUp(MinigameElementSlider* slider) override;
    void OnSliderHold(MinigameElementSlider* slider) override;
    void HandleNestedGameplayFinish() override {}
    engine::Routine FinishMinigame();

private:
    float handleRadius_ = 0;
    bool holding_ = false;
    float dropClock_ = 0;  // time gathered towards the next drop
};

}  // namespace Root
