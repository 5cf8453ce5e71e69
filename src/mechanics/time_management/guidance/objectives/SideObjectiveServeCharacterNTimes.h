#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"

namespace TimeManagement {

class TM_Order;

// Counts the orders served to one character and its numbered copies ("Anna", "Anna-2"); any
// customer when no name is set. Once the goal is reached, the next completed order ends it
// with that order's outcome.
class SideObjectiveServeCharacterNTimes : public TM_SideObjective, public TM_CustomerObjective {
public:
    std::string customerName;

    void Init() override;
    std::string GetObjectivesName() const override { return "_serve_character_n_times"; }

    // The customer object this objective is about (its bubble hides the next-order markers).
    bool NamesCustomer(const std::string& customerObjectName) const override;

private:
    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
