#pragma once
#include "minigames/ROOT_MinigameReward.h"

namespace Root {

// The run's score is granted as premium currency; the popup shows currency icons instead of
// the stars.
class ROOT_PremiumCurrencyReward : public ROOT_MinigameReward {
public:
    using ROOT_MinigameReward::Init;
    void ConnectMinigame(ROOT_Minigame& minigame) override;
    void Apply() override;
    bool PrepareStar1(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    bool PrepareStar2(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    bool PrepareStar3(MinigamePopup* popup, engine::Image*& image, engine::Animator*& animator) override;
    bool ToggleSpecialCurrency() const override { return true; }
    bool IsCurrencyBased() const override { return true; }
};

}  // namespace Root
