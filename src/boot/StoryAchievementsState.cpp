/*
 * Loads the story-achievements scene, announces it, hands its menu to the UI manager and fades in;
 * leaving unloads the scene again. A transition acts only as a back request, read from the state
 * machine's transition notes.
 */
#include "boot/StoryAchievementsState.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "content/ROOT_ScenesManager.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "screens/StoryAchievementsMenu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine StoryAchievementsState::Init() {
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) co_await scenes->LoadSceneWithoutBar(STORY_ACHIEVEMENTS_SCENE_NAME);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnStoryAchievementsLoaded();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The menu comes with the screen's scene, which the base scene cannot name: each load
    // brings a new one.
    if (ui) {
        ui->storyAchievementsMenu.Reset(GetWorld().FindObjectOfType<StoryAchievementsMenu>(true));
        ui->ShowStoryAchievementsMenu();
        ui->FadeIn(0.5f);
    }
    // Waits as long as the fade-in above, in real seconds, so Init ends about when the fade does.
    co_await engine::WaitRealSeconds{0.5f};
}

void StoryAchievementsState::Clear() {
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) scenes->UnloadTemporaryScene(STORY_ACHIEVEMENTS_SCENE_NAME);
}

void StoryAchievementsState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    // A transition without the note, or with a value of zero or less, leaves the screen open.
    if (!machine || !machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) || escape <= 0) return;
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->PopWithFadeOut();
}

}  // namespace Root
