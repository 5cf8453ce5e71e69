#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "mechanics/framework/IGameplayScore.h"
#include "mechanics/framework/IIngameMenu.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "screens/ROOT_HUD.h"
#include "screens/ScreenComponents.h"
#include "support/FakeLevelManager.h"

namespace hudtest {

// A mechanic's own in-game menu that writes down what it is asked.
class FakeMechanicMenu : public engine::Component, public Mechanics::IIngameMenu {
public:
    bool initialized = true;
    engine::Weak<Root::ROOT_HUD> hud;
    std::vector<std::string> calls;
    Root::ROOT_ObjectivesUI* objectives() const override { return nullptr; }
    void SetObjectives(Root::ROOT_ObjectivesUI*) override {}
    Root::ROOT_HUD* currentHUD() const override { return hud.Get(); }
    void SetCurrentHUD(Root::ROOT_HUD* h) override { hud.Reset(h); }
    void DisableIngameBriefing(std::function<void()>) override {}
    void Toggle(bool on) override { GetGameObject().SetActive(on); }
    void SetMenusUIOffsets(const Root::AspectRatioSettings*) override { calls.push_back("offsets"); }
    void SetMenusCutscenesOffsets(const Root::AspectRatioSettings*) override { calls.push_back("cutscene offsets"); }
    void ShowHudVerticalLeft() override { calls.push_back("vertical"); }
    void ShowHudHorizontalBottom() override { calls.push_back("horizontal"); }
    void SetVisibleHUD() override { calls.push_back("visible"); }
    void StartLevelCutscene(bool, bool, bool) override { calls.push_back("cutscene"); }
    void ResizeHUDs(int, int) override { calls.push_back("resize"); }
    void SetObjectivesUIOffset(engine::Vec2) override {}
    void SetObjectivesCutsceneUIOffset(engine::Vec2) override {}
    void StartMysteryLocation(bool) override { calls.push_back("mystery"); }
    void OnMinigameFinish() override { calls.push_back("minigame finished"); }
    void StartGameplay(bool) override { calls.push_back("gameplay"); }
    void SetVisibleObjective(bool visible) override { calls.push_back(visible ? "objective on" : "objective off"); }
    bool Initialized() const override { return initialized; }
};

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
