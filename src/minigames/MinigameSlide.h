#pragma once
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Root {

// Slides from end to end of a slider: the first counted end is the maximum, then the ends
// alternate; the run ends when the required slides are made. It hides the popup's canvas and
// the story dim while it runs and gives them back at its end.
class MinigameSlide : public ROOT_Minigame {
public:
    int requiredSlides = 1;  // still to make; counted down in place
    engine::Weak<engine::Text> _counterDisplay;
    bool _previousExtremumIsMax = false;

    void OnStart() override;
    void OnUpdate(float /*deltaTime*/) override {}
    void OnMinigameFinish(bool interrupted) override;
    void OnSliderMaxValue(MinigameElementSlider* slider) override;
    void OnSliderMinValue(MinigameElementSlider* slider) override;

    void CheckCounter();
    void UpdateDisplay();

private:
    void Count();
    void RestoreScreen();

    int sceneRequiredSlides_ = -1;  // the scene's count, for every later run
    engine::Weak<engine::Canvas> hiddenCanvas_;
    engine::Weak<engine::GameObject> hiddenDim_;
    bool canvasWasEnabled_ = false, dimWasActive_ = false;
};

}  // namespace Root
