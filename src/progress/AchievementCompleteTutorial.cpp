/*
 * Scores one point each time a tutorial finishes without being skipped; a skipped one adds
 * nothing.
 */
#include "progress/AchievementCompleteTutorial.h"


namespace Root {

void AchievementCompleteTutorial::SubscribeToEvents() {
    Listen(&ROOT_EventManager::TutorialFinished, [this](bool skipped) { OnTutorialComplete(skipped); });
}

void AchievementCompleteTutorial::OnTutorialComplete(bool skipped) {
    if (!skipped) Score(1, true);
}

}  // namespace Root
