/*
 * Casts two board spells on small laid-out boards and checks what they charge and what the tiles
 * become. Give builds a spell owned by the player, CastSpell starts it, and the outcome is read
 * back from the player's ChaosMana, the mover's coins and the tiles. DESTROY_TOKENS is paid for on
 * the cast, while SWAP_TOKENS_ON_CHAOS waits for SelectBoardPieceType on the core.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanics/match3/M3_SpellBoardFixture.h"

namespace Match3Test {
namespace {

// The spells that work on the board, cast by the player in its turn.
class M3BoardSpells : public SpellBoardFixture {
protected:
    void SetUp() override {
        SpellBoardFixture::SetUp();
        // A spell from Give costs 5 chaos, so one charge shows as a drop from 20 to 15.
        player.ChaosMana = 20;
    }

    std::shared_ptr<Match3::M3_Spell> Give(const std::string& id) { return MakeSpell(player, id, {5, 0, 0, 0}); }
};

TEST_F(M3BoardSpells, DestroyTokensClearsEveryTileOfTheDrawnTypeForTheMover) {
    DrawOnly({M3_NodeTypeEnum::Coin});
    Lay({{"Coin", "Skull", "Fire"}, {"Ice", "Coin", "Skull"}});
    Give("DESTROY_TOKENS")->CastSpell();
    EXPECT_EQ(player.ChaosMana, 15);
    Settle();
    EXPECT_EQ(mover.coins, 2);
    // This cell was laid as a Coin; once that is destroyed, the Skull above it at (1, 0) drops
    // into its place.
    EXPECT_EQ(At(1, 1), M3_NodeTypeEnum::Skull);
    EXPECT_EQ(endTurns, 1);
}

TEST_F(M3BoardSpells, BoardSpellsCastWhileTheBoardMovesCostNothing) {
    DrawOnly({M3_NodeTypeEnum::Coin});
    Lay({{"Coin", "Skull", "Fire"}, {"Ice", "Coin", "Skull"}});
    cascade->IsBoardMoving = true;
    Give("DESTROY_TOKENS")->CastSpell();
    auto swap = Give("SWAP_TOKENS_ON_CHAOS");
    swap->CastSpell();
    // A refused cast must not leave a selection pending, or this pick would turn the Skull at (1,
    // 0) into ChaosMana and charge for it.
    core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_EQ(player.ChaosMana, 20);
    EXPECT_EQ(mover.coins, 0);
    EXPECT_EQ(At(1, 0), M3_NodeTypeEnum::Skull);
}

TEST_F(M3BoardSpells, ThePickedTypeBecomesChaosManaAndOnlyThenIsPaidFor) {
    Lay({{"Skull", "Coin", "Skull"}, {"Fire", "Skull", "Ice"}});
    auto spell = Give("SWAP_TOKENS_ON_CHAOS");
    spell->CastSpell();
    ASSERT_TRUE(core->InSelectionMode);
    EXPECT_EQ(player.ChaosMana, 20);
    core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_FALSE(core->InSelectionMode);
    EXPECT_EQ(player.ChaosMana, 15);
    const std::vector<M3_NodeTypeEnum> expected = {M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Coin,
                                                   M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Fire,
                                                   M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::Ice};
    // At takes the column first, so this reads the board row by row, as it was laid.
    const std::vector<M3_NodeTypeEnum> types = {At(0, 0), At(1, 0), At(2, 0), At(0, 1), At(1, 1), At(2, 1)};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(Tile(1, 1)->Value(), M3_NodeTypeEnum::ChaosMana);
}

TEST_F(M3BoardSpells, PickingChaosManaItselfChangesNothingAndCostsNothing) {
    Lay({{"ChaosMana", "Coin", "Skull"}, {"Fire", "ChaosMana", "Ice"}});
    auto spell = Give("SWAP_TOKENS_ON_CHAOS");
    spell->CastSpell();
    // Keeping the pointer catches a tile swapped for a new ChaosMana piece, which comparing types
    // would miss.
    Match3::M3_NodePiece* before = Tile(0, 0);
    core->SelectBoardPieceType(M3_NodeTypeEnum::ChaosMana);
    EXPECT_FALSE(core->InSelectionMode);
    EXPECT_EQ(player.ChaosMana, 20);
    EXPECT_EQ(Tile(0, 0), before);
}

}  // namespace
}  // namespace Match3Test
