/*
 * Chooses the first sub-state of a level: the intro if wanted and valid, else the gameplay, else
 * clear when no outro is usable, else the outro.
 */
#include "boot/LevelInitState.h"

#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"

namespace Root {

engine::Routine LevelInitState::Init() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    launcher->StateTransitionClear();
    launcher->EnableScoreAnimation(false);
    if (!launcher->SkipIntro && launcher->IntroSheetValid()) {
        launcher->LoadIntroState();
    } else if (launcher->CanPlayGameplay()) {
        launcher->DoIntroSkip();
        launcher->LoadGameplayState();
    } else if (!launcher->IsOutroUsable()) {
        launcher->LoadClearState();
    } else {
        const bool broken = launcher->BrokenSheetHoldsLevel();
        if (broken) launcher->ReportBrokenGameplaySheet();
        // The argument is true just for content that is neither a standalone cutscene nor held by
        // a broken sheet.
        launcher->SkipToOutro(!launcher->IsCutsceneStandalone && !broken);
        launcher->LoadOutroState();
    }
}

}  // namespace Root
