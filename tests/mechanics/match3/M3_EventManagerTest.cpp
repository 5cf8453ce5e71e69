/*
 * Checks the order and routing of the duel's bus events. Lambdas subscribed by a test write into
 * its local variables, the test raises an event through the bus, and the record is compared with
 * what is expected. The fixture's bus is built anew for each test, so no subscription outlives its
 * locals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "mechanics/match3/M3_DuelFixture.h"

namespace Match3 {
namespace {

using EventBus = Match3Test::DuelFixture;

TEST_F(EventBus, ATurnEndIsToldFirstThenAsTheComputersOrThePlayers) {
    std::vector<std::string> order;
    bus->TurnEnded.Add([&] { order.push_back("TurnEnded"); });
    bus->AITurnEnded.Add([&] { order.push_back("AITurnEnded"); });
    bus->PlayerTurnEnded.Add([&] { order.push_back("PlayerTurnEnded"); });
    const struct {
        M3_Character* character;
        std::vector<std::string> expected;
    } cases[] = {
        {&opponent, {"TurnEnded", "AITurnEnded"}},
        {&player, {"TurnEnded", "PlayerTurnEnded"}},
    };
    for (const auto& c : cases) {
        // The subscriptions stay for both cases; without emptying the record the second case would
        // compare four entries with two.
        order.clear();
        bus->OnTurnEnded(*c.character);
        EXPECT_EQ(order, c.expected) << c.character->CharacterName();
    }
}

TEST_F(EventBus, TheTurnIsRoutedByTypeNotByName) {
    // A computer opponent that carries the player's name still ends a computer turn.
    M3_Character twin;
    twin.Init("hero_2", 50, 50, 0, 0, 0, 0, &player, nullptr, {}, M3_CharacterType::AI);
    int ai = 0, players = 0;
    bus->AITurnEnded.Add([&] { ++ai; });
    bus->PlayerTurnEnded.Add([&] { ++players; });
    bus->OnTurnEnded(twin);
    EXPECT_EQ(ai, 1);
    EXPECT_EQ(players, 0);
}

TEST_F(EventBus, ACountdownThatRunsOutDuringTheRaiseIsNotCalledAgain) {
    int left = 2, calls = 0, others = 0;
    engine::Subscription countdown;
    countdown = bus->AITurnEnded.Add([&] {
        ++calls;
        // The callback removes itself while its own event is being raised. With left at 2 this
        // happens on the second turn, so turns three and four must not reach it.
        if (--left == 0) bus->AITurnEnded.Remove(countdown);
    });
    // This subscriber stands behind the one that goes, and must not be skipped in the raise that
    // removes it.
    bus->AITurnEnded.Add([&] { ++others; });
    for (int turn = 0; turn < 4; ++turn) bus->OnTurnEnded(opponent);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(others, 4);
}

TEST_F(EventBus, EventsCarryTheirArgumentToSubscribersInOrder) {
    std::vector<std::string> seen;
    bus->MatchForCharacter.Add([&](M3_Character* c) { seen.push_back("first " + c->CharacterName()); });
    bus->MatchForCharacter.Add([&](M3_Character* c) { seen.push_back("second " + c->CharacterName()); });
    bool won = false;
    bus->Match3LevelFinish.Add([&](bool success) { won = success; });
    bus->OnMatchForCharacter(&opponent);
    bus->OnMatch3LevelFinish(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"first crow", "second crow"}));
    EXPECT_TRUE(won);
}

}  // namespace
}  // namespace Match3
