#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/achievements/MechanicAchievement.h"

namespace TimeManagement {

// Counts customers who pay with all five hearts.
class AchievementServeSatisfied : public MechanicAchievement {
public:
    // Above this satisfaction a customer shows five hearts.
    static constexpr float FullHeartsAbove = 4.0f;

    std::string KindName() const override { return "AchievementServeSatisfied"; }
    void SubscribeToEvents() override;

    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
