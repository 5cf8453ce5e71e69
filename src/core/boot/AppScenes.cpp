#include "core/boot/AppScenes.h"

#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace Root {

bool AppScenes::IsSceneInLoadedList(const engine::World& world, const std::string& name) {
    return world.GetSceneByName(name) != nullptr;
}

engine::Routine AppScenes::LoadSceneWithoutBar(engine::World& world, std::string name) {
    if (IsSceneInLoadedList(world, name)) co_return;
    auto op = engine::SceneFiles::Of(world).LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    co_await op;
}

void AppScenes::StartUnload(engine::World& world, const std::string& name) {
    if (engine::Scene* scene = world.GetSceneByName(name)) engine::SceneFiles::Of(world).UnloadSceneAsync(scene);
}

}  // namespace Root
