/*
 * Scores a point at payment when the customer's visited target types include the configured one.
 * The type is read from the sheet row with the name parser shared through MechanicAchievement.
 */
#include "mechanics/time_management/guidance/achievements/AchievementServeOrderTargetsOfType.h"

#include <algorithm>

#include "mechanics/time_management/model/TM_Customer.h"
#include "progress/AchievementsSheet.h"

namespace TimeManagement {

void AchievementServeOrderTargetsOfType::SubscribeToEvents() {
    ListenBus(&TM_EventManager::CustomerPaid, [this](TM_Customer* customer) { OnCustomerPaid(customer); });
}

bool AchievementServeOrderTargetsOfType::ApplySettings(const Root::AchievementRow& row, std::string& problem) {
    // An empty cell keeps the current type. An unknown name rejects the row and also leaves the
    // type as it was, since the parser writes only on a match.
    if (!row.orderTargetType.empty() && !TryParseOrderTargetType(row.orderTargetType, orderTargetType)) {
        problem = "unknown order target type \"" + row.orderTargetType + "\"";
        return false;
    }
    return true;
}

void AchievementServeOrderTargetsOfType::OnCustomerPaid(TM_Customer* customer) {
    if (!customer) return;
    const auto& visited = customer->visitedTargetsTypes;
    if (std::find(visited.begin(), visited.end(), orderTargetType) != visited.end()) Score(1, true);
}

}  // namespace TimeManagement
