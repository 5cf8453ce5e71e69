/*
 * Scores served items by object name, one point per match between a listed name and an item of the
 * service. The same names extend the achievement's type key.
 */
#include "mechanics/time_management/guidance/achievements/AchievementServeNItems.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Item.h"
#include "progress/AchievementsSheet.h"

namespace TimeManagement {

void AchievementServeNItems::SubscribeToEvents() {
    ListenBus(&TM_EventManager::OrderService, [this](TM_Operative* operative, TM_Order* order, const std::vector<Item*>& served) {
        OnOrderService(operative, order, served);
    });
}

std::string AchievementServeNItems::GetAchievementType() const {
    std::string key = MechanicAchievement::GetAchievementType();
    // List order shapes the key: Tea, Cake appends "_Tea_Cake", while Cake, Tea appends
    // "_Cake_Tea".
    for (const std::string& name : itemNames) key += "_" + name;
    return key;
}

bool AchievementServeNItems::ApplySettings(const Root::AchievementRow& row, std::string& problem) {
    // Without names nothing could ever count.
    if (row.items.empty()) {
        problem = "no items to count";
        return false;
    }
    itemNames = row.items;
    return true;
}

void AchievementServeNItems::OnOrderService(TM_Operative*, TM_Order*, const std::vector<Item*>& servedItems) {
    // Names and items are compared pair by pair: Tea listed twice with two Tea items served gives
    // 2 x 2 = 4 points. Null items are skipped.
    for (const std::string& name : itemNames)
        for (const Item* item : servedItems)
            if (item && item->gameObject()->Name() == name) Score(1, true);
}

}  // namespace TimeManagement
