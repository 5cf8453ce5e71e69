#pragma once
#include "progress/IAchievementsHost.h"

namespace Root {

// The achievements' view of the app states, the level launcher, the unlock notice and the
// map menu; the app root hands it over when it starts.
class AchievementsHost : public IAchievementsHost {
public:
    bool ScoresDropped() const override { return false; }  // TODO(ach)
    void ShowUnlockNotice(Achievement& achievement) override { (void)achievement; }  // TODO(ach)
    void RefreshMapBadge() override {}  // TODO(ach)
    bool LevelWon(const std::string& levelId, bool firstComplete) const override { (void)levelId; return firstComplete; }  // TODO(ach)
};

}  // namespace Root
