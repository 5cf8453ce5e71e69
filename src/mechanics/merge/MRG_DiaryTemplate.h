#pragma once
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace Merge {

// A copy of one of the diary's template objects under parent, shown, and its component T;
// null after a report when there is no template or it lacks T.
template <class T>
T* CopyDiaryTemplate(engine::World& world, const engine::Weak<engine::GameObject>& prefab, engine::GameObject* parent,
                     const std::string& what) {
    const engine::GameObject* original = prefab.Get();
    if (!original) {
        Root::ROOT_DebugManager::LogError("The diary has no " + what + " template");
        return nullptr;
    }
    engine::GameObject* object = engine::SceneLoader::Clone(world, *original, parent);
    if (!object) return nullptr;
    object->SetActive(true);
    T* component = object->GetComponent<T>();
    if (!component) {
        Root::ROOT_DebugManager::LogError("The diary's " + what + " template has no " + what + " component");
        world.Destroy(object);
    }
    return component;
}

}  // namespace Merge
