/*
 * Shows one story achievement as locked or unlocked, then marks a complete one as seen after a
 * delay. Start sets the look once; the routine it launches looks everything up again after the
 * wait and writes to the profile.
 */
#include "screens/StoryAchievementDisplay.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/StoryAchievement.h"
#include "progress/StoryAchievementsConfig.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

void StoryAchievementDisplay::Start() {
    if (engine::Text* text = labelText.Get()) text->text = ROOT_LangManager::Translate(achievementTitle);
    // Locked is set before the lookup, so a missing config or unknown title leaves a locked poster
    // with its label hidden.
    SetShown(lockedIcon.Get(), true);
    SetShown(unlockedIcon.Get(), false);
    const StoryAchievementsConfig* config = Reach<StoryAchievementsConfig>();
    StoryAchievement* achievement = config ? config->FindByTitle(achievementTitle) : nullptr;
    if (!achievement) {
        if (engine::GameObject* plate = label.Get()) plate->SetActive(false);
        return;
    }
    const bool complete = achievement->Complete();
    SetShown(lockedIcon.Get(), !complete);
    SetShown(unlockedIcon.Get(), complete);
    if (engine::GameObject* plate = label.Get()) plate->SetActive(complete);
    StartRoutine(SetAchievementAsSeen(achievement));
}

engine::Routine StoryAchievementDisplay::SetAchievementAsSeen(StoryAchievement* storyAchievement) {
    // Held weakly because the achievement may be gone by the time the wait ends.
    const engine::Weak<StoryAchievement> kept(storyAchievement);
    co_await engine::WaitRealSeconds{kSeenAfterSeconds};
    const StoryAchievement* achievement = kept.Get();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Completion is tested here, not before starting the routine, so one completed during the wait
    // still counts.
    if (!achievement || !profile || !achievement->Complete()) co_return;
    if (profile->GetSeenAchievements(true).Contains(achievement->Type())) co_return;
    profile->OnAchievementSeen(achievement->Type());
}

}  // namespace Root
