#pragma once
#include "progress/ISlotPreparation.h"

namespace Root {

// What the selected slot's preparation reaches above progress; the app root hands it over
// when it starts.
class SlotPreparationHost : public ISlotPreparation {
public:
    void LoadAchievements() override;
    void ResetTutorials() override;
    void HideButtonBlocker() override;
};

}  // namespace Root
