/*
 * Checks who moves next when a turn ends, and when a duel is over instead. Most tests drive one
 * piece by hand: they set the duellists' health, report a turn end, and read which character was
 * given the turn or named the winner from lists filled by recording handlers. Two more look at a
 * burn that kills at the start of a turn and at the signal that finishes the level. The last one
 * plays a real swap on a board, because there the end of the duel has to wait for falling tiles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_DuelBoardFixture.h"
#include "mechanics/match3/M3_DuelFixture.h"
#include "mechanics/match3/M3_TurnManager.h"
#include "mechanics/match3/M3_levelFinishManager.h"

namespace Match3Test {
namespace {

using Match3::M3_Character;
using Match3::M3_CharacterType;
using Match3::M3_TurnManager;

// Builds a turn manager over the fixture's two duellists and records what it announces. A test
// calls the manager's end-of-turn handler and then compares nextTurns and winners with what it
// expects.
class M3TurnEnds : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        // The turn lines are developer output.
        debugMode = Root::Reach<Root::Switches>().DebugMode();
        Root::Reach<Root::Switches>().DebugMode(true);
        turns = std::make_unique<M3_TurnManager>(&player, &opponent);
        turns->setCurrentCharacterEvent.Add([this](M3_Character* next) { nextTurns.push_back(next); });
        // A single callback is assigned here, while the turn change above is an event that takes
        // added handlers. The function passed along with the winner is ignored, so nothing follows
        // a win in these tests.
        turns->TriggerEndGame = [this](M3_Character* won, std::function<void()>) { winners.push_back(won); };
    }

    // Puts back the value read in SetUp, so that the forced debug output does not carry over to
    // later tests.
    void TearDown() override { Root::Reach<Root::Switches>().DebugMode(debugMode); }

    bool debugMode = false;
    std::unique_ptr<M3_TurnManager> turns;
    std::vector<M3_Character*> nextTurns, winners;
};

TEST_F(M3TurnEnds, EachTurnEndGivesTheOtherDuellistTheTurnOrEndsTheDuel) {
    M3_Character stranger;
    // A complete character of type PlayerOne that was never handed to the turn manager. Being a
    // valid duellist is not enough to end a turn here.
    stranger.Init("hero_2", 100, 100, 0, 0, 0, 0, &opponent, nullptr, {}, M3_CharacterType::PlayerOne);
    // A null next or winner means that no such call may happen. In each row at most one of the two
    // is set: the duel goes on, or it ends, or the caller is unknown.
    const struct {
        const char* name;
        M3_Character* ended;
        int playerHp, opponentHp;
        M3_Character* next;
        M3_Character* winner;
        std::string line;
    } cases[] = {
        {"player's turn", &player, 100, 100, &opponent, nullptr, "End turn: Player 1"},
        {"computer's turn", &opponent, 100, 100, &player, nullptr, "End turn: Player 2"},
        {"the computer is beaten", &player, 100, 0, nullptr, &player, "GameOver: Player 1 won"},
        {"the player is beaten", &opponent, 0, 100, nullptr, &opponent, "GameOver: Player 2 won"},
        // A burn at its own turn start took the last health: it loses, the other never moves.
        {"the player burnt out", &player, 0, 100, nullptr, &opponent, "GameOver: Player 2 won"},
        {"the computer burnt out", &opponent, 100, 0, nullptr, &player, "GameOver: Player 1 won"},
        {"someone else", &stranger, 100, 100, nullptr, nullptr, "No such character"},
    };
    for (const auto& c : cases) {
        // The lists belong to the fixture and would otherwise still hold the previous case's
        // calls.
        nextTurns.clear();
        winners.clear();
        // Both values are set each time, because earlier rows leave a duellist at 0.
        player.SetCurrentHp(c.playerHp);
        opponent.SetCurrentHp(c.opponentHp);
        // A new capture for every case, so the error count below covers this one turn end only.
        engine::LogCapture log;
        turns->CurrentCharacterEndTurnHandler(c.ended);
        EXPECT_EQ(nextTurns, (c.next ? std::vector<M3_Character*>{c.next} : std::vector<M3_Character*>{})) << c.name;
        EXPECT_EQ(winners, (c.winner ? std::vector<M3_Character*>{c.winner} : std::vector<M3_Character*>{})) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        // Only an unknown duellist is an error.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.ended == &stranger ? 1 : 0) << c.name;
    }
}

TEST_F(M3TurnEnds, TwoDuellistsOfOneNameAreReportedAndStillToldApart) {
    M3_Character hero, mirror;
    // Only the address of mirror is needed here, so it may be passed on before mirror itself is
    // initialised. The ids hero_1 and hero_2 both give the name hero in the report.
    hero.Init("hero_1", 100, 100, 0, 0, 0, 0, &mirror, nullptr, {}, M3_CharacterType::PlayerOne);
    mirror.Init("hero_2", 100, 100, 0, 0, 0, 0, &hero, nullptr, {}, M3_CharacterType::AI);
    // Must exist before the manager does, because the clash of names is reported while it is
    // constructed.
    engine::LogCapture log;
    M3_TurnManager same(&hero, &mirror);
    EXPECT_TRUE(log.Contains("Both duellists are named hero", engine::LogLevel::Error));
    std::vector<M3_Character*> next;
    same.setCurrentCharacterEvent.Add([&](M3_Character* c) { next.push_back(c); });
    same.CurrentCharacterEndTurnHandler(&mirror);
    same.CurrentCharacterEndTurnHandler(&hero);
    // The mirror's turn end passes the turn to hero and hero's passes it to the mirror, which a
    // comparison by name could not tell apart.
    EXPECT_EQ(next, (std::vector<M3_Character*>{&hero, &mirror}));
}

TEST_F(M3TurnEnds, ABurnThatTakesTheLastHealthEndsTheTurnBeforeAnyMove) {
    // Fire 100 burns ceil(100 / 25) = 4.
    for (M3_Character* burnt : {&player, &opponent}) {
        // Exactly as much as the burn takes, so health lands on 0 with nothing to spare.
        burnt->SetCurrentHp(4);
        burnt->FireValue = 100;
        int ended = 0, played = 0, started = 0;
        burnt->SetEndTurnCallback([&] { ++ended; });
        bus->TurnStart.Add([&] { ++started; });
        std::vector<Match3::CharacterMove> moves;
        // A move is ready to be played, so played staying at 0 shows that the burn is settled
        // before any move is made.
        moves.emplace_back([&] { ++played; }, Match3::M3_NodeTypeEnum::Skull, 3, std::pair<int, int>{0, 0});
        burnt->SetThisCharacterTurn(true, moves);
        EXPECT_EQ(burnt->CurrentHp(), 0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(played, 0);
        EXPECT_EQ(started, 0);
        // The handler refers to a counter local to this round, so it must be gone before the next
        // round starts.
        bus->TurnStart.RemoveAll();
    }
}

TEST_F(M3TurnEnds, OnlyThePlayersWinFinishesTheLevel) {
    auto* finish = world.CreateObject("finish")->AddComponent<Match3::M3_levelFinishManager>();
    std::vector<bool> finished;
    bus->Match3LevelFinish.Add([&](bool success) { finished.push_back(success); });
    finish->TriggerEndGame(&player, {});
    EXPECT_EQ(finished, std::vector<bool>{true});
    // The computer's win offers a retry instead (a popup, with no UI here).
    finish->TriggerEndGame(&opponent, {});
    // The list still holds just the player's win, so the second call raised no finish at all, not
    // even one reporting failure.
    EXPECT_EQ(finished, std::vector<bool>{true});
}

class M3DuelEnd : public DuelBoardFixture {};

TEST_F(M3DuelEnd, TheComputerBeatenMidTurnLosesOnlyOnceTheTurnHasSettled) {
    // Three skulls in the middle row take the last 15 health; the tiles still fall and refill.
    LaySkullSwap();
    StartDuel();
    opponent.SetCurrentHp(15);
    int endsWhileMoving = 0;
    // Looks at the board at the very moment a turn end is raised. Checking after the loop would
    // miss an end that came too early.
    bus->TurnEnded.Add([&] { endsWhileMoving += cascade->IsBoardMoving ? 1 : 0; });
    ASSERT_TRUE(PlaySkullSwap());
    ASSERT_TRUE(FramesUntil([&] { return !winners.empty(); }));
    // Runs on after the win, so that a second win or a turn wrongly given to the computer would
    // have time to show up in the checks below.
    Frames(30);
    EXPECT_EQ(opponent.CurrentHp(), 0);
    EXPECT_EQ(winners, std::vector<Match3::M3_Character*>{&player});
    EXPECT_FALSE(boardMovingAtEnd);
    EXPECT_EQ(endsWhileMoving, 0);
    EXPECT_EQ(playerTurnsEnded, 1);
    EXPECT_EQ(aiTurnsEnded, 0);
    EXPECT_FALSE(opponent.IsCurrentTurn);
}

}  // namespace
}  // namespace Match3Test
