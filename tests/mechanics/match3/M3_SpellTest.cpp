/*
 * Tests match-3 spells from their sheet rows to their effects in a duel. The first tests cover
 * M3_SpellsFactory, which turns an id into a type and an action, and M3_SpellsManager, which makes
 * spells from a sheet and parses their costs. The rest use SpellFixture to cast spells and check
 * health, ice and mana on both sides. A rule that runs through them is that mana is taken only
 * when the spell acts: a refused, cancelled or failing cast leaves the pools as they were. Timed
 * spells also depend on the turn countdowns, which advance as the computer's turns end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "mechanics/match3/M3_SpellFixture.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_SpellsSheet.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace Match3 {
namespace {

using M3Spells = Match3Test::SpellFixture;
using Costs = M3_Spell::ManaCosts;
using Match3Test::MakeSpell;

TEST(M3SpellsFactory, AnIdNamesItsTypeIgnoringCaseAndNineTypesAct) {
    const struct {
        std::string id;
        M3_SpellTypeEnum type;
        bool acts, logged;
    } cases[] = {
        {"HEAL", M3_SpellTypeEnum::HEAL, true, false},
        {"heal", M3_SpellTypeEnum::HEAL, true, false},
        {"Damage", M3_SpellTypeEnum::DAMAGE, true, false},
        {"DESTROY_TOKENS", M3_SpellTypeEnum::DESTROY_TOKENS, true, false},
        {"FREEZE", M3_SpellTypeEnum::FREEZE, true, false},
        {"DESTROY_MANA", M3_SpellTypeEnum::DESTROY_MANA, true, false},
        {"INCREASE_MANA", M3_SpellTypeEnum::INCREASE_MANA, true, false},
        {"REPLACE_HP", M3_SpellTypeEnum::REPLACE_HP, true, false},
        {"DEFENSE", M3_SpellTypeEnum::DEFENSE, true, false},
        {"SWAP_TOKENS_ON_CHAOS", M3_SpellTypeEnum::SWAP_TOKENS_ON_CHAOS, true, false},
        {"SWAP_TOKENS", M3_SpellTypeEnum::SWAP_TOKENS, false, false},
        {"SWAP_TOKENS_ON_MOON", M3_SpellTypeEnum::SWAP_TOKENS_ON_MOON, false, false},
        {"MIRROR", M3_SpellTypeEnum::MIRROR, false, false},
        {"lightning", M3_SpellTypeEnum::NONE, false, true},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // Starts as a real type, so that the "lightning" case shows the factory overwriting it
        // with NONE instead of leaving it alone.
        M3_SpellTypeEnum type = M3_SpellTypeEnum::HEAL;
        EXPECT_EQ(M3_SpellsFactory::CreateSpellAction(c.id, type) != nullptr, c.acts) << c.id;
        EXPECT_EQ(type, c.type) << c.id;
        // A known type without an action, such as MIRROR, is not reported. Only an id that names
        // no type is.
        EXPECT_EQ(log.Contains("Error on parsing enum spell type: Spell type not found! Type:" + c.id), c.logged) << c.id;
    }
}

TEST(M3SpellsManager, ASheetRowMakesASpellWithItsNameCostAndAction) {
    engine::World world;
    engine::GameObject* holder = world.CreateObject("Mechanic_M3");
    auto* spells = holder->AddComponent<M3_SpellsManager>();
    M3_SpellsSheet sheet(MergeTest::Export({{"#id", "#name", "#description", "#cost"},
                                            {"DAMAGE", "Fireball", "", "10*manaChaos\n5*manaMoon"},
                                            {"heal", "Mend", "", ""},
                                            {"MIRROR", "Mirror", "", "3*manaStar"}}),
                         "M3_Config/Spells");
    // The sheet has to be translated before spells can be asked for by id.
    spells->TranslateSpellsSheetDataToObjects(sheet);
    const struct {
        std::string id, name;
        M3_SpellTypeEnum type;
        Costs cost;
        bool acts;
    } cases[] = {
        {"DAMAGE", "Fireball", M3_SpellTypeEnum::DAMAGE, {10, 0, 5, 0}, true},
        {"heal", "Mend", M3_SpellTypeEnum::HEAL, {0, 0, 0, 0}, true},
        {"MIRROR", "Mirror", M3_SpellTypeEnum::MIRROR, {0, 0, 0, 3}, false},
    };
    for (const auto& c : cases) {
        std::shared_ptr<M3_Spell> spell = spells->GetSpellByID(c.id);
        ASSERT_NE(spell, nullptr) << c.id;
        EXPECT_EQ(spell->ID(), c.id);
        EXPECT_EQ(spell->NameOfSpell(), c.name);
        EXPECT_EQ(spell->SpellType(), c.type);
        // The costs are put into the fixed pool order: "10*manaChaos" and "5*manaMoon" become {10,
        // 0, 5, 0}, and an empty cell becomes four zeros.
        EXPECT_EQ(spell->ManaCost(), c.cost) << c.id;
        EXPECT_EQ(spell->HasAction(), c.acts) << c.id;
    }
    // Ids are matched exactly; each request makes a spell of its own.
    EXPECT_EQ(spells->GetSpellByID("HEAL"), nullptr);
    EXPECT_NE(spells->GetSpellByID("DAMAGE"), spells->GetSpellByID("DAMAGE"));
}

TEST(M3SpellsManager, CostEntriesKeepTheirPoolNamesAndSkipWhatCannotBeRead) {
    engine::LogCapture log;
    // "5" has no pool name after a star, so it is reported and skipped, and the entries around it
    // are still read.
    const std::vector<M3_ManaCostData> entries = M3_SpellsManager::TranslateManaCost({"10*manaChaos", "5", "2*manaStar"});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].manaName, "manaChaos");
    EXPECT_EQ(entries[0].manaCost, 10);
    EXPECT_EQ(entries[1].manaName, "manaStar");
    EXPECT_TRUE(log.Contains("Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!"));
    // Pool names ignore case and repeated pools add up: 4 for "manaSun" and 1 for "MANASUN" make
    // 5.
    EXPECT_EQ(M3_SpellsManager::ParseManasCostToDictionary({{"manaSun", 4}, {"MANASUN", 1}, {"manaMoon", 2}}),
              (Costs{0, 5, 2, 0}));
}

// What each spell that acts at once does to both duellists, in the caster's turn, from full
// health less 40 on both sides, the opponent's pools at 10, 30, 0 and 25 and its ice at 95.
TEST_F(M3Spells, EachSpellActsOnItsTargetAndThenTakesItsCostOnce) {
    const struct {
        std::string id;
        int casterHp, opponentHp;
        float opponentIce;
        Costs opponentPools;
    } cases[] = {
        {"HEAL", 70, 60, 95, {10, 30, 0, 25}},
        {"DAMAGE", 60, 30, 95, {10, 30, 0, 25}},
        {"FREEZE", 60, 50, 100, {10, 30, 0, 25}},
        {"DESTROY_MANA", 60, 60, 95, {0, 5, 0, 0}},
        {"REPLACE_HP", 70, 50, 95, {10, 30, 0, 25}},
    };
    for (const auto& c : cases) {
        // The same two duellists serve all cases, so health, ice and pools are set again in each
        // pass. Otherwise one spell's effect would carry over into the next.
        player.SetCurrentHp(60);
        opponent.SetCurrentHp(60);
        opponent.IceValue = 95;
        // Pools on both sides of 25 show that DESTROY_MANA takes up to 25 from each and stops at
        // zero: 10, 30, 0 and 25 become 0, 5, 0 and 0.
        opponent.ChaosMana = 10, opponent.SunMana = 30, opponent.MoonMana = 0, opponent.StarMana = 25;
        player.ChaosMana = 12, player.SunMana = 7, player.MoonMana = 5, player.StarMana = 0;
        // The cost differs per pool, and one payment leaves {2, 5, 0, 0}: 12 less 10, 7 less 2, 5
        // less 5, and an empty star pool. A second payment would leave the sun pool at 3.
        auto spell = MakeSpell(player, c.id, {10, 2, 5, 0});
        ASSERT_TRUE(spell->CanCast()) << c.id;
        spell->CastSpell();
        EXPECT_EQ(player.CurrentHp(), c.casterHp) << c.id;
        EXPECT_EQ(opponent.CurrentHp(), c.opponentHp) << c.id;
        // Ice stops at 100. Starting from 95, FREEZE fills the meter, while the other spells leave
        // it alone.
        EXPECT_EQ(opponent.IceValue, c.opponentIce) << c.id;
        EXPECT_EQ(Pools(opponent), c.opponentPools) << c.id;
        EXPECT_EQ(Pools(player), (Costs{2, 5, 0, 0})) << c.id;
    }
}

TEST_F(M3Spells, AFreezeThatFillsTheIceMeterSkipsTheOpponentsNextTurn) {
    int endTurns = 0;
    opponent.SetEndTurnCallback([&] { ++endTurns; });
    opponent.IceValue = 95;
    MakeSpell(player, "FREEZE")->CastSpell();
    EXPECT_EQ(opponent.IceValue, opponent.IceMaxValue);
    // The cast only fills the meter. The skip happens when the opponent's turn starts: it ends at
    // once, which the callback counts.
    StartTurn(opponent);
    EXPECT_EQ(endTurns, 1);
}

TEST_F(M3Spells, HealthTakenByReplaceHpPassesTheOpponentsDefenseAndTheHealIsCapped) {
    player.SetCurrentHp(95);
    GiveTurn(opponent);
    // The modifier halves the damage the opponent receives. REPLACE_HP takes 10 from an undefended
    // opponent, so here it takes 5: 100 becomes 95, and the second cast makes it 90.
    balance->AddTemporaryModifier("*0.5", "DamageReceived", "crow");
    GiveTurn(player);
    MakeSpell(player, "REPLACE_HP")->CastSpell();
    EXPECT_EQ(opponent.CurrentHp(), 95);
    EXPECT_EQ(player.CurrentHp(), 100);
    // Not bound to the turn.
    GiveTurn(opponent);
    MakeSpell(player, "REPLACE_HP")->CastSpell();
    EXPECT_EQ(opponent.CurrentHp(), 90);
}

TEST_F(M3Spells, ACastThatCannotActOrIsNotCastableCostsNothing) {
    const struct {
        std::string id;
        bool casterHoldsTurn;
        bool computerCasts;
        Costs cost;
    } cases[] = {
        {"DAMAGE", false, false, {5, 0, 0, 0}},           // outside the caster's turn
        {"DESTROY_TOKENS", false, false, {5, 0, 0, 0}},   // outside the caster's turn
        {"DESTROY_TOKENS", true, false, {5, 0, 0, 0}},    // no board in this duel
        {"SWAP_TOKENS_ON_CHAOS", false, false, {5, 0, 0, 0}},
        {"HEAL", true, false, {5, 31, 0, 0}},             // more than the pool holds
        {"HEAL", true, true, {5, 0, 0, 0}},               // the computer never casts
    };
    for (const auto& c : cases) {
        M3_Character& caster = c.computerCasts ? opponent : player;
        M3_Character& target = c.computerCasts ? player : opponent;
        // Giving the turn to the target is how a case puts the cast outside the caster's turn.
        GiveTurn(c.casterHoldsTurn ? caster : target);
        // Pools are filled to their maximum of 30, so a payment of any size would show, and a cost
        // of 31 is just one too many.
        caster.ChaosMana = caster.SunMana = caster.MoonMana = caster.StarMana = 30;
        // Half health on both sides leaves room for a heal as well as for damage, so either would
        // be noticed.
        caster.SetCurrentHp(50);
        target.SetCurrentHp(50);
        auto spell = MakeSpell(caster, c.id, c.cost);
        spell->CastSpell();
        EXPECT_EQ(Pools(caster), (Costs{30, 30, 30, 30})) << c.id;
        EXPECT_EQ(caster.CurrentHp(), 50) << c.id;
        EXPECT_EQ(target.CurrentHp(), 50) << c.id;
        // A refused cast must not leave the core waiting for a tile type to be picked.
        EXPECT_FALSE(core->InSelectionMode) << c.id;
    }
}

TEST_F(M3Spells, ASpellWithoutAnActionFailsToCastAndCostsNothing) {
    player.ChaosMana = 10;
    for (const std::string id : {"MIRROR", "lightning"}) {
        auto spell = MakeSpell(player, id, {5, 0, 0, 0});
        // CanCast does not look at the action, so it holds for these spells and the failure comes
        // from CastSpell. It throws before anything is paid, for a known type without an action as
        // well as for an unknown id.
        EXPECT_TRUE(spell->CanCast()) << id;
        EXPECT_THROW(spell->CastSpell(), std::logic_error) << id;
        EXPECT_EQ(player.ChaosMana, 10) << id;
    }
}

TEST_F(M3Spells, PayingFloorsEveryPoolAtZeroAndTellsEachPool) {
    player.ChaosMana = 3, player.SunMana = 10;
    auto spell = MakeSpell(player, "HEAL", {5, 4, 0, 0});
    EXPECT_FALSE(spell->CanCast());
    const int before = stateAffected;
    // Called directly, so the payment goes ahead although CanCast is false. Chaos has 3 for a cost
    // of 5 and stops at 0, sun goes from 10 to 6, and moon and star were empty from the start.
    spell->SpendManaOnSpellUsage();
    EXPECT_EQ(Pools(player), (Costs{0, 6, 0, 0}));
    // One notice for each of the four pools, including the two with nothing to pay.
    EXPECT_EQ(stateAffected - before, 4);
}

TEST_F(M3Spells, ACastableSpellIsACandidateMoveThatCastsIt) {
    // The third argument is the current health, so the player starts at 50 of 100 and the heal of
    // 10 shows as 60.
    player.Init("hero_1", 100, 50, 30, 30, 30, 30, &opponent, core, {MakeSpell(player, "HEAL", {0, 5, 0, 0})},
                M3_CharacterType::PlayerOne);
    // Exactly enough for one cast, so the second Invoke finds the pool empty and the spell no
    // longer castable.
    player.SunMana = 5;
    std::vector<CharacterMove> moves;
    // Fills the list with the moves open to the character. The castable spell is the only one
    // here.
    player.SetThisCharacterTurn(true, moves);
    ASSERT_EQ(moves.size(), 1u);
    moves[0].Invoke();
    EXPECT_EQ(player.CurrentHp(), 60);
    EXPECT_EQ(player.SunMana, 0);
    // Once paid for, the move no longer acts.
    moves[0].Invoke();
    EXPECT_EQ(player.CurrentHp(), 60);
}

TEST_F(M3Spells, APickedTileTypeRunsTheSpellAndACancelledPickCostsNothing) {
    player.ChaosMana = 10;
    auto spell = MakeSpell(player, "SWAP_TOKENS_ON_CHAOS", {4, 0, 0, 0});
    // Casting only opens the selection of a tile type. Nothing is paid yet, which is why the pool
    // still holds 10 while the core is in selection mode.
    spell->CastSpell();
    EXPECT_TRUE(core->InSelectionMode);
    EXPECT_EQ(player.ChaosMana, 10);
    core->CancelSelectionMode();
    EXPECT_FALSE(core->InSelectionMode);
    // A type picked after the cancel must not reach the spell that was waiting, so the mana stays
    // untouched.
    core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_EQ(player.ChaosMana, 10);
}

// The player's defence against the computer's skulls: halved (truncated) through the
// computer's next three turns, whole again in the fourth. The player's own turn ends do not
// count.
TEST_F(M3Spells, DefenseHalvesTheDamageOfTheComputersNextThreeTurns) {
    player.ChaosMana = 10;
    MakeSpell(player, "DEFENSE", {5, 0, 0, 0})->CastSpell();
    EXPECT_EQ(player.ChaosMana, 5);
    // The cast registers one countdown, and that is what later ends the protection.
    ASSERT_EQ(countDowns->TurnCountDowns().size(), 1u);
    core->EndTurn();
    std::vector<int> lost;
    for (int turn = 0; turn < 4; ++turn) {
        GiveTurn(opponent);
        const int before = player.CurrentHp();
        // Half of 5 is 2.5, which is cut to 2, so a protected turn costs 2 health and an
        // unprotected one 5.
        player.TakeDamage(5);
        lost.push_back(before - player.CurrentHp());
        core->EndTurn();
        GiveTurn(player);
        core->EndTurn();
    }
    EXPECT_EQ(lost, (std::vector<int>{2, 2, 2, 5}));
    // A finished countdown stays in the list but gives up its subscription. The check on the bus
    // below confirms that no handler is left behind on the computer's turn end.
    EXPECT_FALSE(countDowns->TurnCountDowns()[0]->IsSubscribed());
    EXPECT_FALSE(bus->AITurnEnded.HasHandlers());
}

TEST_F(M3Spells, TimedSpellsCastTwiceStackEachWithItsOwnCountdown) {
    player.ChaosMana = 30;
    auto defense = MakeSpell(player, "DEFENSE", {5, 0, 0, 0});
    defense->CastSpell();
    // Ends one of the computer's turns between the casts, so the two countdowns run one turn
    // apart.
    bus->OnTurnEnded(opponent);
    defense->CastSpell();
    // Both halvings apply: 8 becomes 4 and then 2, which leaves 98.
    player.TakeDamage(8);
    EXPECT_EQ(player.CurrentHp(), 98);
    bus->OnTurnEnded(opponent);
    bus->OnTurnEnded(opponent);
    // The first has run out; the second has one more turn.
    player.TakeDamage(8);
    EXPECT_EQ(player.CurrentHp(), 94);
    bus->OnTurnEnded(opponent);
    // The second cast has had its third turn end too, so the full 8 is taken: 94 becomes 86.
    player.TakeDamage(8);
    EXPECT_EQ(player.CurrentHp(), 86);
}

TEST_F(M3Spells, IncreaseManaDoublesTheCastersGainsUntilItsCountdownEnds) {
    player.StarMana = 10;
    MakeSpell(player, "INCREASE_MANA", {0, 0, 0, 10})->CastSpell();
    // Each pass gains 3 for both sides before ending the computer's turn. The fourth gain is
    // therefore the first one after the third turn end, when the doubling has stopped.
    const std::vector<int> gains = [&] {
        std::vector<int> seen;
        for (int turn = 0; turn < 4; ++turn) {
            const int before = player.SunMana;
            player.IncreaseManaValue(M3_ManaType::manaSun, 3);
            opponent.IncreaseManaValue(M3_ManaType::manaSun, 3);
            seen.push_back(player.SunMana - before);
            bus->OnTurnEnded(opponent);
        }
        return seen;
    }();
    // The gains add up to 21, below the pool's maximum of 30, so the limit does not affect what is
    // measured.
    EXPECT_EQ(gains, (std::vector<int>{6, 6, 6, 3}));
    // Four plain gains of 3 from an empty pool: the doubling belongs to the caster alone.
    EXPECT_EQ(opponent.SunMana, 12);
}

TEST_F(M3Spells, ATimedSpellThatCannotBeKeptCostsNothing) {
    // The countdown component is removed and a frame stepped so that it is really gone before the
    // cast.
    world.Destroy(countDowns);
    world.Step(1.0f / 60.0f);
    player.ChaosMana = 10;
    MakeSpell(player, "DEFENSE", {5, 0, 0, 0})->CastSpell();
    // With nothing to end the defence, the spell neither acts nor takes its cost, and the damage
    // of 10 below arrives in full.
    EXPECT_EQ(player.ChaosMana, 10);
    player.TakeDamage(10);
    EXPECT_EQ(player.CurrentHp(), 90);
}

}  // namespace
}  // namespace Match3
