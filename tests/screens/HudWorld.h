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
#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "screens/ROOT_HUD.h"
#include "screens/ScreenComponents.h"
#include "support/FakeGameplayScore.h"
#include "support/GameplayWorld.h"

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

// A world with the event hub and no mechanic connected; Connect makes the template's model
// current with the fake level manager. Steps run at 60 frames a second.
class HudWorld : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        // Pools copy their templates through the registry, as scenes are read.
        Root::RegisterHudComponents();
        GameplayWorld::SetUp();
    }
    void Connect() { GameplayWorld::Connect(levelManager); }
    // Steps until that much game time has passed.
    void Seconds(float seconds, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, engine::Vec2 size = {100, 40}) {
        engine::GameObject* o = world->CreateObject(name, parent, true);
        o->GetRectTransform()->SetSizeDelta(size);
        return o;
    }

    testsupport::ScoreLevelManager levelManager;
};

}  // namespace hudtest
