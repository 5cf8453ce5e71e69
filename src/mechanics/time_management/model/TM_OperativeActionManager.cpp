/*
 * Keeps, for each level, a list of target names without duplicates inside that level's record, and
 * applies the heart effect of an action target to a customer. The record is looked up through the
 * level state at each call, so no copy is held here that could go stale.
 */
#include "mechanics/time_management/model/TM_OperativeActionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

std::vector<std::string> TM_OperativeActionManager::GetVisitedOperativeTargetNames(const std::string& levelName) {
    // The list is returned by value, so a caller that changes it does not change the record.
    const TM_LevelData* record = LevelState(GetWorld()).LevelRecord(levelName);
    return record ? record->visitedOperativeTargets : std::vector<std::string>{};
}

void TM_OperativeActionManager::VisitOperativeTarget(const std::string& otName, const std::string& levelName) {
    TM_LevelData* record = LevelState(GetWorld()).LevelRecord(levelName);
    if (!record || otName.empty()) return;
    auto& visited = record->visitedOperativeTargets;
    if (std::find(visited.begin(), visited.end(), otName) == visited.end()) visited.push_back(otName);
}

void TM_OperativeActionManager::ActivateOperativeTargetAction(ActionOperativeTarget* target) {
    if (!target || target->OperativeAction() != OperativeAction::AddHeart) return;
    const TM_OrderTarget* orderTarget = target->GetComponent<TM_OrderTarget>();
    // The order target is a component of the action target's own object, and its customer is read
    // only while it is occupied.
    TM_Customer* customer = orderTarget && orderTarget->IsOccupied() ? orderTarget->customer.Get() : nullptr;
    if (!customer) return;
    if (customer->CurrentHeartIsFull()) customer->AddHeart();
    else customer->RefillCurrentHeart();
}

}  // namespace TimeManagement
