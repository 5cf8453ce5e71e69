/*
 * Declares an achievement fed by the mechanic's bus: SubscribeToEvents connects OnOrderComplete to
 * it, and a call reporting success leaves the score alone.
 */
#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts orders that ended failed.
class AchievementDontServeCustomers : public MechanicAchievement {
public:
    std::string KindName() const override { return "AchievementDontServeCustomers"; }
    void SubscribeToEvents() override;

    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
