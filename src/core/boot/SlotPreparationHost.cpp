/*
 * Forwards slot preparation requests to the tutorial manager and the UI's button blocker, doing
 * nothing when the one needed is absent.
 */
#include "core/boot/SlotPreparationHost.h"

#include "core/boot/Managers.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void SlotPreparationHost::LoadAchievements() {}  // TODO(saves): the achievements configs after the merge

void SlotPreparationHost::ResetTutorials() {
    if (ROOT_TutorialManager* tutorials = Managers::TutorialManager()) tutorials->ResetTutorials();
}

void SlotPreparationHost::HideButtonBlocker() {
    ROOT_UIManager* ui = Managers::UIManager();
    // Either the UI manager or its blocker may be null here.
    if (ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr) blocker->Hide();
}

}  // namespace Root
