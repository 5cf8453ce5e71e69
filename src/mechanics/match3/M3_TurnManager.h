#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace Match3 {

class M3_Character;

// Decides at each turn end whether the other duellist moves next or the duel is over. The
// duellists are told apart by their type (the computer opponent is AI), never by name.
class M3_TurnManager {
public:
    M3_TurnManager(M3_Character* playerOne, M3_Character* playerTwo);

    // Raised with the duellist who moves next.
    engine::Event<M3_Character*> setCurrentCharacterEvent;
    // How the duel ends; the gameplay core aims it at the level finish manager.
    std::function<void(M3_Character* characterWon, std::function<void()> startNextPlayerTurnAction)> TriggerEndGame;

    void CurrentCharacterEndTurnHandler(M3_Character* curChar);
    void PlayerOneTurnEndedHandler();
    void PlayerTwoTurnEndedHandler();

    M3_Character* PlayerOne() const { return _playerOne; }
    M3_Character* PlayerTwo() const { return _playerTwo; }

private:
    // The duellist whose turn ended first: one whose own burn took its last health has lost.
    void TurnEnded(M3_Character* ended, M3_Character* next, const char* endLine, const char* endedWonLine,
                   const char* nextWonLine);

    M3_Character* _playerOne = nullptr;
    M3_Character* _playerTwo = nullptr;
};

}  // namespace Match3
