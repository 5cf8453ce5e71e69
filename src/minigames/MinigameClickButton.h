#pragma once
#include "minigames/ROOT_Minigame.h"

namespace Root {

// Releasing any of its element buttons ends the run. The popup's close reports a release of
// no button first; that one is left to the close, so closing stays an interrupted end.
class MinigameClickButton : public ROOT_Minigame {
public:
    void OnButtonUp(MinigameElementButton* button) override;
};

}  // namespace Root
