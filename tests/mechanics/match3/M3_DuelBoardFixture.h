#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3BoardFixture.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_TurnManager.h"

namespace Match3Test {

// A whole duel on a board: the board and its matching, the duel's managers, the gameplay core
// and a player against a computer opponent, both of 100 health. The bus's turn events are
// counted; the duel's end is noted instead of finishing a level.
class DuelBoardFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::Random::Of(engine::World::Current()).Seed(7);
        engine::GameObject* holder = world->CreateObject("Mechanic_M3");
        bus = holder->AddComponent<Match3::M3_EventManager>();
        holder->AddComponent<Match3::M3_ConfigManager>();
        config = holder->AddComponent<Match3::M3_MainConfig>();
        holder->AddComponent<Root::ROOT_BalanceManager>();
        core = world->CreateObject("Gameplay")->AddComponent<Match3::M3_GameplayCore>();
        Frames(1);
        bus->TurnStart.Add([this] { ++turnStarts; });
        bus->PlayerTurnEnded.Add([this] { ++playerTurnsEnded; });
        bus->AITurnEnded.Add([this] { ++aiTurnsEnded; });
        core->TriggerEndGame = [this](Match3::M3_Character* won, std::function<void()>) {
            winners.push_back(won);
            boardMovingAtEnd = cascade->IsBoardMoving;
        };
    }

    // The duellists meet on the laid board; the computer opponent's difficulty as given.
    void Meet(float difficulty = 100) {
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &opponent, core, {}, Match3::M3_CharacterType::PlayerOne);
        opponent.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, core, {}, Match3::M3_CharacterType::AI);
        core->SetGameDifficulty(difficulty);
        core->SetPlayers(&player, &opponent);
        core->Init(Root::MinigameParameters{});
    }

    // Until the player holds the first turn (a board without moves is shuffled first).
    void StartDuel(float difficulty = 100) {
        Meet(difficulty);
        core->OnStart();
        ASSERT_TRUE(FramesUntil([this] { return player.IsCurrentTurn; }, 600));
    }

    // A 4x4 board without a match where moving the skull at (1, 2) up into (1, 1) lines up
    // three skulls in the middle row; refills draw only coins and diamonds.
    void LaySkullSwap() {
        DrawOnly({M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Diamond});
        Lay({{"Fire", "Ice", "Fire", "Coin"},
             {"Skull", "Diamond", "Skull", "Ice"},
             {"Ice", "Skull", "Coin", "Fire"},
             {"Fire", "Coin", "Ice", "Diamond"}});
    }
    // Plays that swap as the turn's search offers it; false when it does not.
    bool PlaySkullSwap() {
        for (const Match3::CharacterMove& m : core->FindAllPossibleMoves())
            if (m.MatchedNodesType == M3_NodeTypeEnum::Skull && m.PieceToMove == std::pair<int, int>{1, 2}) {
                m.Invoke();
                return true;
            }
        return false;
    }

    // Steps until the condition holds, or gives up.
    template <class F>
    bool FramesUntil(F done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    Match3::M3_EventManager* bus = nullptr;
    Match3::M3_MainConfig* config = nullptr;
    Match3::M3_GameplayCore* core = nullptr;
    Match3::M3_Character player, opponent;
    std::vector<Match3::M3_Character*> winners;
    bool boardMovingAtEnd = false;
    int turnStarts = 0, playerTurnsEnded = 0, aiTurnsEnded = 0;
};

// Whether a line of three or a 2x2 square runs through the cell: the rule, written out plainly.
inline bool MatchesAt(const Match3::M3_BoardManager& board, M3_Point c) {
    const M3_NodeTypeEnum t = board.GetValueAtPoint(c);
    if (static_cast<int>(t) <= 0) return false;
    auto is = [&](int x, int y) { return board.GetValueAtPoint({x, y}) == t; };
    int run = 1;
    for (int x = c.x - 1; is(x, c.y); --x) ++run;
    for (int x = c.x + 1; is(x, c.y); ++x) ++run;
    if (run >= 3) return true;
    run = 1;
    for (int y = c.y - 1; is(c.x, y); --y) ++run;
    for (int y = c.y + 1; is(c.x, y); ++y) ++run;
    if (run >= 3) return true;
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            if (is(c.x + dx, c.y) && is(c.x, c.y + dy) && is(c.x + dx, c.y + dy)) return true;
    return false;
}

}  // namespace Match3Test
