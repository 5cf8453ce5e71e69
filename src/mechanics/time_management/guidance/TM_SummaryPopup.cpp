/*
 * Runs the coin drops and flourishes of the level summary from animation events. Awake registers
 * the receivers by name, and from then on the clips decide when each one runs. The coin routine
 * counts the level manager's earned flags and plays that many drops in turn, while the label's
 * number follows the calls to IncrementCoinCountOnLabel.
 */
#include "mechanics/time_management/guidance/TM_SummaryPopup.h"

#include <algorithm>

#include "content/ROOT_AudioManager.h"
#include "content/UISoundMarker.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "ui/Text.h"

namespace TimeManagement {

namespace {

void PlayUISound(Root::UISoundMarker marker) {
    if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>()) audio->PlaySound(marker, audio->gameObject());
}

}  // namespace

void TM_SummaryPopup::Awake() {
    Root::ROOT_SummaryPopup::Awake();
    RegisterHooks();
}

// Only the number of set flags is kept: {true, false, true, false, false} gives 2.
int TM_SummaryPopup::EarnedCoinsCount() {
    const Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (!level) return 0;
    const std::array<bool, 5> earned = level->CoinsEarned();
    return static_cast<int>(std::count(earned.begin(), earned.end(), true));
}

engine::Routine TM_SummaryPopup::ShowPremiumCurrencyAnimation() {
    const int drops = EarnedCoinsCount();
    // With nothing earned the routine ends here, before either the start or the end delay is
    // spent.
    if (drops == 0) co_return;
    // Real time throughout: the open summary pauses the game clock.
    co_await engine::WaitRealSeconds{kPremiumStartDelay};
    // The count takes names from the front of the list, so 2 drops play CoinStar1 and then
    // CoinStar2. The index stays in range because there are five flags and five names; the two
    // arrays must keep equal lengths.
    for (int i = 0; i < drops; ++i)
        co_await WaitForPremiumCurrencyAnimation(premiumAnimationNamesInOrder[static_cast<size_t>(i)], kPremiumStepSeconds);
    co_await engine::WaitRealSeconds{kPremiumEndDelay};
}

void TM_SummaryPopup::AnimateCritter() {
    if (!_critterFound) return;
    Trigger("Critter");
    PlayUISound(Root::UISoundMarker::summaryCritter);
}

void TM_SummaryPopup::AnimateObjective() {
    Trigger("Crown");
    PlayUISound(Root::UISoundMarker::summaryDiamond);
}

void TM_SummaryPopup::AnimateDiamond() {
    if (!_diamondWon) return;
    Trigger("Diamond");
    PlayUISound(Root::UISoundMarker::summaryDiamond);
}

void TM_SummaryPopup::IncrementCoinCountOnLabel() {
    // The count rises even when there is no label to write it on.
    ++diamondsCountOnLabel;
    if (Root::Text* label = coinsLabel.Get()) label->text = std::to_string(diamondsCountOnLabel);
}

void TM_SummaryPopup::RegisterHooks() {
    // A second pass would add every receiver again. Without a game object the flag stays false, so
    // a later call can still register.
    if (hooksRegistered_ || !gameObject()) return;
    hooksRegistered_ = true;
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    const auto hook = [&](const char* name, void (TM_SummaryPopup::*receiver)()) {
        // The method pointer is captured by value because the event arrives after this helper has
        // returned.
        receivers.Add(this, name, [this, receiver](const engine::AnimationEvent&) { (this->*receiver)(); });
    };
    // Registered apart from the others because it yields a routine that has to be started, while
    // hook takes plain void methods.
    receivers.Add(this, "ShowPremiumCurrencyAnimation",
                  [this](const engine::AnimationEvent&) { StartRoutine(ShowPremiumCurrencyAnimation()); });
    hook("AnimateCritter", &TM_SummaryPopup::AnimateCritter);
    hook("AnimateObjective", &TM_SummaryPopup::AnimateObjective);
    hook("AnimateDiamond", &TM_SummaryPopup::AnimateDiamond);
    hook("IncrementCoinCountOnLabel", &TM_SummaryPopup::IncrementCoinCountOnLabel);
    hook("CoinStar1", &TM_SummaryPopup::CoinStar1);
    hook("CoinStar2", &TM_SummaryPopup::CoinStar2);
    hook("CoinStar3", &TM_SummaryPopup::CoinStar3);
    hook("CoinCritter", &TM_SummaryPopup::CoinCritter);
    hook("CoinDiamond", &TM_SummaryPopup::CoinDiamond);
}

}  // namespace TimeManagement
