/*
 * Runs the collectibles screen as a state of the app. Init clears the map's UI, loads the scene,
 * announces it, shows the menu and music and fades in; Clear saves and undoes the loading. While
 * another state covers it, OnPause and OnResume hide and show the scene through its scene manager.
 * OnTransition watches for the back key and asks the main manager to pop the state.
 */
#include "boot/CollectiblesState.h"

#include "content/ROOT_ThemeManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/ThemeConfig.h"
#include "core/ROOT_EventManager.h"
#include "core/StateManager.h"
#include "content/ROOT_ScenesManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_CollectiblesSceneManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Searched for on each call and not kept, since the object lives in a scene that this state loads
// and unloads.
ROOT_CollectiblesSceneManager* SceneManager() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<ROOT_CollectiblesSceneManager>(true) : nullptr;
}

}  // namespace

engine::Routine CollectiblesState::Init() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        // The map's navigation bar would stay over the screen.
        if (Popup* navbar = ui->navbarPopup.Get(); navbar && navbar->IsOpen()) navbar->Close(true);
        ui->HideMenus();
    }
    // The wait has to end before the events and the scene manager check below, which count on a
    // loaded scene. The managers are looked up again afterwards, so no pointer is carried across
    // the wait.
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) co_await scenes->LoadSceneWithoutBar(COLLECTIBLES_SCENE_NAME);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
        hub->OnContentLoaded(launcher ? launcher->ContentID() : std::string());
        hub->OnCollectiblesLoaded();
    }
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        ui->ShowCollectiblesMenu();
        // The map's background comes back when the screen is left (MapState::OnResume).
        ui->HideBackgrounds();
    }
    // The screen's own music.
    if (ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>())
        if (const ThemeConfig* config = themes->themeConfig.Get()) themes->SetTheme(config->CollectibleTheme(), -1);
    // Only logged: the screen still fades in, and pausing or resuming then skips the scene part.
    if (!SceneManager()) ROOT_DebugManager::LogError("The collectibles scene has no ROOT_CollectiblesSceneManager.");
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeIn(0.5f);
    // Waits the same 0.5 that FadeIn was given, so the two values should change together.
    co_await engine::WaitRealSeconds{0.5f};
}

void CollectiblesState::Clear() {
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ForcedSave(false);
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) scenes->UnloadTemporaryScene(COLLECTIBLES_SCENE_NAME);
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideMenus();
}

void CollectiblesState::OnPause() {
    if (ROOT_CollectiblesSceneManager* scene = SceneManager()) scene->Hide();
}

void CollectiblesState::OnResume() {
    if (ROOT_CollectiblesSceneManager* scene = SceneManager()) scene->Show();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->ShowCollectiblesMenu();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeIn(0.5f);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnCollectiblesLoaded();
}

void CollectiblesState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    // escape stays 0 when the key is absent, so both a missing entry and a value of 0 or less
    // leave the state alone; a value of 1 goes on to the pop.
    if (!machine || !machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) || escape <= 0) return;
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->PopWithFadeOut();
}

}  // namespace Root
