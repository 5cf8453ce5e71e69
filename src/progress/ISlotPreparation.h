#pragma once
#include "core/Services.h"

namespace Root {

// What preparing the selected slot asks of the scene's configurations and of the parts above
// progress, in the order the profile calls them: the achievements and story achievements load
// from the slot, the tutorials start afresh, the tutorials' button blocker goes. The start-up
// wiring hands in the real one; tests their own. Without one the profile prepares only its own
// state and the resources.
class ISlotPreparation {
public:
    virtual ~ISlotPreparation() = default;

    virtual void LoadAchievements() = 0;
    virtual void ResetTutorials() = 0;
    virtual void HideButtonBlocker() = 0;
};

}  // namespace Root
