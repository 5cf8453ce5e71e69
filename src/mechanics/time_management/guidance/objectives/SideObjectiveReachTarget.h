#pragma once
#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace Root {
class PathWalker;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

// Counts the arrivals of the worker of one role at a named target, or at any of the
// sub-targets when there are several.
class SideObjectiveReachTarget : public TM_SideObjective {
public:
    TM_Operative::Role operativeRole = TM_Operative::Role::Main;
    bool hasMultipleTargets = false;
    std::string targetName;
    std::vector<std::string> subTargetNames;

    void Init() override;
    std::string GetObjectivesName() const override { return "SideObjectiveReachTarget"; }

private:
    void OnPathWalkerReachedTarget(Root::PathWalker* walker, Root::ROOT_PathTarget* target);
};

}  // namespace TimeManagement
