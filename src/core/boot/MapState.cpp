#include "core/boot/MapState.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/StateManager.h"
#include "core/boot/Managers.h"
#include "core/boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine MapState::Init() {
    // The map shares its scene with the main menu: from the moment the map is the state, the
    // main menu is no longer the shown menu, or the back key would find it already current.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->HideMenus();
    co_await engine::WaitSeconds{0.5f};
    if (ROOT_MainManager* main = Managers::MainManager()) co_await main->EnterMainScene();
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnMapLoaded();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(FADE_IN_TIME);
    co_await engine::WaitSeconds{0.5f};
}

void MapState::Clear() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(0.1f, 1);
}

void MapState::OnResume() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(0.5f);
}

void MapState::OnTransition() {
    StateManager* machine = stateManager.Get();
    float escape = 0;
    if (!machine || !machine->TransitionInformation()->TryGetInformation("escapeClicked", escape) || escape <= 0) return;
    if (ROOT_MainManager* main = Managers::MainManager()) main->LoadMainMenu();
}

}  // namespace Root
