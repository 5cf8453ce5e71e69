#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Match3 {

class M3_Character;

// The duel's own bus: the characters, the core and the level's end tell the HUD, the turn
// countdowns and the managers what happened. A raise calls the handlers in the order they
// were added and does nothing without any; a handler may remove itself while it is called.
class M3_EventManager : public engine::Component {
public:
    // Health, mana, a meter, coins or diamonds of a character changed.
    engine::Event<> PlayerStateAffected;
    engine::Event<> TurnEnded;
    engine::Event<> PlayerTurnEnded;
    engine::Event<> AITurnEnded;
    // True: the player won.
    engine::Event<bool> Match3LevelFinish;
    engine::Event<> TurnStart;
    // The character whose turn it is, once for every tile that came to rest.
    engine::Event<M3_Character*> MatchForCharacter;
    engine::Event<> ConfigSpreadSheetsLoaded;

    void OnPlayerStateAffected() { PlayerStateAffected.Raise(); }
    // TurnEnded, then AITurnEnded for the computer opponent and PlayerTurnEnded for anyone
    // else (by the character's type, never its name).
    void OnTurnEnded(const M3_Character& character);
    void OnMatch3LevelFinish(bool success) { Match3LevelFinish.Raise(success); }
    void OnTurnStart() { TurnStart.Raise(); }
    void OnMatchForCharacter(M3_Character* character) { MatchForCharacter.Raise(character); }
    void OnConfigSpreadSheetsLoaded() { ConfigSpreadSheetsLoaded.Raise(); }
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_EventManager> : FoundIncludingInactive<Match3::M3_EventManager> {};

}  // namespace Root
