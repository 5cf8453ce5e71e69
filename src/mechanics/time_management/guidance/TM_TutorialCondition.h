#pragma once
#include <string>
#include <utility>
#include <vector>

#include "story/TutorialCondition.h"

namespace Root {
class ROOT_MainConfig;
}

namespace TimeManagement {

// The mechanic's condition: one record of a type, an argument and an expected value that
// answers every condition type in one place. Code that wants one sets the three and asks.
class TM_TutorialCondition : public Root::TutorialCondition {
public:
    using ConditionType = Root::TutorialCondition::ConditionType;
    using ConfigSwitch = std::pair<std::string, bool Root::ROOT_MainConfig::*>;

    void SetValue(bool value) { SetExpectedValue(value); }
    bool Check() const override;
    std::string Name() const override { return "TM_TutorialCondition"; }

    // The main configuration's switches a ConfigParameterSet condition may name; any other
    // name answers false.
    static const std::vector<ConfigSwitch>& ConfigSwitches();

private:
    bool CheckLevelComplete() const;
    bool CheckStoryAchievementSeen() const;
    bool CheckConfigParameterSet() const;
    bool CheckCurrentMenu() const;
    bool CheckCurrentDifficulty() const;
};

}  // namespace TimeManagement
