#pragma once
#include "progress/IAchievementsHost.h"

namespace Root {

// The achievements' view of the app states, the level launcher, the unlock notice and the
// map menu; the app root hands it over when it starts. It keeps no state of its own.
class AchievementsHost : public IAchievementsHost {
public:
    bool ScoresDropped() const override;
    void ShowUnlockNotice(Achievement& achievement) override;
    void RefreshMapBadge() override;
};

}  // namespace Root
