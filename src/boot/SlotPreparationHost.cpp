#include "boot/SlotPreparationHost.h"

#include "boot/Managers.h"
#include "progress/AchievementsConfig.h"
#include "progress/StoryAchievementsConfig.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void SlotPreparationHost::LoadAchievements() {
    // Each only once initialised at start-up; the story ones after the others.
    if (AchievementsConfig* achievements = AchievementsConfig::Current(); achievements && achievements->Initialized())
        achievements->LoadAchievements();
    if (StoryAchievementsConfig* story = StoryAchievementsConfig::Current(); story && story->Initialized())
        story->LoadAchievements();
}

void SlotPreparationHost::ResetTutorials() {
    if (ROOT_TutorialManager* tutorials = Managers::TutorialManager()) tutorials->ResetTutorials();
}

void SlotPreparationHost::HideButtonBlocker() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr) blocker->Hide();
}

}  // namespace Root
