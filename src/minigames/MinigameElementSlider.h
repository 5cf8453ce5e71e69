#pragma once
#include "engine/core/Weak.h"
#include "minigames/MinigameElement.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace Root {

// A slider whose handle presses and value changes reach its minigame's slider operations.
// Its minigame sits exactly two levels above it.
class MinigameElementSlider : public MinigameElement {
public:
    engine::Weak<engine::Slider> slider;
    engine::Weak<engine::GameObject> handle;

    void Init() override;
    void OnSliderDown();
    void OnSliderUp();
    void OnSliderHold();
    // Bound to the slider's value change: the maximum, else the minimum, else a move.
    void OnValueChanged();

private:
    bool handlersConnected_ = false;
    bool valueListened_ = false;
};

}  // namespace Root
