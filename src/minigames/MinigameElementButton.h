#pragma once
#include "minigames/MinigameElement.h"

namespace Root {

// An element whose presses, holds and releases reach its minigame's button operations.
class MinigameElementButton : public MinigameElement {
public:
    bool initialized = false;

    // The element's set-up; the click handlers are connected at the first one only.
    void Init() override;
    void OnButtonDown();
    void OnButtonUp();
    void OnButtonHold();
};

}  // namespace Root
