#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_MainConfig.h"

namespace Match3Test {

// A duel's managers without a board: the bus, the configuration with its defaults and the
// balance manager that holds the timed modifiers, and a player against a computer opponent.
struct DuelFixture : ::testing::Test {
    engine::World world;
    Match3::M3_EventManager* bus = nullptr;
    Match3::M3_MainConfig* config = nullptr;
    Root::ROOT_BalanceManager* balance = nullptr;
    Match3::M3_Character player;
    Match3::M3_Character opponent;
    int stateAffected = 0;

    void SetUp() override {
        engine::GameObject* holder = world.CreateObject("Mechanic_M3");
        bus = holder->AddComponent<Match3::M3_EventManager>();
        holder->AddComponent<Match3::M3_ConfigManager>();
        config = holder->AddComponent<Match3::M3_MainConfig>();
        balance = holder->AddComponent<Root::ROOT_BalanceManager>();
        world.Step(1.0f / 60.0f);
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &opponent, nullptr, {}, Match3::M3_CharacterType::PlayerOne);
        opponent.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, nullptr, {}, Match3::M3_CharacterType::AI);
        bus->PlayerStateAffected.Add([this] { ++stateAffected; });
    }

    // Gives the character its turn with no candidate moves.
    void StartTurn(Match3::M3_Character& character) {
        std::vector<Match3::CharacterMove> moves;
        character.SetThisCharacterTurn(true, moves);
    }
};

}  // namespace Match3Test
