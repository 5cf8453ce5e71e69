/*
 * Tests how the computer opponent rates its candidate moves, searches them and plays one.
 * GetPriorityFromPieces gives a move its worth, AlphaBeta weighs lines of alternating moves by
 * those worths, and ChooseMove picks between the search and chance by the core's difficulty. The
 * candidates carry an index that both their action and their board position report, which ties a
 * result back to its place in the list. A plain minimax written here serves as the reference for
 * the pruned search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_DuelFixture.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_Spell.h"

namespace Match3Test {
namespace {

using Match3::CharacterMove;
using Match3::M3_Character;
using Match3::M3_CharacterType;
using Match3::M3_NodeTypeEnum;
using Match3::M3_SpellTypeEnum;

// The computer opponent with a spell costing 10 chaos and 5 moon, and a list of candidates that
// note which of them was played.
class M3ComputerOpponent : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        // The switch is reached through Root and outlives the test, so its old value is kept for
        // TearDown to put back.
        debugMode = Root::Reach<Root::Switches>().DebugMode();
        Root::Reach<Root::Switches>().DebugMode(true);
        core = world.CreateObject("Gameplay")->AddComponent<Match3::M3_GameplayCore>();
        auto spell = std::make_shared<Match3::M3_Spell>();
        spell->Init(M3_SpellTypeEnum::DAMAGE, "DAMAGE", "Fireball", nullptr, {10, 0, 5, 0});
        computer.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, core, {spell}, M3_CharacterType::AI);
        // The player is initialised again so that its opponent is this computer; the two have to
        // refer to each other for damage and meter checks.
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &computer, core, {}, M3_CharacterType::PlayerOne);
        computer.SetEndTurnCallback([this] { ++turnsEnded; });
        // A fixed seed makes the random candidates and the counts of chance moves repeat from run
        // to run.
        engine::Random::Of(engine::World::Current()).Seed(11);
    }
    void TearDown() override { Root::Reach<Root::Switches>().DebugMode(debugMode); }

    CharacterMove Swap(M3_NodeTypeEnum type, int count) {
        // The index is used twice: the action records it in played, and it is the first coordinate
        // of the piece, where Best reads it. The action captures this, so a move must not be
        // played after the fixture is gone.
        const int index = static_cast<int>(made++);
        return CharacterMove([this, index] { played.push_back(index); }, type, count, {index, 0});
    }
    std::vector<CharacterMove> Candidates(std::initializer_list<std::pair<M3_NodeTypeEnum, int>> moves) {
        // Numbering restarts with each list, so a move's index equals its position in that list.
        made = 0;
        std::vector<CharacterMove> list;
        for (const auto& [type, count] : moves) list.push_back(Swap(type, count));
        return list;
    }
    // Runs the search three moves deep with the full window, the computer moving first. Returns
    // the index of the chosen candidate, or -1 when the search sets none.
    int Best(const std::vector<CharacterMove>& candidates, float* value = nullptr) {
        std::optional<CharacterMove> best;
        const float v = computer.AlphaBeta(candidates, {}, -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::infinity(), 3, true, best);
        if (value) *value = v;
        return best ? best->PieceToMove->first : -1;
    }

    bool debugMode = false;
    Match3::M3_GameplayCore* core = nullptr;
    M3_Character computer;
    std::vector<int> played;
    size_t made = 0;
    int turnsEnded = 0;
};

// The expected values show the scale: three skulls give 6, four fires 4. Three ice tiles give 3,
// plus 50 once they fill the player's meter, which takes a start of 85 and not 84. Mana counts
// only while the spell still lacks it, so chaos drops to 0 when the computer already holds the 10
// it costs.
TEST_F(M3ComputerOpponent, EachCandidateIsWeighedByWhatItsTilesDo) {
    const struct {
        const char* name;
        CharacterMove move;
        float playerIce;
        int chaos;
        float priority;
    } cases[] = {
        {"skull", Swap(M3_NodeTypeEnum::Skull, 3), 0, 0, 6},
        {"fire", Swap(M3_NodeTypeEnum::Fire, 4), 0, 0, 4},
        {"ice that fills the meter", Swap(M3_NodeTypeEnum::Ice, 3), 90, 0, 53},
        {"ice just short of it", Swap(M3_NodeTypeEnum::Ice, 3), 84, 0, 3},
        {"ice just reaching it", Swap(M3_NodeTypeEnum::Ice, 3), 85, 0, 53},
        {"coin", Swap(M3_NodeTypeEnum::Coin, 5), 0, 0, 0},
        {"diamond", Swap(M3_NodeTypeEnum::Diamond, 3), 0, 0, 0},
        {"chaos the spell lacks", Swap(M3_NodeTypeEnum::ChaosMana, 3), 0, 0, 3},
        {"chaos the spell has", Swap(M3_NodeTypeEnum::ChaosMana, 3), 0, 10, 0},
        {"moon the spell lacks", Swap(M3_NodeTypeEnum::MoonMana, 4), 0, 0, 2},
        {"sun no spell needs", Swap(M3_NodeTypeEnum::SunMana, 3), 0, 0, 0},
        {"a damage spell that would not finish the player", CharacterMove({}, M3_SpellTypeEnum::DAMAGE), 0, 0, 0},
        {"another spell", CharacterMove({}, M3_SpellTypeEnum::FREEZE), 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The worth is worked out from the characters' state at the moment of the call, so both
        // values are set anew for each case, after the moves were built.
        player.IceValue = c.playerIce;
        computer.ChaosMana = c.chaos;
        EXPECT_FLOAT_EQ(computer.GetPriorityFromPieces(c.move), c.priority) << c.name;
    }
    // A spell is worth 100 when it decides something: DAMAGE once the player is down to 30 health,
    // HEAL while the computer is below 10. At exactly 10 healing is worth nothing.
    player.SetCurrentHp(30);
    EXPECT_FLOAT_EQ(computer.GetPriorityForTheSpell(M3_SpellTypeEnum::DAMAGE), 100);
    computer.SetCurrentHp(9);
    EXPECT_FLOAT_EQ(computer.GetPriorityForTheSpell(M3_SpellTypeEnum::HEAL), 100);
    computer.SetCurrentHp(10);
    EXPECT_FLOAT_EQ(computer.GetPriorityForTheSpell(M3_SpellTypeEnum::HEAL), 0);
    // The capture has to exist before the call whose error it is to record.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(computer.GetPriorityFromPieces(CharacterMove({}, M3_SpellTypeEnum::NONE)), 0);
    EXPECT_TRUE(log.Contains("No mached nodes and spell type found. This should not happen!", engine::LogLevel::Error));
}

TEST_F(M3ComputerOpponent, TheSearchTakesTheBetterLineAndTheEarlierOfEqualOnes) {
    const struct {
        const char* name;
        std::vector<CharacterMove> candidates;
        int best;
        float value;
    } cases[] = {
        // One candidate is taken as it is.
        {"one", Candidates({{M3_NodeTypeEnum::Coin, 3}}), 0, 0},
        // Two: a line is the first move alone.
        {"skull 3 over fire 4", Candidates({{M3_NodeTypeEnum::Fire, 4}, {M3_NodeTypeEnum::Skull, 3}}), 1, 6},
        {"a tie", Candidates({{M3_NodeTypeEnum::Fire, 4}, {M3_NodeTypeEnum::Fire, 4}}), 0, 4},
        // Three: the move and the reply that hurts it most.
        {"three", Candidates({{M3_NodeTypeEnum::Coin, 3}, {M3_NodeTypeEnum::Fire, 4}, {M3_NodeTypeEnum::Skull, 3}}), 2, 2},
    };
    for (const auto& c : cases) {
        float value = 0;
        EXPECT_EQ(Best(c.candidates, &value), c.best) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

// Plain three-ply minimax over every line, without pruning.
float Minimax(const std::vector<float>& left, std::vector<float>& taken, int depth, bool maximizing) {
    // A line ends at the depth limit or when one move is left, and that last move is not counted.
    // With two candidates a line is therefore one move long, as in the search under test.
    if (left.size() <= 1 || depth == 0) {
        if (taken.empty()) return 0;
        float sum = 0;
        // Moves at even positions are the computer's and add, the replies subtract: a line of 6,
        // 4, 2 is worth 6 - 4 + 2 = 4.
        for (size_t i = 0; i < taken.size(); ++i) sum += i % 2 == 0 ? taken[i] : -taken[i];
        return sum;
    }
    float best = maximizing ? -1e30f : 1e30f;
    for (size_t i = 0; i < left.size(); ++i) {
        std::vector<float> rest = left;
        rest.erase(rest.begin() + static_cast<long>(i));
        taken.push_back(left[i]);
        const float v = Minimax(rest, taken, depth - 1, !maximizing);
        taken.pop_back();
        best = maximizing ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST_F(M3ComputerOpponent, ThePrunedSearchValuesEveryPositionAsTheFullOne) {
    const M3_NodeTypeEnum kinds[] = {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice,
                                     M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::ChaosMana};
    for (int round = 0; round < 30; ++round) {
        made = 0;
        std::vector<CharacterMove> candidates;
        std::vector<float> priorities;
        // Sizes run from 2 to 8, so the rounds include lists that run out before three moves as
        // well as longer ones stopped by the depth limit.
        const int n = 2 + round % 7;
        for (int i = 0; i < n; ++i) {
            // The index must stay below 5, the length of kinds, so this relies on Range leaving
            // out its upper bound; the counts then run from 3 to 6.
            candidates.push_back(
                Swap(kinds[engine::Random::Of(engine::World::Current()).Range(0, 5)], 3 + engine::Random::Of(engine::World::Current()).Range(0, 4)));
            priorities.push_back(computer.GetPriorityFromPieces(candidates.back()));
        }
        std::vector<float> taken;
        float value = 0;
        const int best = Best(candidates, &value);
        EXPECT_FLOAT_EQ(value, Minimax(priorities, taken, 3, true)) << "round " << round;
        // Must stop the test on -1, since best is used below as an offset and an index.
        ASSERT_GE(best, 0);
        // The best move's own line is worth the position's value.
        std::vector<float> rest = priorities;
        rest.erase(rest.begin() + best);
        // Equal lines can make several moves equally good, so the choice is checked by its worth
        // and not by its index. One move is already taken, which leaves depth 2 with the opponent,
        // the minimising side, to reply.
        taken = {priorities[static_cast<size_t>(best)]};
        EXPECT_FLOAT_EQ(Minimax(rest, taken, 2, false), value) << "round " << round;
    }
}

TEST_F(M3ComputerOpponent, TheDifficultyDecidesBetweenTheSearchAndChance) {
    const std::vector<CharacterMove> candidates =
        Candidates({{M3_NodeTypeEnum::Coin, 3}, {M3_NodeTypeEnum::Skull, 3}, {M3_NodeTypeEnum::Fire, 3}});
    // At 100 the pick is left to chance: one in three of 300 turns is about 100 skulls, and 60 to
    // 140 leaves room for spread. At 0 the search decides nearly every turn, so the skull must
    // come up at least 290 times.
    const struct {
        float difficulty;
        int minBest, maxBest;  // of 300 turns, how often the search's choice (the skull) is played
        bool everyCandidate;
    } cases[] = {{100, 60, 140, true}, {0, 290, 300, false}};
    for (const auto& c : cases) {
        core->SetGameDifficulty(c.difficulty);
        played.clear();
        for (int turn = 0; turn < 300; ++turn) computer.ChooseMove(candidates);
        // Each call must play exactly one move; otherwise the shares counted below would mean
        // nothing.
        ASSERT_EQ(played.size(), 300u);
        const auto best = std::count(played.begin(), played.end(), 1);
        EXPECT_GE(best, c.minBest) << c.difficulty;
        EXPECT_LE(best, c.maxBest) << c.difficulty;
        if (c.everyCandidate) {
            // The last candidate too.
            EXPECT_EQ(std::set<int>(played.begin(), played.end()), (std::set<int>{0, 1, 2})) << c.difficulty;
        }
    }
}

TEST_F(M3ComputerOpponent, ItsTurnPlaysOneMoveAndNeverASpell) {
    // Enough for the spell's 10 chaos and 5 moon, so its absence from the list below is not for
    // lack of mana.
    computer.ChaosMana = computer.MoonMana = 30;
    core->SetGameDifficulty(0);
    std::vector<CharacterMove> candidates = Candidates({{M3_NodeTypeEnum::Fire, 3}, {M3_NodeTypeEnum::Skull, 4}});
    int started = 0;
    bus->TurnStart.Add([&] { ++started; });
    computer.SetThisCharacterTurn(true, candidates);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(started, 1);
    // Playing a move does not itself end the turn: the stand-alone action just records its index,
    // and no end-turn callback is run.
    EXPECT_EQ(turnsEnded, 0);
    EXPECT_TRUE(std::none_of(candidates.begin(), candidates.end(),
                             [](const CharacterMove& m) { return m.SpellType != M3_SpellTypeEnum::NONE; }));
}

// Two ways to have nothing to play: an empty list, and a move whose action is an empty
// std::function, which would throw if called. Each logs one error and ends the turn, so the duel
// goes on instead of waiting for a move.
TEST_F(M3ComputerOpponent, ARandomMoveWithoutACandidateEndsTheTurnUnplayed) {
    engine::LogCapture log;
    computer.MakeARandomMove({});
    std::vector<CharacterMove> noAction;
    noAction.emplace_back(std::function<void()>{}, M3_NodeTypeEnum::Skull, 3, std::pair<int, int>{0, 0});
    computer.MakeARandomMove(noAction);
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Failed to retrieve action from potential moves!"));
}

}  // namespace
}  // namespace Match3Test
