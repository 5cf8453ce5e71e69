#pragma once
#include "core/Services.h"
namespace Root {

class Achievement;

// What achievements ask of the folders above progress: whether scores are dropped now, the
// unlock notice and the map's badge. boot's AchievementsHost implements it; without a
// host nothing is dropped and no notice or badge shows.
class IAchievementsHost {
public:
    virtual ~IAchievementsHost() = default;

    // A cutscene plays on its own and the main menu is not the top application state.
    virtual bool ScoresDropped() const = 0;
    // Puts the achievement at the end of the unlock notice queue and asks it to show.
    virtual void ShowUnlockNotice(Achievement& achievement) = 0;
    // When the map is the top application state, its menu refreshes the achievements badge.
    virtual void RefreshMapBadge() = 0;
};

}  // namespace Root
