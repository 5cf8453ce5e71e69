/*
 * Scores successful orders, either all of them or those whose customer visited a target of the
 * configured type. ApplySettings reads both choices from the sheet row; an empty cell leaves the
 * field's present value in place.
 */
#include "mechanics/time_management/guidance/achievements/AchievementServeItemsToOrderTarget.h"

#include <algorithm>

#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "progress/AchievementsSheet.h"

namespace TimeManagement {

void AchievementServeItemsToOrderTarget::SubscribeToEvents() {
    ListenBus(&TM_EventManager::OrderComplete, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
}

bool AchievementServeItemsToOrderTarget::ApplySettings(const Root::AchievementRow& row, std::string& problem) {
    if (!row.allOrderTargets.empty()) {
        // Only the exact lowercase words pass, so "True" rejects the row with a problem text.
        if (row.allOrderTargets != "true" && row.allOrderTargets != "false") {
            problem = "allOrderTargets \"" + row.allOrderTargets + "\" is neither true nor false";
            return false;
        }
        countAllOrderTargets = row.allOrderTargets == "true";
    }
    if (!row.orderTargetType.empty() && !TryParseOrderTargetType(row.orderTargetType, orderTargetType)) {
        problem = "unknown order target type \"" + row.orderTargetType + "\"";
        return false;
    }
    return true;
}

void AchievementServeItemsToOrderTarget::OnOrderComplete(TM_Order* order, bool success) {
    if (!success) return;
    // Decided before the customer is looked up, so in this mode an order without a customer still
    // counts.
    if (countAllOrderTargets) {
        Score(1, true);
        return;
    }
    const TM_Customer* customer = order ? order->customer.Get() : nullptr;
    if (!customer) return;
    const auto& visited = customer->visitedTargetsTypes;
    // One point per order, however many visited entries have the type.
    if (std::find(visited.begin(), visited.end(), orderTargetType) != visited.end()) Score(1, true);
}

}  // namespace TimeManagement
