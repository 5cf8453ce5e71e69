#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanics/match3/M3BoardFixture.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_SpellsFactory.h"

namespace Match3Test {
namespace {

using Match3::M3_Character;
using Match3::M3_CharacterType;

// The spells that work on the board, cast by the player in its turn.
class M3BoardSpells : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        core = world->CreateObject("Arena")->AddComponent<Match3::M3_GameplayCore>();
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &opponent, core, {}, M3_CharacterType::PlayerOne);
        opponent.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, core, {}, M3_CharacterType::AI);
        core->SetPlayers(&player, &opponent);
        core->SetCurrentCharacter(&player);
        player.IsCurrentTurn = true;
        player.ChaosMana = 20;
        cascade->CurrentCharacter = [this] { return &mover; };
        cascade->EndTurn = [this] { ++endTurns; };
    }

    std::shared_ptr<Match3::M3_Spell> Give(const std::string& id) {
        Match3::M3_SpellTypeEnum type = Match3::M3_SpellTypeEnum::NONE;
        auto spell = std::make_shared<Match3::M3_Spell>();
        spell->Init(type, id, id, Match3::M3_SpellsFactory::CreateSpellAction(id, type), {5, 0, 0, 0});
        spell->AttachCharacterToCast(&player);
        return spell;
    }

    Match3::M3_GameplayCore* core = nullptr;
    M3_Character player, opponent;
    RecordingDuellist mover;
    int endTurns = 0;
};

TEST_F(M3BoardSpells, DestroyTokensClearsEveryTileOfTheDrawnTypeForTheMover) {
    DrawOnly({M3_NodeTypeEnum::Coin});
    Lay({{"Coin", "Skull", "Fire"}, {"Ice", "Coin", "Skull"}});
    Give("DESTROY_TOKENS")->CastSpell();
    EXPECT_EQ(player.ChaosMana, 15);
    Settle();
    EXPECT_EQ(mover.coins, 2);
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
    const std::vector<M3_NodeTypeEnum> types = {At(0, 0), At(1, 0), At(2, 0), At(0, 1), At(1, 1), At(2, 1)};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(Tile(1, 1)->Value(), M3_NodeTypeEnum::ChaosMana);
}

}  // namespace
}  // namespace Match3Test
