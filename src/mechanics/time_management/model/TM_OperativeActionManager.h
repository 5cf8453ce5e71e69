#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TimeManagement {

class ActionOperativeTarget;

// Which worker targets the player has used in a level (kept in the level's record of the
// selected profile slot, saved with it), and the action workers' effect on customers.
class TM_OperativeActionManager : public engine::Component {
public:
    // The level's visited target names; empty without a record.
    virtual std::vector<std::string> GetVisitedOperativeTargetNames(const std::string& levelName);
    // Adds the name once; nothing without a record or a name.
    virtual void VisitOperativeTarget(const std::string& otName, const std::string& levelName);
    // An AddHeart action at an occupied order target: its customer gains a heart when the
    // current one is full, else the current heart is refilled.
    void ActivateOperativeTargetAction(ActionOperativeTarget* target);
};

}  // namespace TimeManagement
