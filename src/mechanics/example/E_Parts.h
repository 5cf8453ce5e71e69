#pragma once
// The template's parts that add nothing, or next to nothing, to their bases.
#include <memory>
#include <string>
#include <vector>

#include "framework/BaseBalanceConfig.h"
#include "framework/BaseBalanceManager.h"
#include "framework/BaseLocationConnector.h"
#include "framework/BaseConfigManager.h"
#include "framework/BasePlayerController.h"
#include "framework/BasePlayerProfile.h"
#include "framework/BaseUIManager.h"
#include "framework/MechanicValues.h"
#include "framework/NotImplementedError.h"

namespace Example {

class E_ConfigManager : public Mechanics::BaseConfigManager {};
class E_BalanceConfig : public Mechanics::BaseBalanceConfig {};
class E_BalanceManager : public Mechanics::BaseBalanceManager {};
class E_LocationConnector : public Mechanics::BaseLocationConnector {};

class E_MechanicValues : public Mechanics::MechanicValues {
public:
    float testValue1 = 1.2f;
    std::vector<Field> Fields() override { return {{"testValue1", &testValue1}}; }
};

class E_UIManager : public Mechanics::BaseUIManager {
public:
    // The core asks at every pause: the template lets the game pause.
    bool CanPauseGame() const override { return true; }
};

class E_PlayerController : public Mechanics::BasePlayerController {
public:
    // The template has no world to pick in: a pad or the arrow keys walk the HUD's buttons as
    // they walk a menu, and the UI's submit presses the one selected.
    void InterpretInput(float deltaTime, bool escapePressed, Root::ActionButtonEventType eventType, Root::InputPlayer* player,
                        engine::Vec3 pointerPosition) override;
    void OnTutorialClickForced(engine::GameObject*, Root::InputPlayer*) override {
        throw Mechanics::NotImplementedError("E_PlayerController.OnTutorialClickForced");
    }
    void OnAutoplayTargetFound(engine::GameObject*, Root::InputPlayer*) override {
        throw Mechanics::NotImplementedError("E_PlayerController.OnAutoplayTargetFound");
    }
};

// Fills every saved star of the level with the played difficulty and hands out one
// "SummaryStar" per star; a star won for the first time pays the level's premium reward.
class E_PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;
};

// Registers the template's component types and its classes' factories with the registry.
void RegisterExampleMechanic();

}  // namespace Example
