#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Reach.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/match3/M3_LevelFixture.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_SpellFixture.h"
#include "mechanics/match3/M3_SpellsSheet.h"

namespace Match3 {
namespace {

using M3CountDowns = Match3Test::SpellFixture;
using M3LevelCountDowns = Match3Test::M3LevelFixture;

TEST_F(M3CountDowns, ACountdownCountsOneSidesTurnEndsAndActsOnceWhenItRunsOut) {
    const struct {
        bool tickAfterAITurn;
        int turns;
        bool withAction;
        std::vector<std::string> ends;  // "AI" or "P", in order
        std::vector<int> ranAfter;      // how often the action has run after each end
    } cases[] = {
        {true, 3, true, {"P", "AI", "P", "AI", "AI", "AI"}, {0, 0, 0, 0, 1, 1}},
        {false, 2, true, {"AI", "P", "AI", "P", "P"}, {0, 0, 0, 1, 1}},
        {true, 1, true, {"AI", "AI"}, {1, 1}},
        {true, 0, true, {"AI", "AI"}, {0, 0}},     // no turns: never counts
        {false, 2, false, {"P", "P", "P"}, {0, 0, 0}},  // no action: never counts
    };
    for (const auto& c : cases) {
        countDowns->ResetTurnCountDownList();
        int ran = 0;
        std::function<void()> action;
        if (c.withAction) action = [&ran] { ++ran; };
        countDowns->AddTurnTimer(c.tickAfterAITurn, c.turns, action);
        ASSERT_EQ(countDowns->TurnCountDowns().size(), 1u);
        std::vector<int> seen;
        for (const std::string& end : c.ends) {
            bus->OnTurnEnded(end == "AI" ? opponent : player);
            seen.push_back(ran);
        }
        EXPECT_EQ(seen, c.ranAfter) << c.turns << " " << c.tickAfterAITurn;
        // Spent or idle, it listens no longer; the list keeps it until it is reset.
        EXPECT_FALSE(countDowns->TurnCountDowns()[0]->IsSubscribed());
    }
}

TEST_F(M3CountDowns, ResettingDropsEveryCountdownWithoutRunningIt) {
    int ran = 0;
    countDowns->AddTurnTimer(true, 2, [&] { ++ran; });
    countDowns->AddTurnTimer(false, 1, [&] { ++ran; });
    countDowns->ResetTurnCountDownList();
    EXPECT_TRUE(countDowns->TurnCountDowns().empty());
    EXPECT_FALSE(bus->AITurnEnded.HasHandlers());
    EXPECT_FALSE(bus->PlayerTurnEnded.HasHandlers());
    for (int i = 0; i < 3; ++i) {
        bus->OnTurnEnded(opponent);
        bus->OnTurnEnded(player);
    }
    EXPECT_EQ(ran, 0);
}

TEST_F(M3CountDowns, AnActionThatClearsTheListWhileItRunsIsSafe) {
    int ran = 0;
    countDowns->AddTurnTimer(true, 1, [&] {
        ++ran;
        countDowns->ResetTurnCountDownList();
        countDowns->AddTurnTimer(true, 1, [&] { ran += 10; });
    });
    countDowns->AddTurnTimer(true, 1, [&] { ran += 100; });
    bus->OnTurnEnded(opponent);
    // The second was dropped before its turn came; the new one counts from the next end.
    EXPECT_EQ(ran, 1);
    bus->OnTurnEnded(opponent);
    EXPECT_EQ(ran, 11);
}

// A duel's DEFENSE still running and a tile pick still waiting when the level is prepared
// again (a replay): nothing of them reaches the new duel.
TEST_F(M3LevelCountDowns, ALevelPreparedAgainLeavesNoTimedEffectCounting) {
    if (!Root::Reach<Root::ROOT_BalanceManager>())
        world->CreateObject("Balance")->AddComponent<Root::ROOT_BalanceManager>();
    document->Set(std::make_unique<M3_SpellsSheet>(
        MergeTest::Export({{"#id", "#name", "#description", "#cost"}, {"DEFENSE", "Shield", "", "5*manaChaos"}}),
        "M3_Config/Spells"));
    spells->Init();
    SetCharacters({{"hero", "1", "100", "30", "30", "30", "30", "DEFENSE", "", "", ""},
                   {"crow", "1", "40", "20", "20", "20", "20", "", "", "", ""}});
    content_test::ScratchData data(*world, "m3_countdown_replay");
    LoadLevel(data);
    PlayToGameplay();
    M3_Character* hero = levelManager->PlayerOne();
    ASSERT_NE(hero, nullptr);
    hero->ChaosMana = 10;
    hero->IsCurrentTurn = true;
    hero->SpellOfType(M3_SpellTypeEnum::DEFENSE)->CastSpell();
    ASSERT_EQ(hero->ChaosMana, 5);
    ASSERT_TRUE(bus->AITurnEnded.HasHandlers());
    core->SwitchIntoNodeSelectionMode([](M3_NodeTypeEnum) { FAIL() << "a pick of the last duel ran"; });

    levelManager->PrepareGameplay();
    EXPECT_FALSE(core->InSelectionMode);
    core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_TRUE(countDowns->TurnCountDowns().empty());
    EXPECT_FALSE(bus->AITurnEnded.HasHandlers());
    EXPECT_FALSE(bus->PlayerTurnEnded.HasHandlers());
}

}  // namespace
}  // namespace Match3
