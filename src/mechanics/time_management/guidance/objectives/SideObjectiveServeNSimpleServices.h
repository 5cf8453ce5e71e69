#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class OrderTargetSimple;
class TM_Customer;

// Counts the successful simple services of some customers at some places (empty lists: any).
class SideObjectiveServeNSimpleServices : public TM_SideObjective {
public:
    std::vector<std::string> customers;
    std::vector<std::string> places;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveServeNSimpleServices"; }

private:
    void OnSimpleServiceComplete(TM_Customer* customer, OrderTargetSimple* place, bool success);
};

}  // namespace TimeManagement
