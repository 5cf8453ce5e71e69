#include "core/boot/MapState.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/StateManager.h"
#include "core/boot/AppScenes.h"
#include "core/boot/Managers.h"
#include "core/boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

engine::Routine MapState::Init() {
    co_await engine::WaitSeconds{0.5f};
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->ForcedSave(false);
    engine::World& world = GetWorld();
    const bool loaded = AppScenes::IsSceneInLoadedList(world, AppScenes::MainSceneName);
    if (ROOT_MainManager* main = Managers::MainManager()) co_await main->ClearBeforeLoad(!loaded);
    engine::SettingsStore::Of(world).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    if (!loaded) co_await AppScenes::LoadSceneWithoutBar(world, AppScenes::MainSceneName);
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) {
        hub->OnContentLoaded("");
        hub->OnMapLoaded();
    }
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
