/*
 * Scores a point for a picked item whose object name passes a filter. ApplySettings replaces that
 * filter with the sheet row's list, even an empty one, and accepts any row.
 */
#include "mechanics/time_management/guidance/achievements/AchievementPickUpNItems.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Item.h"
#include "progress/AchievementsSheet.h"

namespace TimeManagement {

void AchievementPickUpNItems::SubscribeToEvents() {
    ListenBus(&TM_EventManager::ItemPicked, [this](TM_Operative* operative, Item* item) { OnItemPicked(operative, item); });
}

bool AchievementPickUpNItems::ApplySettings(const Root::AchievementRow& row, std::string&) {
    itemNames = row.items;
    return true;
}

void AchievementPickUpNItems::OnItemPicked(TM_Operative*, Item* item) {
    if (!item) return;
    const std::string& name = item->gameObject()->Name();
    // Names match in full: with "Cup" listed, "Cup2" scores nothing. A name listed twice still
    // gives one point per pick-up.
    if (itemNames.empty() || std::find(itemNames.begin(), itemNames.end(), name) != itemNames.end()) Score(1, true);
}

}  // namespace TimeManagement
