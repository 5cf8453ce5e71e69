#pragma once
#include "mechanics/match3/M3BoardFixture.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MakeSpell.h"

namespace Match3Test {

// The board of BoardFixture in a duel: a gameplay core with the player (holding the turn)
// against the computer, and the matching acting for a recording mover against another.
class SpellBoardFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        core = world->CreateObject("Arena")->AddComponent<Match3::M3_GameplayCore>();
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &opponent, core, {}, Match3::M3_CharacterType::PlayerOne);
        opponent.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, core, {}, Match3::M3_CharacterType::AI);
        core->SetPlayers(&player, &opponent);
        core->SetCurrentCharacter(&player);
        player.IsCurrentTurn = true;
        cascade->CurrentCharacter = [this] { return &mover; };
        cascade->EndTurn = [this] { ++endTurns; };
        mover.opponent = &other;
        other.opponent = &mover;
    }

    Match3::M3_GameplayCore* core = nullptr;
    Match3::M3_Character player, opponent;
    RecordingDuellist mover, other;
    int endTurns = 0;
};

}  // namespace Match3Test
