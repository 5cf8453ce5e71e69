#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Stocker;

// Fails when a watched stocker (any, when the list is empty) is taken below minimumValue.
class SideObjectiveMinimumStockerValue : public TM_SideObjective {
public:
    int minimumValue = 0;
    std::vector<std::string> stockerNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveMinimumStockerValue"; }

private:
    void OnStockerDecrement(TM_Stocker* stocker);

};

}  // namespace TimeManagement
