/*
 * Prepares a duel for spell tests. SetUp extends DuelFixture with turn countdowns and a gameplay
 * core, and gives both duellists 100 health and pools that hold up to 30. Tests then switch the
 * turn with GiveTurn and compare mana through Pools.
 */
#pragma once
#include <memory>
#include <string>

#include "mechanics/match3/M3_DuelFixture.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MakeSpell.h"
#include "mechanics/match3/M3_Spell.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"

namespace Match3Test {

// The duel of DuelFixture with the turn countdowns and a gameplay core that both duellists
// belong to; the player holds the turn.
struct SpellFixture : DuelFixture {
    Match3::M3_TurnCountDownManager* countDowns = nullptr;
    Match3::M3_GameplayCore* core = nullptr;

    void SetUp() override {
        DuelFixture::SetUp();
        // DuelFixture::SetUp has to run first, since the object looked up by name here must
        // already exist.
        countDowns = world.FindByName("Mechanic_M3")->AddComponent<Match3::M3_TurnCountDownManager>();
        core = world.CreateObject("Arena")->AddComponent<Match3::M3_GameplayCore>();
        player.Init("hero_1", 100, 100, 30, 30, 30, 30, &opponent, core, {}, Match3::M3_CharacterType::PlayerOne);
        opponent.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, core, {}, Match3::M3_CharacterType::AI);
        core->SetPlayers(&player, &opponent);
        GiveTurn(player);
    }

    // Keeps the core's current character and both turn flags in agreement. Countdowns are advanced
    // separately, with EndTurn or the bus.
    void GiveTurn(Match3::M3_Character& character) {
        core->SetCurrentCharacter(&character);
        character.IsCurrentTurn = true;
        (&character == &player ? opponent : player).IsCurrentTurn = false;
    }

    // The order is chaos, sun, moon, star, as in a spell's costs, so the two compare directly.
    static Match3::M3_Spell::ManaCosts Pools(const Match3::M3_Character& character) {
        return {character.ChaosMana, character.SunMana, character.MoonMana, character.StarMana};
    }
};

}  // namespace Match3Test
