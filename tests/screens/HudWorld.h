#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "mechanics/framework/IGameplayScore.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "screens/ScreenComponents.h"
#include "support/FakeLevelManager.h"

namespace hudtest {

// The main gameplay's score as the test sets it.
class FakeScore : public Mechanics::IGameplayScore {
public:
    int score = 0, stars = 0;
    int thresholds[3] = {100, 200, 300};
    Root::Difficulty difficulty = Root::Difficulty::Medium;
    int GameplayScore() const override { return score; }
    int GameplayStarsReached() const override { return stars; }
    int GameplayStarThreshold(int index) const override { return index >= 0 && index < 3 ? thresholds[index] : 0; }
    Root::Difficulty GameplayDifficulty() const override { return difficulty; }
};

// A level manager whose main gameplay is the fake score, or none.
class ScoreLevelManager : public testsupport::FakeLevelManager {
public:
    FakeScore gameplay;
    bool hasGameplay = true;
    Mechanics::IGameplayScore* MainGameplayScore() const override {
        return hasGameplay ? const_cast<FakeScore*>(&gameplay) : nullptr;
    }
};

// A world with the event hub and no mechanic connected; Connect makes the template's model
// current with the fake level manager. Steps run at 60 frames a second.
class HudWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Pools copy their templates through the registry, as scenes are read.
        Root::RegisterHudComponents();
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
    static Mechanics::MechanicsModel& Model() {
        return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    }
    static void ResetModel() { Model() = {}; }
    void Connect() {
        Model().LevelManager.Set(&levelManager, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        ASSERT_TRUE(Mechanics::MechanicsConnector::IsMechanicConnected());
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world->Step(dt);
    }
    // Steps until that much game time has passed.
    void Seconds(float seconds, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, engine::Vec2 size = {100, 40}) {
        engine::GameObject* o = world->CreateObject(name, parent, true);
        o->GetRectTransform()->SetSizeDelta(size);
        return o;
    }

    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
    ScoreLevelManager levelManager;
};

}  // namespace hudtest
