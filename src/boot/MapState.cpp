#include "boot/MapState.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/ROOT_LevelLauncher.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/MapBackground.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_MapMenu.h"
#include "ui/InputManager.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

MapBackground* MapState::FindBackground() const {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return nullptr;
    for (MenuBackground* background : ui->Backgrounds())
        if (auto* map = dynamic_cast<MapBackground*>(background)) return map;
    return nullptr;
}

engine::Routine MapState::Init() {
    // The map shares its scene with the main menu: from the moment the map is the state, the
    // main menu is no longer the shown menu, or the back key would find it already current.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideMenus();
    co_await engine::WaitSeconds{0.5f};
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->ForcedSave(false);
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (main) co_await main->EnterMainScene();
    // A freshly loaded background registers itself when it starts, the frame after it loads.
    for (int frame = 0; frame < 3 && !FindBackground(); ++frame) co_await engine::NextFrame{};
    if (!FindBackground()) ROOT_DebugManager::LogError("MapBackground not found! Remember to add it to main scene!");
    // Entering the main scene has raised ContentLoaded("").
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMapLoaded();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // Both menus are in the main scene, which the base scene cannot name; a freshly loaded main
    // scene brings its main menu shown, so it has to be known to be hidden.
    if (ui && !ui->mapMenu) ui->mapMenu.Reset(GetWorld().FindObjectOfType<ROOT_MapMenu>(true));
    if (ui && !ui->mainMenu)
        if (engine::GameObject* root = GetWorld().FindByName("MainMenuRoot", true)) ui->mainMenu.Reset(root->GetComponent<Menu>());
    if (ui) ui->ShowMapMenu();
    MapBackground* background = FindBackground();
    if (ui && background) ui->PrepareBackground(background, main && main->CameFromGameplay());
    // The fade-out that ended the level's script must not keep the map covered.
    if (ui) {
        ui->UnlockCurtain();
        ui->FadeIn(FADE_IN_TIME);
    }
    co_await engine::WaitSeconds{0.5f};
    ui = Reach<ROOT_UIManager>();
    if (ui && (background = FindBackground())) ui->ShowBackground(background);
    const ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    if (ui && launcher && launcher->IsCutsceneStandalone) ui->OpenAfterIsCutsceneStandalone();
}

void MapState::Clear() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) {
        ui->HideCurrencyCanvas();
        ui->FadeOut(0.1f, 1);
    }
    // No player keeps a map button selected into the next screen.
    if (InputManager* input = Reach<InputManager>()) input->DeselectSelectedObjects();
}

void MapState::OnResume() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    // The background a screen pushed above the map hid comes back.
    if (ui) ui->RestorePrevBackground(false);
    if (ui) ui->ShowMapMenu();
    if (ROOT_MapManager* map = Reach<ROOT_MapManager>()) map->ShowNavbar();
    if (ui) ui->FadeIn(0.5f);
}

void MapState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    if (!machine || !machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) || escape <= 0) return;
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->LoadMainMenu();
}

}  // namespace Root
