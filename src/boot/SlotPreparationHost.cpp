/*
 * Carries out slot-preparation requests by passing each one to the manager or config that does the
 * work. Every target is looked up through Reach at call time and nothing is kept here, so a target
 * that is not present turns its request into a no-op.
 */
#include "boot/SlotPreparationHost.h"

#include "core/Reach.h"
#include "progress/AchievementsConfig.h"
#include "progress/StoryAchievementsConfig.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void SlotPreparationHost::LoadAchievements() {
    // Each only once initialised at start-up; the story ones after the others.
    if (AchievementsConfig* achievements = Reach<AchievementsConfig>(); achievements && achievements->Initialized())
        achievements->LoadAchievements();
    if (StoryAchievementsConfig* story = Reach<StoryAchievementsConfig>(); story && story->Initialized())
        story->LoadAchievements();
}

void SlotPreparationHost::ResetTutorials() {
    if (ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>()) tutorials->ResetTutorials();
}

void SlotPreparationHost::HideButtonBlocker() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The manager is tested before its field is read, so either one missing means there is nothing
    // to hide.
    if (ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr) blocker->Hide();
}

}  // namespace Root
