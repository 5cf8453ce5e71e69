#pragma once
#include "ui/ROOT_CoinsLabelMenu.h"

namespace Root {

// The story achievements screen's menu: the premium-currency label and a back button that
// returns to the screen below with a fade.
class StoryAchievementsMenu : public ROOT_CoinsLabelMenu {
public:
    // Back-button menu set-up, then the balance from the save.
    void Init() override;

protected:
    void OnBackButtonClick() override;
};

}  // namespace Root
