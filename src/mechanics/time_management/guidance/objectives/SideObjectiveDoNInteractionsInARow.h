#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace TimeManagement {

// Counts every further step of a running series of one interaction type once the series is
// long enough.
class SideObjectiveDoNInteractionsInARow : public TM_SideObjective {
public:
    InteractionType interactionType = InteractionType::Default;
    int minimumSeriesLength = 0;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveDoNInteractionsInARow"; }

private:
    void OnInteractionSeries(InteractionType type, int seriesLength);
};

}  // namespace TimeManagement
