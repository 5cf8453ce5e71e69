#pragma once
#include <string>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace Root {
class HiddenObject;
}

namespace TimeManagement {

// Counts the hidden objects found in the level's search scenes.
class SideObjectiveHOPA : public TM_SideObjective {
public:
    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveHOPA"; }

private:
    void OnHiddenObjectFound(Root::HiddenObject* hiddenObject);
};

}  // namespace TimeManagement
