#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"

#include <algorithm>

#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "progress/ROOT_Resource.h"
#include "progress/ROOT_ResourcesManager.h"
#include "ui/Text.h"

namespace TimeManagement {

// The core grants the currency, then shows what it won; the popup lives with the screens.
void TM_GameplayCore::AddPremiumCurrency(int earned, int stars) {
    BaseGameplayCore::AddPremiumCurrency(earned, stars);
    (void)MechanicUI();
}

void TM_MinigameGameplayRewardPopup::Awake() {
    Popup::Awake();
    RegisterHooks();
}

int TM_MinigameGameplayRewardPopup::PremiumCurrencyBalance() {
    Root::ROOT_ResourcesManager* resources = Root::ROOT_ResourcesManager::Current();
    Root::ROOT_Resource resource;
    if (!resources || !resources->TryGetResourceByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY, resource)) return 0;
    return resource.value;
}

void TM_MinigameGameplayRewardPopup::Open(int premiumCurrencyEarned, int starsReached) {
    Popup::Open();
    targetCount_ = PremiumCurrencyBalance();
    ShowCount(targetCount_ - premiumCurrencyEarned);
    _scorePerStar = starsReached > 0 ? premiumCurrencyEarned / starsReached : 0;
    StartRoutine(PlayCoins(starsReached));
}

void TM_MinigameGameplayRewardPopup::Escape(bool& escapeHandled) { escapeHandled = false; }

void TM_MinigameGameplayRewardPopup::IncrementCoinCountOnLabel() {
    ShowCount(std::min(_premiumCurrencyCountOnLabel + _scorePerStar, std::max(targetCount_, _premiumCurrencyCountOnLabel)));
}

engine::Routine TM_MinigameGameplayRewardPopup::PlayCoins(int starsReached) {
    if (starsReached > 0) {
        const size_t coins = std::min(static_cast<size_t>(starsReached), animationNames.size());
        engine::Animator* animator = Animator();
        for (size_t i = 0; i < coins; ++i)
            if (animator && animator->HasController()) animator->SetTrigger(animationNames[i]);
        // Real time: the popup pauses the game clock.
        co_await engine::WaitRealSeconds{kCloseDelay};
        // The share per star drops a remainder; the label ends on the true balance.
        ShowCount(targetCount_);
    }
    Close();
}

void TM_MinigameGameplayRewardPopup::ShowCount(int count) {
    _premiumCurrencyCountOnLabel = count;
    if (Root::Text* label = coinsLabel.Get()) label->text = std::to_string(count);
}

void TM_MinigameGameplayRewardPopup::RegisterHooks() {
    if (hooksRegistered_ || !gameObject()) return;
    hooksRegistered_ = true;
    engine::AnimEventReceivers::On(GetGameObject())
        .Add(this, "IncrementCoinCountOnLabel", [this](const engine::AnimationEvent&) { IncrementCoinCountOnLabel(); });
}

}  // namespace TimeManagement
