#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace tmtest {

// A level written as level designers write it, loaded beside what the world holds, with the
// game's component types known.
inline engine::Scene* LoadLevelText(engine::World& world, const std::string& text) {
    Root::RegisterCoreComponents();
    return engine::SceneFiles::Of(world).LoadSceneFromJson("level", nlohmann::json::parse(text), "level.json",
                                                           engine::LoadSceneMode::Additive);
}

// The T on the scene's top-level object of that name; null when either is missing.
template <class T>
T* RootComponent(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.FindRoot(name);
    return object ? object->GetComponent<T>() : nullptr;
}

struct ObjectiveNameKey {
    const char* type;
    const char* key;
};

// Each kind on an object named after it, in one level: each answers its name key.
inline void ExpectNameKeys(engine::World& world, const std::vector<ObjectiveNameKey>& kinds) {
    std::string objects;
    for (const ObjectiveNameKey& kind : kinds) {
        const std::string type = kind.type;
        if (!objects.empty()) objects += ",";
        objects += R"({"name": ")" + type + R"(", "components": [{"type": ")" + type + R"("}]})";
    }
    engine::Scene* scene = LoadLevelText(world, R"({"objects": [)" + objects + "]}");
    ASSERT_NE(scene, nullptr);
    for (const ObjectiveNameKey& kind : kinds) {
        auto* objective = RootComponent<Root::ROOT_Objective>(*scene, kind.type);
        ASSERT_NE(objective, nullptr) << kind.type;
        EXPECT_EQ(objective->GetObjectivesName(), kind.key) << kind.type;
    }
}

}  // namespace tmtest
