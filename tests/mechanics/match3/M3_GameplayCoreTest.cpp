/*
 * Checks how the gameplay core runs a duel on a real board: finding swaps, repairing and refilling
 * boards, passing the turn and showing hints. A test lays a known board first, then calls Meet
 * when the search alone is needed, or StartDuel when the player must hold the first turn. From
 * there it steps frames until a condition holds, because swaps, falls and turn changes take time.
 * Board values and the tiles standing on the cells are separate, so some tests compare the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_DuelBoardFixture.h"

namespace Match3Test {
namespace {

using Match3::CharacterMove;
using Cell = std::pair<int, int>;

class M3Turns : public DuelBoardFixture {
protected:
    // A board where no swap makes a match: the nine kinds once each.
    void LayStuck() {
        // A line needs three tiles of a kind and a square four, so single tiles cannot match
        // wherever they are swapped.
        Lay({{"Skull", "Fire", "Ice"}, {"Coin", "Diamond", "ChaosMana"}, {"SunMana", "MoonMana", "StarMana"}});
    }

    // This asks about the board's values only; a test that also cares about the tiles has to
    // compare Tile with At itself.
    bool AnyMatch() const {
        for (int x = 0; x < board->boardSizeHorizontally; ++x)
            for (int y = 0; y < board->boardSizeVertically; ++y)
                if (MatchesAt(*board, {x, y})) return true;
        return false;
    }
};

TEST_F(M3Turns, ASwapMatchingBothWaysGivesTwoMovesTheTileComingIntoTheFirstCellFirst) {
    // Swapping (1, 1) and (2, 1) puts a fire between two fires and a skull between two skulls.
    Lay({{"Coin", "Fire", "Skull"}, {"Ice", "Skull", "Fire"}, {"Diamond", "Fire", "Skull"}});
    Meet();
    const std::vector<CharacterMove> moves = core->FindAllPossibleMoves();
    // The search result is ordered, and the test relies on it: the swap's first move is looked up
    // by its tile, and the move for the other direction must be the very next entry.
    auto at = std::find_if(moves.begin(), moves.end(), [](const CharacterMove& m) { return m.PieceToMove == Cell{2, 1}; });
    ASSERT_NE(at, moves.end());
    // The lines below read the entry after the found one, so a missing second move has to stop the
    // test here.
    ASSERT_NE(at + 1, moves.end());
    EXPECT_EQ(at->MatchedNodesType, M3_NodeTypeEnum::Fire);
    // The line's other two tiles, and the cell itself through them.
    EXPECT_EQ(at->MatchedPieces, 3);
    EXPECT_EQ((at + 1)->PieceToMove, (Cell{1, 1}));
    EXPECT_EQ((at + 1)->MatchedNodesType, M3_NodeTypeEnum::Skull);
    // The search leaves the board as it was.
    EXPECT_EQ(At(1, 1), M3_NodeTypeEnum::Skull);
    EXPECT_EQ(At(2, 1), M3_NodeTypeEnum::Fire);
}

TEST_F(M3Turns, TheSearchFindsExactlyTheSwapsThatMatch) {
    // Checked against the rule written out plainly, on random boards of three kinds.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // A fixed seed per round gives different boards that come out the same on each run.
        engine::Random::Of(engine::World::Current()).Seed(seed);
        DrawOnly({M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Coin});
        Lay(std::vector<std::vector<std::string>>(7, std::vector<std::string>(8, "")));
        Meet();
        // Each matching swap as the tile that moves and its kind.
        std::multiset<std::pair<Cell, M3_NodeTypeEnum>> expected, found;
        // Looking only right and up visits each pair of neighbours once: (3, 2) covers its pairs
        // with (4, 2) and (3, 1), while the pair with (2, 2) is covered from there. The results
        // are multisets because one tile may match its kind by moving in two directions; a plain
        // set would hide a lost or doubled move.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x)
                for (M3_Point n : {M3_Point{x + 1, y}, M3_Point{x, y - 1}}) {
                    if (n.x >= 8 || n.y < 0) continue;
                    board->SwapNodesValues({x, y}, n);
                    // After the swap the tile now at (x, y) is the one that came from n, so the
                    // move is recorded under n with the kind read at (x, y). The next line does
                    // the same for the other tile.
                    if (MatchesAt(*board, {x, y})) expected.insert({{n.x, n.y}, At(x, y)});
                    if (MatchesAt(*board, n)) expected.insert({{x, y}, At(n.x, n.y)});
                    // The same swap again undoes the first; without it the following pairs would
                    // be judged on a changed board.
                    board->SwapNodesValues({x, y}, n);
                }
        for (const CharacterMove& m : core->FindAllPossibleMoves()) {
            // The piece to move is optional and is dereferenced below, so a move without one must
            // end the test first.
            ASSERT_TRUE(m.PieceToMove);
            EXPECT_GT(m.MatchedPieces, 0);
            found.insert({*m.PieceToMove, m.MatchedNodesType});
        }
        EXPECT_EQ(found, expected) << "seed " << seed;
        // Two empty sets would be equal too, so a board without a matching swap would prove
        // nothing.
        EXPECT_FALSE(expected.empty());
    }
}

TEST_F(M3Turns, CellsWithoutATileMakeNoMove) {
    // Empty cells side by side would otherwise "match" as a kind of their own.
    Lay({{"None", "None", "Fire"}, {"None", "Skull", "None"}, {"Ice", "None", "None"}});
    // The three tiles are of three different kinds, so a move reported here could come only from
    // the empty cells.
    Meet();
    EXPECT_TRUE(core->FindAllPossibleMoves().empty());
}

TEST_F(M3Turns, VerifyingAFreshBoardRemovesEveryReadyMadeMatchAndTouchesOnlyMatchingCells) {
    // Two lines of three skulls, one above the other; the weights allow skulls only, so the
    // replacements come from the nine kinds, not from the weights.
    DrawOnly({M3_NodeTypeEnum::Skull});
    Lay({{"Skull", "Skull", "Skull", "Coin"}, {"Skull", "Skull", "Skull", "Ice"}, {"Fire", "Coin", "Fire", "Diamond"}});
    Meet();
    core->VerifyBoard();
    EXPECT_FALSE(AnyMatch());
    EXPECT_EQ(At(3, 0), M3_NodeTypeEnum::Coin);
    EXPECT_EQ(At(3, 1), M3_NodeTypeEnum::Ice);
    EXPECT_EQ(At(0, 2), M3_NodeTypeEnum::Fire);
    EXPECT_EQ(At(1, 2), M3_NodeTypeEnum::Coin);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            // A repaired cell needs a new value and a tile to go with it; a tile left from the old
            // value would show a kind the board no longer holds.
            ASSERT_NE(Tile(x, y), nullptr);
            EXPECT_EQ(Tile(x, y)->Value(), At(x, y));
        }
}

TEST_F(M3Turns, ANewValueIsOneOfTheNineKindsWithoutTheExcludedOnes) {
    // More templates than kinds must not widen the draw.
    tiles->nodePiecesPrefabs.push_back("M3_SkullTile");
    tiles->nodePiecesPrefabs.push_back("M3_FireTile");
    Meet();
    const struct {
        std::vector<M3_NodeTypeEnum> excluded;
        std::set<M3_NodeTypeEnum> possible;
    } cases[] = {
        {{}, {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice, M3_NodeTypeEnum::Coin,
              M3_NodeTypeEnum::Diamond, M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana,
              M3_NodeTypeEnum::StarMana}},
        {{M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice, M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Diamond,
          M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana},
         {M3_NodeTypeEnum::StarMana}},
        {{M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice, M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Diamond,
          M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana, M3_NodeTypeEnum::StarMana},
         {M3_NodeTypeEnum::None}},
    };
    // The cases go from no exclusion, through eight, where StarMana is the only answer left, to
    // all nine, where the draw must give None instead of an excluded kind.
    for (const auto& c : cases) {
        std::set<M3_NodeTypeEnum> drawn;
        // Comparing the set of 400 draws catches both a kind that should not come and one that
        // never does; with nine even chances, missing one by luck is practically impossible.
        for (int i = 0; i < 400; ++i) drawn.insert(core->NewValue(c.excluded));
        EXPECT_EQ(drawn, c.possible) << c.excluded.size() << " excluded";
    }
}

TEST_F(M3Turns, TheDuelStartsWithThePlayersTurnOnABoardWithoutMatches) {
    Lay({{"Skull", "Skull", "Skull", "Fire"}, {"Ice", "Coin", "Fire", "Coin"}, {"Fire", "Ice", "Diamond", "Ice"}});
    // The top row is a ready-made line of skulls, so a board without matches afterwards shows that
    // the start repairs it before the player gets the turn.
    StartDuel();
    EXPECT_FALSE(AnyMatch());
    EXPECT_EQ(core->CurrentCharacter(), &player);
    EXPECT_EQ(core->CurrentOpponent(), &opponent);
    EXPECT_TRUE(player.IsCurrentTurn);
    EXPECT_FALSE(opponent.IsCurrentTurn);
    EXPECT_EQ(turnStarts, 1);
}

TEST_F(M3Turns, EachStartSizesTheSpawnCountersToTheLevelsOwnWidth) {
    // The width grows and then shrinks, so counters kept from an earlier start would be too few at
    // 14 or too many at 3.
    for (int width : {5, 14, 3}) {
        DrawOnly({M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Ice});
        board->SetLayout(nullptr);
        board->SetBoardSize(width, 4);
        board->ClearBoard();
        board->InitBoard();
        StartDuel();
        EXPECT_EQ(cascade->SpawnedIndexArray().size(), static_cast<size_t>(width));
    }
}

TEST_F(M3Turns, AStuckBoardIsShuffledAndTheTurnGoesOnWithMoves) {
    DrawOnly({M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Coin});
    LayStuck();
    Meet();
    // If the board had a move from the beginning, the rest would pass without a shuffle.
    ASSERT_TRUE(core->FindAllPossibleMoves().empty());
    // The capture opens before the start, so that an error logged during the shuffle is not
    // missed.
    engine::LogCapture capture;
    core->OnStart();
    ASSERT_TRUE(FramesUntil([&] { return player.IsCurrentTurn; }));
    EXPECT_FALSE(core->FindAllPossibleMoves().empty());
    EXPECT_FALSE(AnyMatch());
    EXPECT_FALSE(capture.Contains("No potential moves found"));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            ASSERT_NE(Tile(x, y), nullptr);
            EXPECT_EQ(Tile(x, y)->Value(), At(x, y));
        }
}

TEST_F(M3Turns, ABoardWithoutAnyPossibleMoveIsReportedAndTheTurnsStillFollow) {
    // Two cells hold no line and no square, whatever is drawn.
    Lay({{"Skull", "Fire"}});
    Meet();
    engine::LogCapture capture;
    core->OnStart();
    // Both sides must end a turn: the report alone is not enough, the duel has to go on without
    // moves.
    ASSERT_TRUE(FramesUntil([&] { return playerTurnsEnded >= 1 && aiTurnsEnded >= 1; }));
    EXPECT_TRUE(capture.Contains("Issue with Reseting board! No potential moves found!", engine::LogLevel::Error));
    EXPECT_GT(core->StuckBoardRefills(), 0);
}

TEST_F(M3Turns, AMoveOfThePlayerClearsForThePlayerAndTheComputerAnswers) {
    LaySkullSwap();
    StartDuel();
    ASSERT_TRUE(PlaySkullSwap());
    ASSERT_TRUE(FramesUntil([&] { return playerTurnsEnded == 1; }));
    // The bound is one-sided because tiles that fall after the first match may form others and
    // take more health.
    EXPECT_LE(opponent.CurrentHp(), 100 - 15);
    // This has to be read before the wait below, since the computer's answer may cost the player
    // health.
    EXPECT_EQ(player.CurrentHp(), 100);
    // The computer opponent plays at once in its turn and hands the turn back.
    ASSERT_TRUE(FramesUntil([&] { return aiTurnsEnded == 1 && player.IsCurrentTurn; }));
    EXPECT_EQ(core->CurrentCharacter(), &player);
    EXPECT_EQ(playerTurnsEnded, 1);
}

TEST_F(M3Turns, ALevelLeftWhileTheBoardStillMovesEndsNoTurn) {
    // The board lives on in the base scene; the arena's core goes with its scene.
    LaySkullSwap();
    StartDuel();
    ASSERT_TRUE(PlaySkullSwap());
    Frames(1);
    // Without this the core might be destroyed on a board already at rest, and the counts of zero
    // would say nothing about a move cut short.
    ASSERT_TRUE(cascade->IsBoardMoving);
    world->Destroy(&core->GetGameObject());
    // The object is gone, so the fixture's pointer must not be used again. The bus sits on another
    // object and still counts turn ends.
    core = nullptr;
    Settle();
    EXPECT_EQ(playerTurnsEnded, 0);
    EXPECT_EQ(aiTurnsEnded, 0);
}

class M3Hints : public M3Turns {
protected:
    // The cell must hold a tile, as the result of Tile is dereferenced unchecked; on a moving
    // board ask for the tile first.
    engine::GameObject* Ring(int x, int y) const { return Tile(x, y)->GetGameObject().Find("Hint"); }
    std::string HintState(int x, int y) const {
        return Ring(x, y)->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name;
    }
    float RingAlpha(int x, int y) const { return Ring(x, y)->GetComponent<engine::SpriteRenderer>()->color.a; }

    // The cells whose tile is pulsing, row by row.
    std::set<Cell> Hinted() const {
        std::set<Cell> cells;
        for (int y = 0; y < board->boardSizeVertically; ++y)
            for (int x = 0; x < board->boardSizeHorizontally; ++x)
                if (HintState(x, y) == "Hint") cells.insert({x, y});
        return cells;
    }
    // A tile with several moves counts once here, just as it has a single ring to pulse.
    std::set<Cell> Movable() const {
        std::set<Cell> cells;
        for (const CharacterMove& m : core->FindAllPossibleMoves()) cells.insert(*m.PieceToMove);
        return cells;
    }
};

TEST_F(M3Hints, AHintPulsesTheRingOfEveryTileThatCanBeDraggedIntoAMatchAndThenLetsItGo) {
    LaySkullSwap();
    StartDuel();
    const std::set<Cell> movable = Movable();
    // The known skull swap must be among them, so the comparison with the hinted cells is not one
    // of two empty sets.
    ASSERT_TRUE(movable.count({1, 2}));
    EXPECT_TRUE(Hinted().empty());
    EXPECT_FLOAT_EQ(RingAlpha(1, 2), 0);
    core->ShowHint();
    Frames(1);
    EXPECT_EQ(Hinted(), movable);
    Frames(17);  // 0.3 s: the first swell at its brightest
    EXPECT_GT(RingAlpha(1, 2), 0.8f);
    EXPECT_GT(Ring(1, 2)->GetTransform().LocalScale().x, 1.1f);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (!movable.count({x, y})) {
                EXPECT_FLOAT_EQ(RingAlpha(x, y), 0) << x << "," << y;
            }
    // With the 18 frames before, this makes 98, a little over 1.6 s at 60 a second. By then the
    // pulse must have ended and left alpha and scale at their resting values.
    Frames(80);
    EXPECT_TRUE(Hinted().empty());
    EXPECT_FLOAT_EQ(RingAlpha(1, 2), 0);
    EXPECT_FLOAT_EQ(Ring(1, 2)->GetTransform().LocalScale().x, 1);
    // The same duellist may ask again.
    core->ShowHint();
    Frames(1);
    EXPECT_EQ(Hinted(), movable);
}

TEST_F(M3Hints, NoHintShowsInTheComputersTurnOrWhileTilesMove) {
    LaySkullSwap();
    StartDuel();
    // The turn is handed over directly, without playing it, so the board stays still and only the
    // wrong turn can hold the hint back.
    core->SetCurrentCharacter(&opponent);
    core->ShowHint();
    Frames(1);
    EXPECT_TRUE(Hinted().empty());
    // With the player current again, the moving board is the only reason left to refuse.
    core->SetCurrentCharacter(&player);
    ASSERT_TRUE(PlaySkullSwap());
    Frames(1);
    ASSERT_TRUE(cascade->IsBoardMoving);
    core->ShowHint();
    Frames(1);
    // A cell may be without a tile while the board moves, so the ring is read only where one
    // stands.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (Tile(x, y)) {
                EXPECT_NE(HintState(x, y), "Hint") << x << "," << y;
            }
}

TEST_F(M3Turns, TheDifficultyKeepsWithinTheConfiguredBounds) {
    const struct {
        float given, kept;
    } cases[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100}};
    for (const auto& c : cases) {
        core->SetGameDifficulty(c.given);
        EXPECT_FLOAT_EQ(core->GameDifficulty, c.kept) << c.given;
    }
    // The minimum changes after the core was set up, so the bound must be read from the
    // configuration on each call: -5 now gives 10 where it gave 0 above.
    config->minGameDifficulty = 10;
    core->SetGameDifficulty(-5);
    EXPECT_FLOAT_EQ(core->GameDifficulty, 10);
}

}  // namespace
}  // namespace Match3Test
