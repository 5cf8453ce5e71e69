#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace MergeTest {

// Whether a warning prompt since the last clear of the prompts holds the text: warnings reach
// the console only in debug mode, the prompt list always.
inline bool Warned(const std::string& text) {
    for (const std::string& w : Root::ROOT_DebugManager::warningLog())
        if (w.find(text) != std::string::npos) return true;
    return false;
}

// A sheet export of the given rows (row 0 the column names), as the game reads it.
inline std::string Export(const std::vector<std::vector<std::string>>& rows) {
    return nlohmann::json{{"values", rows}}.dump();
}

struct RoutineOwner : engine::Component {};

// Runs a loading routine to its end as a component of the scene would, stepping frames while
// the file reads finish.
inline void RunToEnd(engine::World& world, engine::Routine routine) {
    auto* owner = world.CreateObject("loader")->AddComponent<RoutineOwner>();
    engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
    for (int i = 0; i < 2000 && handle.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        world.Step(1.0f / 60.0f);
    }
    ASSERT_FALSE(handle.IsRunning());
}

}  // namespace MergeTest
