#pragma once
#include <functional>

#include "mechanics/gameplay/BaseGameplayCore.h"

namespace Match3 {

class M3_Character;

// The running duel: its difficulty, the two duellists and the end of a turn. It keeps no
// score of its own; a won duel's coins become the score (the level manager sets it). The
// board's turn cycle (filling the board, the move search, shuffles) is not part of this yet.
class M3_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    // What the computer opponent reads; within the configured bounds.
    float GameDifficulty = 0;

    // Clamped to the main configuration's minGameDifficulty..maxGameDifficulty.
    void SetGameDifficulty(float difficulty);
    // Both end their turns through EndTurn.
    void SetPlayers(M3_Character* player, M3_Character* opponent);
    // The character whose turn ends cools its meters, then the turn end is told.
    void EndTurn();

    M3_Character* PlayerOne() const { return playerOneMatch3Character_; }
    M3_Character* PlayerTwo() const { return playerTwoMatch3Character_; }
    M3_Character* CurrentCharacter() const { return currentMatch3CharacterTurn_; }
    void SetCurrentCharacter(M3_Character* character) { currentMatch3CharacterTurn_ = character; }

    // --- Road to the turn cycle's hint, which the turns side attaches ---
    // Hints the possible moves unless it is the computer's turn or the board is moving; the
    // HUD's hint button calls it. Empty until the turn cycle is part of the game.
    std::function<void()> ShowHint;

    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}

private:
    M3_Character* playerOneMatch3Character_ = nullptr;
    M3_Character* playerTwoMatch3Character_ = nullptr;
    M3_Character* currentMatch3CharacterTurn_ = nullptr;
};

}  // namespace Match3
