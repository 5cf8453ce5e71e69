/*
 * Exercises the search for matches and the cascade that a swap sets off: tiles glide, matches
 * clear for the mover, tiles above fall, new ones come in over the top, and this repeats until the
 * board rests and the turn ends. Most tests lay out a board and call the cascade directly, then
 * check the state at once or after Settle. The cascade reaches the duel through three callbacks,
 * which the fixture points at a recording mover and two counters. Node values change before the
 * tiles arrive, so tests look at both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mechanics/match3/M3BoardFixture.h"

namespace Match3Test {
namespace {

class M3Matching : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Set after the base SetUp, because the cascade does not exist before it. The lambdas
        // capture the fixture, whose recorders and counters they use.
        cascade->CurrentCharacter = [this] { return &mover; };
        cascade->EndTurn = [this] { ++endTurns; };
        cascade->MatchForCharacter = [this](Match3::M3_IDuellist* character) {
            ++matchesForCharacter;
            EXPECT_EQ(character, &mover);
        };
        mover.opponent = &other;
        other.opponent = &mover;
    }

    // A board of that size holding only None, so that only the cells set afterwards match.
    void Blank(int width, int height) {
        // None cells hold no tile. Values written into them later are still found as matches, so
        // the search reads the nodes' values and needs no tiles.
        Lay(std::vector<std::vector<std::string>>(static_cast<size_t>(height),
                                                  std::vector<std::string>(static_cast<size_t>(width), "None")));
    }

    std::vector<M3_Point> Connected(M3_Point c) const {
        // The flag asks for the checked cell to be part of the result. Sorting makes comparisons
        // independent of the order in which the search finds cells.
        std::vector<M3_Point> found = cascade->GetAllConnectedPieces(c, true);
        std::sort(found.begin(), found.end());
        return found;
    }

    // One text per row from the top down, with the names parted by single spaces, such as "Skull
    // Fire Ice". A failed comparison then prints a readable board.
    std::vector<std::string> Types() const {
        std::vector<std::string> rows;
        for (int y = 0; y < board->boardSizeVertically; ++y) {
            std::string row;
            for (int x = 0; x < board->boardSizeHorizontally; ++x)
                row += (x ? " " : "") + std::string(Match3::NameOf(At(x, y)));
            rows.push_back(row);
        }
        return rows;
    }

    RecordingDuellist mover, other;
    int endTurns = 0, matchesForCharacter = 0;
};

// Both ends are included: Row(2, 0, 4) gives the five cells from (0, 2) to (4, 2).
std::vector<M3_Point> Row(int y, int x0, int x1) {
    std::vector<M3_Point> points;
    for (int x = x0; x <= x1; ++x) points.push_back({x, y});
    return points;
}

TEST_F(M3Matching, LinesAndSquaresMatchAroundACellAndAnLDoesNot) {
    // A match is three or more in a straight line or a full two by two square, found from
    // whichever of its cells is asked. The line of 6 shows the limit: from (0, 2) the search
    // returns (0, 2) to (4, 2) and leaves out (5, 2).
    const struct {
        std::string_view what;
        std::vector<M3_Point> cells;
        M3_Point checked;
        std::vector<M3_Point> expected;
    } cases[] = {
        {"line of 3 at its end", Row(0, 0, 2), {0, 0}, Row(0, 0, 2)},
        {"line of 3 at its middle", Row(0, 0, 2), {1, 0}, Row(0, 0, 2)},
        {"line of 3 at its far end", Row(0, 0, 2), {2, 0}, Row(0, 0, 2)},
        {"column of 3 at its middle", {{4, 1}, {4, 2}, {4, 3}}, {4, 2}, {{4, 1}, {4, 2}, {4, 3}}},
        {"line of 5 at an end", Row(2, 0, 4), {0, 2}, Row(2, 0, 4)},
        {"line of 6 at an end gives the first 5", Row(2, 0, 5), {0, 2}, Row(2, 0, 4)},
        {"square at its top left", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {1, 1}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"square at its top right", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {2, 1}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"square at its bottom left", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {1, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"square at its bottom right", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"L of 3 at its corner", {{0, 0}, {1, 0}, {0, 1}}, {0, 0}, {}},
        {"L of 3 at its arm", {{0, 0}, {1, 0}, {0, 1}}, {1, 0}, {}},
        {"L of 3 at its foot", {{0, 0}, {1, 0}, {0, 1}}, {0, 1}, {}},
        {"two in a row", Row(3, 2, 3), {2, 3}, {}},
    };
    for (const auto& c : cases) {
        // Laid out again for each case, so that no Fire from the case before can join in.
        Blank(7, 5);
        for (const M3_Point p : c.cells) board->SetValueAtPoint(p, M3_NodeTypeEnum::Fire);
        std::vector<M3_Point> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Connected(c.checked), expected) << c.what;
    }
}

// Checked at (0, 0) without the flag, the line of three gives only its other two cells.
TEST_F(M3Matching, AFlatCheckLeavesTheCheckedCellOut) {
    Blank(5, 3);
    for (const M3_Point p : Row(0, 0, 2)) board->SetValueAtPoint(p, M3_NodeTypeEnum::Skull);
    std::vector<M3_Point> flat = cascade->GetAllConnectedPieces({0, 0}, false);
    std::sort(flat.begin(), flat.end());
    EXPECT_EQ(flat, (std::vector<M3_Point>{{1, 0}, {2, 0}}));
}

// No line or square anywhere, and none made by swapping the two top-left tiles.
const std::vector<std::vector<std::string>> NoMatch = {{"Skull", "Fire", "Ice"}, {"Coin", "Diamond", "Skull"},
                                                       {"Fire", "Ice", "Coin"}};

TEST_F(M3Matching, ASwapWithoutAMatchGoesBackAndTheSameDuellistMovesAgain) {
    Lay(NoMatch);
    Match3::M3_NodePiece* skull = Tile(0, 0);
    Match3::M3_NodePiece* fire = Tile(1, 0);
    cascade->FlipPiece({0, 0}, {1, 0}, true);
    EXPECT_TRUE(cascade->IsBoardMoving);
    // The values change places within the call, while the tiles still have to glide there.
    EXPECT_EQ(At(0, 0), M3_NodeTypeEnum::Fire);
    Frames(1);
    // After one frame the skull is under way, somewhere between its old place at 0.5 and the new
    // one at 1.5.
    EXPECT_LT(skull->AnchoredPosition().x, D + S);
    EXPECT_GT(skull->AnchoredPosition().x, D);
    Settle();
    EXPECT_EQ(Types(), (std::vector<std::string>{"Skull Fire Ice", "Coin Diamond Skull", "Fire Ice Coin"}));
    EXPECT_EQ(Tile(0, 0), skull);
    EXPECT_EQ(Tile(1, 0), fire);
    EXPECT_FLOAT_EQ(skull->AnchoredPosition().x, D);
    EXPECT_FLOAT_EQ(fire->AnchoredPosition().x, D + S);
    EXPECT_EQ(endTurns, 0);
    EXPECT_EQ(matchesForCharacter, 0);
    EXPECT_EQ(other.damage, 0);
    // Only the duellist's own swap is recorded, not the swap back.
    ASSERT_EQ(cascade->FlippedPieces().size(), 1u);
    bool isSecondExist = false;
    // The flag is written on both lookups: true for the fire tile that took part, and back to
    // false for a tile that did not. GetSecondPiece returns the partner of the tile it is given,
    // here the skull.
    Match3::M3_FlippedPiece* record = cascade->GetFlippedPiece(fire, isSecondExist);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(isSecondExist);
    EXPECT_EQ(record->GetSecondPiece(fire), skull);
    EXPECT_EQ(cascade->GetFlippedPiece(Tile(2, 2), isSecondExist), nullptr);
    EXPECT_FALSE(isSecondExist);
}

TEST_F(M3Matching, ASwapIntoNoneOrOffTheBoardSendsTheTileBackAndStartsNoSwap) {
    // (1, 0) is on the board but has no tile, while the other three points are outside it. All
    // four have to be refused in the same way.
    const struct {
        std::string_view what;
        M3_Point second;
    } cases[] = {{"into None", {1, 0}}, {"off the left", {-1, 0}}, {"off the top", {0, -1}}, {"off the right", {3, 0}}};
    for (const auto& c : cases) {
        Lay({{"Skull", "None", "Fire"}, {"Coin", "Diamond", "Ice"}});
        Match3::M3_NodePiece* skull = Tile(0, 0);
        skull->SetAnchoredPosition({D + 0.6f, -D});  // dragged partway
        // Emptied first, so that the single entry expected afterwards can only be the tile sent
        // back by this swap.
        cascade->ClearInteractedPieces();
        cascade->FlipPiece({0, 0}, c.second, true);
        EXPECT_FALSE(cascade->IsBoardMoving) << c.what;
        EXPECT_EQ(At(0, 0), M3_NodeTypeEnum::Skull) << c.what;
        EXPECT_EQ(Tile(0, 0), skull) << c.what;
        EXPECT_TRUE(cascade->FlippedPieces().empty()) << c.what;
        ASSERT_EQ(cascade->CurrentlyInteractedPieces().size(), 1u) << c.what;
        EXPECT_EQ(cascade->CurrentlyInteractedPieces()[0].Get(), skull);
        // The tile has to glide home from x = 1.1 to 0.5 although no cascade is running.
        Frames(120);
        EXPECT_FLOAT_EQ(skull->AnchoredPosition().x, D) << c.what;
    }
}

TEST_F(M3Matching, ASwapFromNowhereDoesNothing) {
    Lay({{"None", "Skull"}});
    cascade->FlipPiece({-1, 0}, {1, 0}, true);
    cascade->FlipPiece({0, 0}, {1, 0}, true);  // None is not below 0: its missing tile stops it
    EXPECT_FALSE(cascade->IsBoardMoving);
    EXPECT_TRUE(cascade->CurrentlyInteractedPieces().empty());
    EXPECT_EQ(At(1, 0), M3_NodeTypeEnum::Skull);
}

TEST_F(M3Matching, RefillsOfAColumnSpawnFourRowsAboveAndStackUpwards) {
    Lay({{"Skull"}, {"Fire"}, {"Ice"}, {"Ice"}, {"Ice"}});
    DrawOnly({M3_NodeTypeEnum::Coin});
    Match3::M3_NodePiece* skull = Tile(0, 0);
    Match3::M3_NodePiece* fire = Tile(0, 1);
    // Takes the three lower tiles out of their nodes, leaving a gap of three below skull and fire.
    // Fire then drops from row 1 to 4 and skull from 0 to 3.
    for (int y = 2; y <= 4; ++y) board->GetNodeAt(0, y)->SetPiece(nullptr, false);
    cascade->ClearInteractedPieces();
    cascade->IsBoardMoving = true;  // as inside the cascade, which steps the tiles itself
    cascade->FillEmptyNodesDown();
    EXPECT_EQ(Tile(0, 4), fire);
    EXPECT_EQ(Tile(0, 3), skull);
    // The first new tile of a column starts at row -4 and each later one a row higher, which keeps
    // them from overlapping. Each of the three has six rows to fall, for example from -4 to 2. Row
    // -4 lies at y = -0.5 + 4 = 3.5.
    const struct {
        int row, spawnRow;
    } spawned[] = {{2, -4}, {1, -5}, {0, -6}};
    for (const auto& s : spawned) {
        Match3::M3_NodePiece* tile = Tile(0, s.row);
        ASSERT_NE(tile, nullptr) << s.row;
        EXPECT_EQ(tile->Value(), M3_NodeTypeEnum::Coin);
        EXPECT_EQ(tile->IndexY(), s.row);
        EXPECT_FLOAT_EQ(tile->AnchoredPosition().y, -D - S * static_cast<float>(s.spawnRow)) << s.row;
        EXPECT_FLOAT_EQ(tile->Position().y, -D - S * static_cast<float>(s.row));
    }
    // The column's counter has counted its three spawns; it is what sets the next start row one
    // higher.
    EXPECT_EQ(cascade->SpawnedIndexArray()[0], 3);
    // The two fallen tiles and the three new ones wait for the cascade.
    EXPECT_EQ(cascade->CurrentlyInteractedPieces().size(), 5u);
}

TEST_F(M3Matching, AMatchingSwapClearsForTheMoverAndEndsTheTurnOnceWithOneMatchEventPerSettledTile) {
    // The swap of (1, 2) and (1, 1) makes the bottom row three skulls; the two rows above fall
    // one row and make no line. No new tile can be made (the coin has no template), so only
    // the swapped pair and the six fallen tiles settle: eight events.
    Lay({{"Fire", "Ice", "Fire"}, {"Diamond", "Skull", "Diamond"}, {"Skull", "Coin", "Skull"}});
    DrawOnly({M3_NodeTypeEnum::Coin});
    // Coin stays the only kind drawn but can no longer be built, so the cells emptied at the top
    // remain None and no refill can start a second match.
    std::erase(tiles->nodePiecesPrefabs, "M3_CoinTile");
    engine::LogCapture capture;
    cascade->FlipPiece({1, 2}, {1, 1}, true);
    Settle();
    // Three skulls at 5 damage each strike the opponent, not the mover.
    EXPECT_EQ(other.damage, 15);
    EXPECT_EQ(mover.damage, 0);
    EXPECT_EQ(endTurns, 1);
    EXPECT_EQ(matchesForCharacter, 8);
    EXPECT_EQ(Types(), (std::vector<std::string>{"None None None", "Fire Ice Fire", "Diamond Coin Diamond"}));
    EXPECT_TRUE(cascade->CurrentlyInteractedPieces().empty());
    EXPECT_TRUE(capture.Contains("Cascade points: 300"));
}

TEST_F(M3Matching, ACascadeRefillsTheBoardAndEndsTheTurnOnce) {
    Lay({{"Fire", "Ice", "Fire", "Coin"},
         {"Diamond", "Skull", "Diamond", "Ice"},
         {"Skull", "Coin", "Skull", "Fire"},
         {"Ice", "Fire", "Coin", "Diamond"}});
    // None of these kinds is on the board at the start, so a new tile cannot complete a line with
    // an old one. New tiles may still match each other, hence the lower bounds below.
    DrawOnly({M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana, M3_NodeTypeEnum::StarMana, M3_NodeTypeEnum::ChaosMana});
    cascade->FlipPiece({1, 2}, {1, 1}, true);
    Settle(2000);
    EXPECT_EQ(endTurns, 1);
    EXPECT_GE(matchesForCharacter, 5);  // the pair and at least three new tiles
    EXPECT_GE(other.damage, 15);
    int manaGained = 0;
    for (int pool = 0; pool < 4; ++pool) manaGained += mover.mana[pool];
    // Skulls and mana tiles each give 5, so the totals stay multiples of 5 however many rounds the
    // cascade takes.
    EXPECT_EQ(other.damage % 5, 0);
    EXPECT_EQ(manaGained % 5, 0);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // Above 0 means a real kind: neither None nor Empty may be left once the refill is
            // done.
            EXPECT_GT(static_cast<int>(At(x, y)), 0) << x << "," << y;
            ASSERT_NE(Tile(x, y), nullptr);
            EXPECT_FLOAT_EQ(Tile(x, y)->AnchoredPosition().y, -D - S * static_cast<float>(y));
        }
    // The counters must be back at 0, or the next refill would start its tiles too high.
    for (int counter : cascade->SpawnedIndexArray()) EXPECT_EQ(counter, 0);
}

TEST_F(M3Matching, ACascadeRefilledFromOneKindSettlesWithoutAMatchAndEndsTheTurnOnce) {
    // Every refill is a column of skulls that lines up again: without a stop the cascade
    // clears for the mover forever and the turn never ends.
    Lay({{"Fire", "Ice", "Fire", "Coin"},
         {"Diamond", "Skull", "Diamond", "Ice"},
         {"Skull", "Coin", "Skull", "Fire"},
         {"Ice", "Fire", "Coin", "Diamond"}});
    DrawOnly({M3_NodeTypeEnum::Skull});
    engine::LogCapture capture;
    cascade->FlipPiece({1, 2}, {1, 1}, true);
    Settle(6000);
    EXPECT_EQ(endTurns, 1);
    EXPECT_GE(other.damage, 15);
    bool otherKinds = false;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            ASSERT_NE(Tile(x, y), nullptr) << x << "," << y;
            // Asks the search at every cell, so the board as a whole rests without a match and not
            // just the columns that were refilled.
            EXPECT_TRUE(Connected({x, y}).empty()) << x << "," << y;
            EXPECT_FLOAT_EQ(Tile(x, y)->AnchoredPosition().y, -D - S * static_cast<float>(y));
            // Only skulls have weight here and the old tiles could also account for another kind,
            // so this shows that the board is mixed, not where each tile came from.
            otherKinds |= At(x, y) != M3_NodeTypeEnum::Skull;
        }
    EXPECT_TRUE(otherKinds);
    for (int counter : cascade->SpawnedIndexArray()) EXPECT_EQ(counter, 0);
    EXPECT_EQ(cascade->SpawnedThisCascade(), 0);
    // The kinds drawn besides the level's were enough: the cascade never gave up clearing.
    EXPECT_FALSE(capture.Contains("rest unmatched"));
}

TEST_F(M3Matching, ACascadeThatNoKindCanStopRestsUnmatchedAfterFourBoardsAndEndsTheTurnOnce) {
    // Skulls are the only kind with a template, so every new tile matches wherever it lands.
    tiles->nodePiecesPrefabs = {"M3_SkullTile"};
    Lay({{"Skull", "Skull", "Skull"}, {"Skull", "Skull", "Skull"}, {"Skull", "Skull", "Skull"}});
    DrawOnly({M3_NodeTypeEnum::Skull});
    engine::LogCapture capture;
    // Both tiles are skulls, so the swap changes nothing to look at, but the row still matches and
    // the cascade begins.
    cascade->FlipPiece({0, 2}, {1, 2}, true);
    Settle(6000);
    EXPECT_EQ(endTurns, 1);
    EXPECT_TRUE(capture.Contains("every kind still matches: its tiles rest unmatched"));
    // Four boards of new tiles cleared for the mover before it stopped.
    EXPECT_GE(other.damage, 5 * 4 * 9);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            ASSERT_NE(Tile(x, y), nullptr) << x << "," << y;
            EXPECT_EQ(At(x, y), M3_NodeTypeEnum::Skull);
            EXPECT_FLOAT_EQ(Tile(x, y)->AnchoredPosition().y, -D - S * static_cast<float>(y));
        }
    EXPECT_EQ(cascade->SpawnedThisCascade(), 0);
}

TEST_F(M3Matching, DestroyingATypeThatIsNotOnTheBoardClearsNothing) {
    Lay(NoMatch);
    DrawOnly({M3_NodeTypeEnum::StarMana});
    // The call names no kind: it takes one from the draw list, so drawing only StarMana fixes the
    // choice to a kind this board lacks.
    cascade->DestroyAllPieceType();
    EXPECT_FALSE(cascade->IsBoardMoving);
    Frames(5);
    EXPECT_EQ(endTurns, 0);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Skull Fire Ice", "Coin Diamond Skull", "Fire Ice Coin"}));
}

TEST_F(M3Matching, DestroyingATypeClearsEachOfItsTilesForTheMoverAndEndsTheTurn) {
    Lay(NoMatch);
    DrawOnly({M3_NodeTypeEnum::Coin});
    Match3::M3_NodePiece* coin = Tile(0, 1);
    cascade->DestroyAllPieceType();
    EXPECT_TRUE(cascade->IsBoardMoving);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    // Coins lie at (0, 1) and (2, 2), and both clear although they form no line. This is read
    // before Settle, because the refill brings in more coins that may match and add to the count.
    EXPECT_EQ(mover.coins, 2);
    Settle(2000);
    EXPECT_EQ(endTurns, 1);
}

TEST_F(M3Matching, SwitchingTypesChangesTilesInPlaceAndLeavesThemForTheNextCascade) {
    Lay(NoMatch);
    cascade->ClearInteractedPieces();
    cascade->SwithTokenTypesOnBoard(M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Diamond);
    // The fires at (1, 0) and (0, 2) have become diamonds. Both are kept as interacted tiles, yet
    // no cascade starts and no turn ends by this call alone.
    EXPECT_EQ(Types(), (std::vector<std::string>{"Skull Diamond Ice", "Coin Diamond Skull", "Diamond Ice Coin"}));
    EXPECT_EQ(cascade->CurrentlyInteractedPieces().size(), 2u);
    EXPECT_EQ(Tile(1, 0)->Value(), M3_NodeTypeEnum::Diamond);
    EXPECT_FALSE(cascade->IsBoardMoving);
    Frames(5);
    EXPECT_EQ(endTurns, 0);
}

}  // namespace
}  // namespace Match3Test
