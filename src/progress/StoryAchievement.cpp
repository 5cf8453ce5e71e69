/*
 * Hands a story achievement's unlock to the event hub and its popup to the notice service. Both
 * are looked up at the moment of use, and a call does nothing when its receiver cannot be reached.
 */
#include "progress/StoryAchievement.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "progress/IAchievementNotice.h"

namespace Root {

std::string StoryAchievement::MessageTitle() const { return IAchievementNotice::STORY_TITLE_KEY; }

void StoryAchievement::SendUnlockEvent() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnStoryAchievementUnlocked(title);
}

void StoryAchievement::ShowMessagePopup() {
    if (IAchievementNotice* notice = Reach<IAchievementNotice>()) notice->Announce(*this, IAchievementNotice::STORY_TITLE_KEY, false);
}

std::string StoryAchievement::GetAchievementType() const { return CLASS_NAME + title; }

}  // namespace Root
