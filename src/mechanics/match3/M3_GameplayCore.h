#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Routine.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_Point.h"

namespace Match3 {

class M3_BoardManager;
class M3_MatchCascade;
class M3_TurnManager;

// The running duel: its difficulty, the two duellists and the turn cycle on the board. A turn
// searches every swap that would match, shuffles a board without one, and hands the turn and
// its candidates to the duellist; its end goes to the turn manager. It keeps no score of its
// own; a won duel's coins become the score (the level manager sets it).
class M3_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    // What the computer opponent reads; within the configured bounds.
    float GameDifficulty = 0;

    // How a duel ends; the level finish manager's TriggerEndGame when unset.
    std::function<void(M3_Character* characterWon, std::function<void()> startNextPlayerTurnAction)> TriggerEndGame;

    M3_GameplayCore();
    ~M3_GameplayCore() override;

    // Takes the board and its matching; the parameters are not used.
    void Init(const Root::MinigameParameters& minigameParameters) override;
    // Clamped to the main configuration's minGameDifficulty..maxGameDifficulty.
    void SetGameDifficulty(float difficulty);
    // Both end their turns through EndTurn; a new turn manager starts their turns.
    void SetPlayers(M3_Character* player, M3_Character* opponent);
    // Fills the board without ready-made matches and gives the player the first turn.
    void OnStart() override;
    void SetCurrentPlayer(M3_Character* character);
    engine::Routine TakeTurn(M3_Character* curPlayer);
    void UpdatePlayersUIs();
    // The character whose turn ends cools its meters, the turn manager moves on, then the turn
    // end is told.
    void EndTurn();

    // Every swap of two neighbours that would match, rows top down, each row left to right,
    // the right neighbour before the upper one.
    std::vector<CharacterMove> FindAllPossibleMoves();
    void TryGetPotentialSwapActions(M3_Point point1, M3_Point point2, std::optional<CharacterMove>& firstMove,
                                    std::optional<CharacterMove>& secondMove);
    // Only in a player's turn on a resting board.
    void ShowHint();
    engine::Routine ResetShuffle();
    void RefillBoard();
    // Replaces tiles until no cell checked in reading order has a match.
    void VerifyBoard();
    // A uniform draw among the nine tile kinds without those listed; None when none is left.
    M3_NodeTypeEnum NewValue(const std::vector<M3_NodeTypeEnum>& removePieceList) const;
    void DebugLevelCompletion();

    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}

    // --- A spell's pick of a tile type ---
    bool InSelectionMode = false;
    // The next press on a resting tile hands its type to action.
    void SwitchIntoNodeSelectionMode(std::function<void(M3_NodeTypeEnum)> action);
    // Leaves the mode, then runs the waiting action with the type.
    void SelectBoardPieceType(M3_NodeTypeEnum nodeType);
    // Leaves the mode; the waiting action is dropped.
    void CancelSelectionMode();
    // --- end of the tile-type pick ---
    M3_Character* PlayerOne() const { return playerOneMatch3Character_; }
    M3_Character* PlayerTwo() const { return playerTwoMatch3Character_; }
    M3_Character* CurrentCharacter() const { return currentMatch3CharacterTurn_; }
    M3_Character* CurrentOpponent() const { return currentOpponent_; }
    void SetCurrentCharacter(M3_Character* character) { currentMatch3CharacterTurn_ = character; }
    M3_TurnManager* TurnManager() const { return match3TurnManager_.get(); }
    M3_BoardManager* Board() const;
    M3_MatchCascade* Cascade() const;
    bool IsBoardMoving() const;
    // Refills from new draws after the allowed shuffles found no move; 0 in a sound duel.
    int StuckBoardRefills() const { return stuckBoardRefills_; }

private:
    void WireCascade();
    void RefillBoardWith(const std::function<M3_NodeTypeEnum()>& draw);
    void HandOver(std::vector<CharacterMove>& potentialMoves);

    M3_Character* playerOneMatch3Character_ = nullptr;
    M3_Character* playerTwoMatch3Character_ = nullptr;
    M3_Character* currentMatch3CharacterTurn_ = nullptr;
    std::function<void(M3_NodeTypeEnum)> _spellActionToActivateOnPieceSelected;
    M3_Character* currentOpponent_ = nullptr;
    std::unique_ptr<M3_TurnManager> match3TurnManager_;
    int stuckBoardRefills_ = 0;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_GameplayCore> : FoundIncludingInactive<Match3::M3_GameplayCore> {};

}  // namespace Root
