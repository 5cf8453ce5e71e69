#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Stocker;

// Fails when a watched stocker (any, when the list is empty) is restocked above maximumValue.
class SideObjectiveMaximumStockerValue : public TM_SideObjective {
public:
    int maximumValue = 0;
    std::vector<std::string> stockerNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveMaximumStockerValue"; }

private:
    void OnStockerRestocked(TM_Stocker* stocker);

};

}  // namespace TimeManagement
