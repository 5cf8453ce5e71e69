/*
 * Answers the achievements' questions about the running app by looking up its managers on each
 * call; a manager that is absent changes the answer instead of failing.
 */
#include "boot/AchievementsHost.h"

#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "core/Reach.h"
#include "progress/IAchievementNotice.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

// True only for a standalone cutscene outside the main menu. Without a main manager the menu
// cannot be ruled in, so a standalone cutscene still drops the scores.
bool AchievementsHost::ScoresDropped() const {
    const ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher || !launcher->IsCutsceneStandalone) return false;
    const ROOT_MainManager* main = Reach<ROOT_MainManager>();
    return !(main && main->IsDuringMainMenu());
}

void AchievementsHost::ShowUnlockNotice(Achievement& achievement) {
    // Without the notice in the scenes an unlock shows no message; the hub still hears it.
    if (IAchievementNotice* notice = Reach<IAchievementNotice>())
        notice->Announce(achievement, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
}

void AchievementsHost::RefreshMapBadge() {
    const ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (!main || !main->IsDuringMap()) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The cast gives null when the slot is empty or holds another kind of menu, and the badge is
    // then left alone.
    if (auto* map = ui ? dynamic_cast<ROOT_MapMenu*>(ui->mapMenu.Get()) : nullptr) map->HandleAchievementNotification();
}

}  // namespace Root
