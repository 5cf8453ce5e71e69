/*
 * Settles what follows a finished turn. CurrentCharacterEndTurnHandler checks who ended it and
 * picks the player's or the opponent's handler; both call TurnEnded with the roles swapped. That
 * either raises setCurrentCharacterEvent for the next duellist or passes the winner to
 * TriggerEndGame.
 */
#include "mechanics/match3/M3_TurnManager.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_Character.h"

namespace Match3 {

M3_TurnManager::M3_TurnManager(M3_Character* playerOne, M3_Character* playerTwo)
    : _playerOne(playerOne), _playerTwo(playerTwo) {
    if (playerOne && playerTwo && playerOne->CharacterName() == playerTwo->CharacterName())
        engine::Log::Error("Both duellists are named " + playerOne->CharacterName() + ": their timed effects aim at both");
}

void M3_TurnManager::CurrentCharacterEndTurnHandler(M3_Character* curChar) {
    // Both the pointer and the type must fit: player two has to be AI and player one must not be,
    // otherwise the turn end is logged and goes no further.
    if (curChar && _playerTwo && curChar == _playerTwo && curChar->Type() == M3_CharacterType::AI) {
        PlayerTwoTurnEndedHandler();
    } else if (curChar && _playerOne && curChar == _playerOne && curChar->Type() != M3_CharacterType::AI) {
        PlayerOneTurnEndedHandler();
    } else {
        engine::Log::Error("No such character");
    }
}

void M3_TurnManager::PlayerOneTurnEndedHandler() {
    TurnEnded(_playerOne, _playerTwo, "End turn: Player 1", "GameOver: Player 1 won", "GameOver: Player 2 won");
}

void M3_TurnManager::PlayerTwoTurnEndedHandler() {
    TurnEnded(_playerTwo, _playerOne, "End turn: Player 2", "GameOver: Player 2 won", "GameOver: Player 1 won");
}

void M3_TurnManager::TurnEnded(M3_Character* ended, M3_Character* next, const char* endLine, const char* endedWonLine,
                               const char* nextWonLine) {
    // Developer output: at error level every played duel would read as faulty.
    Root::ROOT_DebugManager::Log(endLine);
    M3_Character* winner = nullptr;
    // Checked before the other side's health, so with both at 0 the one whose turn ended loses.
    // With 12 against 0 the one who just moved wins.
    if (ended && ended->CurrentHp() <= 0) {
        Root::ROOT_DebugManager::Log(nextWonLine);
        winner = next;
    } else if (next && next->CurrentHp() > 0) {
        setCurrentCharacterEvent.Raise(next);
        return;
    } else {
        Root::ROOT_DebugManager::Log(endedWonLine);
        winner = ended;
    }
    // The continuation captures this, so it must not be run after the turn manager is destroyed.
    if (TriggerEndGame) TriggerEndGame(winner, [this, next] { setCurrentCharacterEvent.Raise(next); });
}

}  // namespace Match3
