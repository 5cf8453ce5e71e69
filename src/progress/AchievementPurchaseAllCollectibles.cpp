/*
 * Scores one when a CollectiblePurchased event reports its collection as complete, provided the
 * location set by the sheet row accepts that collection.
 */
#include "progress/AchievementPurchaseAllCollectibles.h"

#include "content/SheetReader.h"
#include "core/StringExtension.h"
#include "progress/AchievementsSheet.h"

namespace Root {

void AchievementPurchaseAllCollectibles::SubscribeToEvents() {
    Listen(&ROOT_EventManager::CollectiblePurchased,
           [this](Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName) {
               OnCollectiblePurchased(collectible, allCollectiblesPurchased, locationName);
           });
}

bool AchievementPurchaseAllCollectibles::ApplySettings(const AchievementRow& row, std::string&) {
    _locationName = row.location;
    return true;
}

void AchievementPurchaseAllCollectibles::OnCollectiblePurchased(Collectible*, bool allCollectiblesPurchased,
                                                                const std::string& locationName) {
    if (!allCollectiblesPurchased) return;
    // A blank location accepts every collection. Otherwise both names are lowered before the
    // comparison, so "Harbor" in the sheet matches "harbor" in the event.
    if (StringExtension::IsBlank(_locationName) ||
        StringExtension::ToLowerInvariant(_locationName) == StringExtension::ToLowerInvariant(locationName))
        Score(1, true);
}

}  // namespace Root
