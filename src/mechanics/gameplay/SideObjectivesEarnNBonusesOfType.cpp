/*
 * Turns bonus events from the hub into objective progress: a matching bonus scores, then the
 * success check runs on the new count. Init subscribes once; UnsubscribeFromEvents undoes it.
 */
#include "mechanics/gameplay/SideObjectivesEarnNBonusesOfType.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"

namespace Root {

void SideObjectivesEarnNBonusesOfType::Init() {
    ROOT_Objective::Init();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (!hub || subscription_) return;
    subscription_ = hub->BonusEarned.Add(this, [this](TimeManagement::BonusType type, int seriesSize, int) {
        OnBonusEarned(type, seriesSize);
    });
}

void SideObjectivesEarnNBonusesOfType::OnBonusEarned(TimeManagement::BonusType type, int seriesSize) {
    if (type != bonusType) return;
    // Later steps of a running combo are dropped: sizes 1, 2, 3 arriving in turn score once, at 1.
    if (type == TimeManagement::BonusType::Combo && seriesSize >= 2) return;
    Score();
    CheckSuccess();
}

void SideObjectivesEarnNBonusesOfType::UnsubscribeFromEvents() {
    if (!subscription_) return;
    // The hub can be gone when the objective goes with its scene.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->BonusEarned.Remove(subscription_);
    subscription_ = {};
}

}  // namespace Root
