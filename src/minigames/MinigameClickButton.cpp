/*
 * Ends the run as not interrupted, ignoring a null button.
 */
#include "minigames/MinigameClickButton.h"

namespace Root {

void MinigameClickButton::OnButtonUp(MinigameElementButton* button) {
    if (!button) return;
    OnMinigameFinish(false);
}

}  // namespace Root
