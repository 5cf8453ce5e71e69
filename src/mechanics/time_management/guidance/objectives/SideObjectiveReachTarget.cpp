/*
 * Filters walker arrivals by worker role, then compares the reached object's name with the main
 * target and, if enabled, the sub-targets.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveReachTarget.h"

#include "engine/core/GameObject.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

void SideObjectiveReachTarget::Init() {
    events.ListenHub(&Root::ROOT_EventManager::PathWalkerReachedTarget, *this,
                     [this](Root::PathWalker* walker, Root::ROOT_PathTarget* target) { OnPathWalkerReachedTarget(walker, target); });
    TM_SideObjective::Init();
}

void SideObjectiveReachTarget::OnPathWalkerReachedTarget(Root::PathWalker* walker, Root::ROOT_PathTarget* target) {
    // Path walkers that are not operatives cast to null and are ignored.
    const auto* operative = dynamic_cast<const TM_Operative*>(walker);
    if (!operative || operative->role != operativeRole || !target) return;
    const std::string& reached = target->GetGameObject().Name();
    if (reached == targetName) {
        ScoreAndCheck();
        // Leaving here keeps the main target from scoring again when it is also listed as a
        // sub-target.
        return;
    }
    if (!hasMultipleTargets) return;
    for (const std::string& sub : subTargetNames)
        if (sub == reached) ScoreAndCheck();
}

}  // namespace TimeManagement
