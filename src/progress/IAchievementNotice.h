#pragma once
#include <string>

#include "core/Reach.h"

namespace Root {

class Achievement;

// The one unlock notice (screens' AchievementsMessagePopup, above progress). Every unlock
// that shows a message, of any achievement kind, goes through it, so notices never overlap:
// they queue and show one after the other.
class IAchievementNotice {
public:
    // Title keys of the notice's row: ordinary achievements and story achievements.
    static inline const std::string UNLOCKED_TITLE_KEY = "ui_achivement_unlocked";
    static inline const std::string STORY_TITLE_KEY = "storyPoster_update";

    virtual ~IAchievementNotice() = default;

    // Puts the achievement at the end of the queue; the row's title line becomes the
    // translation of titleKey; showOnTop opens over gameplay ("InGameplayState"), otherwise
    // as a plain notice ("InState"). Then the notice opens, unless one is showing already:
    // the queued one follows when that one has closed.
    virtual void Announce(Achievement& achievement, const std::string& titleKey, bool showOnTop) = 0;
};

// The notice of the loaded scenes, kept until it is destroyed; null when there is none (an
// unlock then shows no message).
template <>
struct Lookup<IAchievementNotice> : FoundInScenes<IAchievementNotice> {};

}  // namespace Root
