/*
 * Loads and unloads scenes by name for the app states, with EnterMainScene as the ordered sequence
 * that saves, clears, loads and then announces.
 */
#include "core/boot/AppScenes.h"

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/boot/Managers.h"
#include "core/boot/ROOT_MainManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneFiles.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

bool AppScenes::IsSceneInLoadedList(const engine::World& world, const std::string& name) {
    return world.GetSceneByName(name) != nullptr;
}

// The name is taken by value because the coroutine may resume after the caller's string is gone.
engine::Routine AppScenes::LoadSceneWithoutBar(engine::World& world, std::string name) {
    if (IsSceneInLoadedList(world, name)) co_return;
    auto op = engine::SceneFiles::Of(world).LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    co_await op;
}

engine::Routine AppScenes::EnterMainScene(engine::World& world) {
    if (ROOT_PlayerProfile* profile = ROOT_PlayerProfile::Current()) profile->ForcedSave(false);
    // Taken once, before the clear, so that the same answer decides how much is cleared and
    // whether a load follows.
    const bool loaded = IsSceneInLoadedList(world, MainSceneName);
    if (ROOT_MainManager* main = Managers::MainManager()) co_await main->ClearBeforeLoad(!loaded);
    engine::SettingsStore::Of(world).SetString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    if (!loaded) co_await LoadSceneWithoutBar(world, MainSceneName);
    // Raised last, after the awaited clear and load, so listeners do not hear it midway.
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnContentLoaded("");
}

void AppScenes::StartUnload(engine::World& world, const std::string& name) {
    if (engine::Scene* scene = world.GetSceneByName(name)) engine::SceneFiles::Of(world).UnloadSceneAsync(scene);
}

}  // namespace Root
