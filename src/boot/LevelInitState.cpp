#include "boot/LevelInitState.h"

#include "boot/Managers.h"
#include "boot/ROOT_LevelLauncher.h"

namespace Root {

engine::Routine LevelInitState::Init() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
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
        launcher->SkipToOutro(!launcher->IsCutsceneStandalone);
        launcher->LoadOutroState();
    }
}

}  // namespace Root
