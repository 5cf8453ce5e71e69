/*
 * Counts a minigame's coins into the premium balance on a label, then closes the popup. Open works
 * back from the new balance to a starting count and starts PlayCoins, which sets the coin
 * triggers; the clips' events then raise the label share by share.
 */
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "progress/ROOT_Resource.h"
#include "progress/ROOT_ResourcesManager.h"
#include "ui/Text.h"

namespace TimeManagement {

void TM_MinigameGameplayRewardPopup::Awake() {
    Popup::Awake();
    RegisterHooks();
}

bool TM_MinigameGameplayRewardPopup::TryGetPremiumCurrencyBalance(int& balance) {
    Root::ROOT_ResourcesManager* resources = Root::Reach<Root::ROOT_ResourcesManager>();
    Root::ROOT_Resource resource;
    // On failure balance is left untouched, so the caller's starting value stands.
    if (!resources || !resources->TryGetResourceByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY, resource)) return false;
    balance = resource.value;
    return true;
}

void TM_MinigameGameplayRewardPopup::Open(int premiumCurrencyEarned, int starsReached) {
    // An earlier show's close must not cut this one short.
    StopRoutine(coins_);
    Popup::Open();
    // Without the resource the label counts up from 0 rather than below it.
    int balance = 0;
    const bool known = TryGetPremiumCurrencyBalance(balance);
    targetCount_ = known ? balance : premiumCurrencyEarned;
    ShowCount(known ? balance - premiumCurrencyEarned : 0);
    // With a balance of 110 after earning 10 for 3 stars, the label starts at 100 and the share is
    // 3. Three coins bring it to 109, and PlayCoins sets the last 110. The test avoids dividing by
    // zero.
    _scorePerStar = starsReached > 0 ? premiumCurrencyEarned / starsReached : 0;
    coins_ = StartRoutine(PlayCoins(starsReached));
}

void TM_MinigameGameplayRewardPopup::Escape(bool& escapeHandled) { escapeHandled = false; }

void TM_MinigameGameplayRewardPopup::IncrementCoinCountOnLabel() {
    // At 109 with a target of 110, a further share of 3 stops at 110. The inner max keeps a label
    // already above the target from falling.
    ShowCount(std::min(_premiumCurrencyCountOnLabel + _scorePerStar, std::max(targetCount_, _premiumCurrencyCountOnLabel)));
}

engine::Routine TM_MinigameGameplayRewardPopup::PlayCoins(int starsReached) {
    if (starsReached > 0) {
        // Five stars with three names set three triggers.
        const size_t coins = std::min(static_cast<size_t>(starsReached), animationNames.size());
        for (size_t i = 0; i < coins; ++i) Trigger(animationNames[i]);
        // Real time: the popup pauses the game clock.
        co_await engine::WaitRealSeconds{kCloseDelay};
        // The share per star drops a remainder; the label ends on the true balance.
        ShowCount(targetCount_);
    }
    // With no stars this is reached without any wait.
    Close();
}

void TM_MinigameGameplayRewardPopup::Trigger(const std::string& trigger) {
    engine::Animator* animator = Animator();
    if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

void TM_MinigameGameplayRewardPopup::ShowCount(int count) {
    _premiumCurrencyCountOnLabel = count;
    if (Root::Text* label = coinsLabel.Get()) label->text = std::to_string(count);
}

void TM_MinigameGameplayRewardPopup::RegisterHooks() {
    // A second registration would add each share twice. Without a game object the flag stays
    // unset, so a later call can still register.
    if (hooksRegistered_ || !gameObject()) return;
    hooksRegistered_ = true;
    engine::AnimEventReceivers::On(GetGameObject())
        .Add(this, "IncrementCoinCountOnLabel", [this](const engine::AnimationEvent&) { IncrementCoinCountOnLabel(); });
}

}  // namespace TimeManagement
