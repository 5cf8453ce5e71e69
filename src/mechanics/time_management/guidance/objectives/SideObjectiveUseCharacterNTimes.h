#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class ActionOperative;

// Counts the successful jobs of the action worker whose actor carries the given name.
class SideObjectiveUseCharacterNTimes : public TM_SideObjective {
public:
    std::string characterName;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveUseCharacterNTimes"; }

private:
    void OnUseCharacterComplete(ActionOperative* operative, bool success);
};

}  // namespace TimeManagement
