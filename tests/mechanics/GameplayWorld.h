#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/framework/MechanicsConnector.h"

namespace mechanics_test {

// A world with the event hub and the template mechanic's model emptied of scene parts, so
// each test registers only what it builds. Steps run at 60 frames a second.
class GameplayWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        Root::CONSTANTS::IF_DEBUG_MODE(true);
        world = std::make_unique<engine::World>();
        hub = world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        ResetModel();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        world.reset();
        ResetModel();
    }
    static void ResetModel() {
        *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE) = {};
    }
    static Mechanics::MechanicsModel& Model() {
        return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world->Step(dt);
    }

    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
};

}  // namespace mechanics_test
