#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"

namespace testsupport {

// The template mechanic's model, which tests fill with only what they build.
inline Mechanics::MechanicsModel& TemplateModel() {
    return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
}

// Makes the template mechanic current with this level manager (not owned) as its only part.
inline void ConnectTemplateMechanic(Mechanics::ILevelManager& levelManager) {
    TemplateModel().LevelManager.Set(&levelManager, nullptr);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
}

// No mechanic is current and the template's model is empty again.
inline void DisconnectTemplateMechanic() {
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    TemplateModel() = {};
}

// A world with the event hub and the template mechanic's model emptied of scene parts, so
// each test registers only what it builds. Steps run at 60 frames a second.
class GameplayWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        world = std::make_unique<engine::World>();
        Root::Reach<Root::Switches>().DebugMode(true);
        hub = world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        // The template mechanic is in this world's pool from the start, as after start-up.
        TemplateModel();
    }
    void TearDown() override { world.reset(); }
    static Mechanics::MechanicsModel& Model() { return TemplateModel(); }
    // The template mechanic is current with this level manager.
    void Connect(Mechanics::ILevelManager& levelManager) {
        ConnectTemplateMechanic(levelManager);
        ASSERT_TRUE(Mechanics::MechanicsConnector::IsMechanicConnected());
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world->Step(dt);
    }
    // A scene of the shipped data with its templates and the game's component types, then one
    // frame: the load logs no error (and no warning either when warningsToo).
    void LoadShippedScene(const std::string& name, bool warningsToo) {
        Root::RegisterCoreComponents();
        engine::LogCapture capture;
        engine::SceneFiles::Of(*world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        ASSERT_NE(engine::SceneFiles::Of(*world).LoadScene(name), nullptr);
        Frames(1);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        if (warningsToo) {
            EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
        }
    }

    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
};

}  // namespace testsupport
