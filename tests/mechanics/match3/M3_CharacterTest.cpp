/*
 * Checks the rules of a single duel character: health, the fire and ice meters, mana, currency,
 * and the start and end of its turn. Most tests drive the fixture's player and opponent directly
 * and read their fields back, while stateAffected and handlers on the bus count the events raised.
 * Two tests build more around them: one a pair of characters with spells, the other a gameplay
 * core whose callbacks end the turns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanics/match3/M3_DuelFixture.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3 {
namespace {

using DuelCharacter = Match3Test::DuelFixture;

TEST_F(DuelCharacter, InitKeepsTheNameBeforeTheLevelAndClampsTheHealth) {
    // Health outside the range from 0 to the maximum of 100 is pulled to the nearer end: 150
    // becomes 100 and -5 becomes 0.
    const struct {
        int current, expected;
    } cases[] = {{150, 100}, {-5, 0}, {40, 40}};
    for (const auto& c : cases) {
        M3_Character character;
        character.Init("N_2", 100, c.current, 1, 2, 3, 4, &opponent, nullptr, {}, M3_CharacterType::PlayerOne);
        EXPECT_EQ(character.CurrentHp(), c.expected) << c.current;
        EXPECT_EQ(character.CharacterName(), "N");
        EXPECT_EQ(character.MaxHp(), 100);
        EXPECT_EQ(character.StarMaxMana, 4);
    }
}

TEST_F(DuelCharacter, DamageReceivedModifiersAreTruncated) {
    balance->AddTemporaryModifier("*0.5", "DamageReceived", "hero");
    // The halved damage loses its fraction: 5 gives 2.5 and costs 2, and 1 gives 0.5 and costs
    // nothing.
    const struct {
        int damage, lost;
    } cases[] = {{5, 2}, {30, 15}, {1, 0}};
    for (const auto& c : cases) {
        // Each case starts from full health, so the loss can be read as the distance from 100.
        player.SetCurrentHp(100);
        player.TakeDamage(c.damage);
        EXPECT_EQ(100 - player.CurrentHp(), c.lost) << c.damage;
    }
    // Aimed at the player's name only.
    opponent.TakeDamage(5);
    EXPECT_EQ(opponent.CurrentHp(), 95);
}

TEST_F(DuelCharacter, HealthStaysWithinZeroAndItsMaximum) {
    player.TakeDamage(250);
    EXPECT_EQ(player.CurrentHp(), 0);
    player.Heal(500);
    EXPECT_EQ(player.CurrentHp(), 100);
}

TEST_F(DuelCharacter, AHotFireMeterBurnsAtTheTurnStart) {
    // A meter at 20 is still harmless; burning starts above it, with 21 already costing one point.
    const struct {
        float fire;
        int burn;
    } cases[] = {{20, 0}, {21, 1}, {50, 2}, {100, 4}};
    for (const auto& c : cases) {
        player.SetCurrentHp(100);
        player.FireValue = c.fire;
        StartTurn(player);
        EXPECT_EQ(100 - player.CurrentHp(), c.burn) << c.fire;
    }
}

TEST_F(DuelCharacter, FeedingOneMeterEmptiesTheOther) {
    player.TakeIceDamage(40);
    EXPECT_EQ(player.IceValue, 40);
    player.TakeFireDamage(30);
    EXPECT_EQ(player.FireValue, 30);
    EXPECT_EQ(player.IceValue, 0);
    // Feeding a meter also costs health: 100 - 40 - 30 leaves 30. Emptying the other meter gives
    // none of it back.
    EXPECT_EQ(player.CurrentHp(), 30);
    player.TakeIceDamage(200);
    EXPECT_EQ(player.IceValue, player.IceMaxValue);
    EXPECT_EQ(player.FireValue, 0);
}

TEST_F(DuelCharacter, AFullIceMeterLosesTheTurn) {
    int endTurns = 0, turnStarts = 0;
    // Replaces the end-turn callback with a counter, so a lost turn shows as one call here and no
    // TurnStart on the bus.
    player.SetEndTurnCallback([&] { ++endTurns; });
    bus->TurnStart.Add([&] { ++turnStarts; });
    player.IceValue = player.IceMaxValue;
    StartTurn(player);
    EXPECT_EQ(endTurns, 1);
    EXPECT_EQ(turnStarts, 0);
    // The meter is emptied along with the lost turn; left full, it would cost the character the
    // next turn as well.
    EXPECT_EQ(player.IceValue, 0);
    // The next turn is played.
    StartTurn(player);
    EXPECT_EQ(endTurns, 1);
    EXPECT_EQ(turnStarts, 1);
}

TEST_F(DuelCharacter, AMeterNotFedSinceCoolsAtTheTurnsEnd) {
    player.TakeFireDamage(30);
    // The first check after a feeding spares the meter. The second finds it not fed since and
    // keeps 0.33 of it, so 30 becomes 9.9.
    player.CheckPlayerStatus();
    EXPECT_FLOAT_EQ(player.FireValue, 30);
    player.CheckPlayerStatus();
    EXPECT_FLOAT_EQ(player.FireValue, 30 * 0.33f);
}

TEST_F(DuelCharacter, ManaIsCappedAndPassesTheManaGainModifiers) {
    player.IncreaseManaValue(M3_ManaType::manaSun, 5);
    EXPECT_EQ(player.SunMana, 5);
    balance->AddTemporaryModifier("*2", "ManaGain", "hero");
    player.IncreaseManaValue(M3_ManaType::manaSun, 5);
    // The modifier doubles the second gain: 5 + 5 * 2 = 15.
    EXPECT_EQ(player.SunMana, 15);
    player.IncreaseManaValue(M3_ManaType::manaSun, 100);
    EXPECT_EQ(player.SunMana, player.SunMaxMana);
    // An unknown pool fills chaos.
    player.IncreaseManaValue(static_cast<M3_ManaType>(7), 3);
    // The doubling is still in force and applies to the fallback pool too: 3 * 2 = 6.
    EXPECT_EQ(player.ChaosMana, 6);
    player.DecreaseManaValue(M3_ManaType::manaSun, 100);
    EXPECT_EQ(player.SunMana, 0);
    EXPECT_EQ(player.GetManaCountByType(M3_ManaType::manaChaos), 6);
}

TEST_F(DuelCharacter, TheComputersCurrencyTakesHalfFromThePlayerAndNothingGoesBelowZero) {
    player.IncreaseCoinNumber(5);
    player.IncreaseDiamondNumber(1);
    // The steps build on each other, starting from the player's 5 coins and 1 diamond. Half is
    // rounded down: 4 coins take 2 and leave 3, then 10 would take 5 but stop at zero; 3 diamonds
    // take 1.
    const struct {
        int coins, diamonds, playerCoins, playerDiamonds;
    } steps[] = {
        {1, 1, 5, 1},  // one of each takes nothing
        {4, 3, 3, 0},
        {10, 3, 0, 0},
    };
    for (const auto& s : steps) {
        const int events = stateAffected;
        opponent.IncreaseCoinNumber(s.coins);
        opponent.IncreaseDiamondNumber(s.diamonds);
        EXPECT_EQ(player.CoinNumber, s.playerCoins);
        EXPECT_EQ(player.DiamondNumber, s.playerDiamonds);
        EXPECT_EQ(opponent.CoinNumber, 0);
        EXPECT_EQ(opponent.DiamondNumber, 0);
        // Each of the two calls tells once, even in the first step, where nothing is taken.
        EXPECT_EQ(stateAffected - events, 2);
    }
}

TEST_F(DuelCharacter, DamagingTheOpponentTakesTheTurn) {
    player.DamageOpponent(10);
    // Out of its turn the player's attack does nothing, so the later 90 comes from the second call
    // alone.
    EXPECT_EQ(opponent.CurrentHp(), 100);
    player.IsCurrentTurn = true;
    player.DamageOpponent(10);
    EXPECT_EQ(opponent.CurrentHp(), 90);
}

TEST_F(DuelCharacter, OnlyThePlayersAffordableSpellsJoinTheMoves) {
    auto spell = [](M3_SpellTypeEnum type, int sun) {
        auto made = std::make_shared<M3_Spell>();
        made->Init(type, "id", "name", nullptr, {0, sun, 0, 0});
        return made;
    };
    M3_Character hero, crow;
    // The two characters point at each other, so both must exist before either Init; crow is
    // passed here by address before it has been initialised.
    hero.Init("hero_1", 100, 100, 30, 30, 30, 30, &crow, nullptr,
              {spell(M3_SpellTypeEnum::HEAL, 5), spell(M3_SpellTypeEnum::DAMAGE, 20)}, M3_CharacterType::PlayerOne);
    crow.Init("crow_1", 100, 100, 30, 30, 30, 30, &hero, nullptr, {spell(M3_SpellTypeEnum::HEAL, 0)}, M3_CharacterType::AI);
    hero.SunMana = 10;
    std::vector<CharacterMove> moves;
    hero.SetThisCharacterTurn(true, moves);
    // With 10 sun the HEAL at 5 is affordable and the DAMAGE at 20 is not. The size is asserted
    // because the next lines index into the list.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].SpellType, M3_SpellTypeEnum::HEAL);
    EXPECT_FALSE(moves[0].PieceToMove.has_value());
    EXPECT_EQ(hero.SpellOfType(M3_SpellTypeEnum::DAMAGE)->Caster(), &hero);
    std::vector<CharacterMove> computerMoves;
    crow.SetThisCharacterTurn(true, computerMoves);
    // The computer's spell costs nothing and is still left out, so it is the character type that
    // keeps it from the list, not the price.
    EXPECT_TRUE(computerMoves.empty());
}

TEST_F(DuelCharacter, HealthManaAndCurrencyChangesAreTold) {
    const int before = stateAffected;
    player.TakeDamage(1);
    player.Heal(1);
    player.IncreaseManaValue(M3_ManaType::manaMoon, 1);
    player.DecreaseManaValue(M3_ManaType::manaMoon, 1);
    player.IncreaseCoinNumber(1);
    player.SetCurrentHp(3);
    player.ChangeFireValue(3);
    // Seven calls but five events: the count fits one for each of the first five, with
    // SetCurrentHp and ChangeFireValue setting their values silently.
    EXPECT_EQ(stateAffected - before, 5);
}

TEST_F(DuelCharacter, EndingATurnThroughTheCoreCoolsTheMoverAndTellsWhoseTurnEnded) {
    engine::GameObject* arena = world.CreateObject("Arena");
    auto* core = arena->AddComponent<M3_GameplayCore>();
    core->SetPlayers(&player, &opponent);
    std::vector<std::string> told;
    bus->AITurnEnded.Add([&] { told.push_back("AITurnEnded"); });
    bus->PlayerTurnEnded.Add([&] { told.push_back("PlayerTurnEnded"); });
    opponent.FireValue = 30;
    core->SetCurrentCharacter(&opponent);
    // EndTurnCallback returns the callback and the second pair of parentheses runs it. Which event
    // follows depends on the current character, so that is set before each call.
    opponent.EndTurnCallback()();
    // The meter was set directly rather than fed, so a single end of turn already cools it.
    EXPECT_FLOAT_EQ(opponent.FireValue, 30 * 0.33f);
    core->SetCurrentCharacter(&player);
    player.EndTurnCallback()();
    EXPECT_EQ(told, (std::vector<std::string>{"AITurnEnded", "PlayerTurnEnded"}));
}

}  // namespace
}  // namespace Match3
