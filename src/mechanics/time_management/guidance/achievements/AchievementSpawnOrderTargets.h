/*
 * Declares an achievement driven by the bus's OrderTargetSpawned event: SubscribeToEvents connects
 * the handler, and a call to it adds a point whatever switch or target it is given.
 */
#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts order targets that variant switches spawned.
class AchievementSpawnOrderTargets : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementSpawnOrderTargets"; }
    void SubscribeToEvents() override;

    void OnOrderTargetSpawned(OrderTargetVariantSwitch* variantSwitch, TM_OrderTarget* orderTarget);
};

}  // namespace TimeManagement
