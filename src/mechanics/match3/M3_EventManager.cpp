/*
 * Raises TurnEnded before the event of the side that moved, so handlers of the general event run
 * first.
 */
#include "mechanics/match3/M3_EventManager.h"

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

void M3_EventManager::OnTurnEnded(const M3_Character& character) {
    TurnEnded.Raise();
    if (character.Type() == M3_CharacterType::AI)
        AITurnEnded.Raise();
    else
        PlayerTurnEnded.Raise();
}

}  // namespace Match3
