/*
 * Turns a spawn event of the mechanic's bus into one point; neither the switch nor the target is
 * examined, so the score depends on the event alone.
 */
#include "mechanics/time_management/guidance/achievements/AchievementSpawnOrderTargets.h"

namespace TimeManagement {

void AchievementSpawnOrderTargets::SubscribeToEvents() {
    ListenBus(&TM_EventManager::OrderTargetSpawned, [this](OrderTargetVariantSwitch* variantSwitch, TM_OrderTarget* orderTarget) {
        OnOrderTargetSpawned(variantSwitch, orderTarget);
    });
}

void AchievementSpawnOrderTargets::OnOrderTargetSpawned(OrderTargetVariantSwitch*, TM_OrderTarget*) { Score(1, true); }

}  // namespace TimeManagement
