#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class TM_Stocker;

// Counts restocks of one named stocker, or of every stocker.
class SideObjectiveRestockNStockers : public TM_SideObjective {
public:
    std::string stockerName;
    bool countAllStockers = false;

    void Init() override;
    std::string GetObjectivesName() const override { return "_restock_n_stockers"; }

private:
    void OnStockerRestocked(TM_Stocker* stocker);
};

}  // namespace TimeManagement
