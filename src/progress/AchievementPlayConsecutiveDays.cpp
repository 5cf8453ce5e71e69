/*
 * Scores one for each NewDay event; the reset comes first, so the day of a late return is itself
 * still scored.
 */
#include "progress/AchievementPlayConsecutiveDays.h"


namespace Root {

void AchievementPlayConsecutiveDays::SubscribeToEvents() {
    Listen(&ROOT_EventManager::NewDay, [this](bool beenAwayMoreThanResetCap) { OnNewDay(beenAwayMoreThanResetCap); });
}

void AchievementPlayConsecutiveDays::OnNewDay(bool beenAwayMoreThanResetCap) {
    if (beenAwayMoreThanResetCap) ResetCount(false);
    Score(1, true);
}

}  // namespace Root
