#pragma once
#include "engine/core/Event.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "core/BonusType.h"

namespace Root {

// Counts the bonuses of one kind; a combo series counts once, at its first step.
class SideObjectivesEarnNBonusesOfType : public ROOT_Objective {
public:
    TimeManagement::BonusType bonusType = TimeManagement::BonusType::Critter;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "_earn_n_bonuses_of_type"; }

private:
    void OnBonusEarned(TimeManagement::BonusType type, int seriesSize);

    engine::Subscription subscription_;
};

}  // namespace Root
