/*
 * Starts the intro with level input switched off and reports it to the hub, or moves straight on
 * to the gameplay sub-state. When the state is told to move on, it picks the next playable part,
 * and its cleanup reports the cutscene's end and drops the timeline.
 */
#include "boot/LevelIntroState.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "ui/InputManager.h"
#include "boot/ROOT_LevelLauncher.h"

namespace Root {

engine::Routine LevelIntroState::Init() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) co_return;
    launcher->StateTransitionClear();
    ROOT_LevelLauncher::ResetMainGameplay();
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (launcher->SkipIntro || !launcher->IntroSheetValid()) {
        if (hub) hub->OnLevelStateSkipped(false, true);
        launcher->LoadGameplayState();
        co_return;
    }
    if (InputManager* input = Reach<InputManager>()) input->controlAllowed = false;
    launcher->PlayIntro();
    if (hub) {
        hub->OnCutsceneStarted(launcher->ContentID());
        // Has to follow PlayIntro, so that the current timeline reported is the intro's.
        hub->OnTimelineStarted(launcher->CurrentTimeline());
    }
}

void LevelIntroState::OnTransition() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    // Gameplay has priority; the outro follows directly if there is none to play and an outro is
    // usable.
    if (launcher->CanPlayGameplay()) launcher->LoadGameplayState();
    else if (!launcher->IsOutroUsable()) launcher->LoadClearState();
    else launcher->LoadOutroState();
}

void LevelIntroState::Clear() {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (!launcher) return;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCutsceneFinished(launcher->ContentID());
    launcher->SetCurrentTimeline(nullptr);
}

}  // namespace Root
