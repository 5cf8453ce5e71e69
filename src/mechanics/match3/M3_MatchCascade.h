#pragma once
#include <functional>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/match3/M3_FlippedTile.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_Point.h"

namespace Match3 {

class M3_BoardManager;
class M3_IDuellist;
class M3_NodePiece;

// The duel's board logic: which tiles match around a cell, a duellist's swap and its swap
// back, and the cascade that clears matches for the mover, lets tiles fall, spawns new ones
// from above and repeats until the board settles.
//
// The duel's gameplay core is reached through the three seams below, which it sets when it
// takes the board over: its current character, its end of turn, and the bus's
// MatchForCharacter. Unset, they do nothing.
class M3_MatchCascade : public engine::Component {
public:
    std::function<M3_IDuellist*()> CurrentCharacter;
    std::function<void()> EndTurn;
    std::function<void(M3_IDuellist*)> MatchForCharacter;

    int PointNumberForPiece = 100;
    bool IsBoardMoving = false;

    // Takes the board and sizes the spawn counters to its current width.
    void Init(M3_BoardManager* board);
    // One zero counter per column of the board as it is now; each level start calls it.
    void ResetSpawnCounters();
    void ClearInteractedPieces() { _currentlyInteractedPieces.clear(); }

    // The cells matching around c (c itself only through a neighbour), without duplicates.
    std::vector<M3_Point> GetAllConnectedPieces(M3_Point c, bool isMainPieceToCheck) const;
    void FlipPiece(M3_Point first, M3_Point second, bool isPlayerMove);
    engine::Routine MoveSwappedPiecesRoutine(engine::Weak<M3_NodePiece> pieceOne, engine::Weak<M3_NodePiece> pieceTwo,
                                             bool isPlayerMove);
    engine::Routine MovePiecesOnBoardRoutine();
    void FillEmptyNodesDown();
    void ResetPiece(M3_NodePiece* piece);
    engine::Routine ResetPiecePositionRoutine(engine::Weak<M3_NodePiece> piece);
    void TakeActionAccordingToNode(M3_NodeTypeEnum type, M3_Point point, M3_NodePiece* piece);
    void DestroyAllPieceType();
    void SwithTokenTypesOnBoard(M3_NodeTypeEnum typeFrom, M3_NodeTypeEnum typeTo);
    M3_FlippedPiece* GetFlippedPiece(const M3_NodePiece* piece, bool& isSecondExist);

    const std::vector<engine::Weak<M3_NodePiece>>& CurrentlyInteractedPieces() const { return _currentlyInteractedPieces; }
    const std::vector<M3_FlippedPiece>& FlippedPieces() const { return _flippedPieces; }
    const std::vector<int>& SpawnedIndexArray() const { return _spawnedIndexArray; }
    // A column's spawn counter; the core's refill spawns above the board through it too.
    int& SpawnCounterAt(int x) { return SpawnCounter(x); }

    // Tiles this cascade has spawned so far; back to 0 when it ends.
    int SpawnedThisCascade() const { return _spawnedThisCascade; }

private:
    int& SpawnCounter(int x);
    void StartCascade();
    // A new tile of that type for the cell, spawned above its column and sent home.
    void SpawnInto(M3_Point cell, M3_NodeTypeEnum type);
    // A weighted draw that completes no line or square at the cell, as the board stands.
    M3_NodeTypeEnum DrawWithoutMatchAt(M3_Point cell);
    int BoardCells() const;

    M3_BoardManager* _board = nullptr;
    std::vector<engine::Weak<M3_NodePiece>> _currentlyInteractedPieces;
    std::vector<M3_FlippedPiece> _flippedPieces;
    std::vector<int> _spawnedIndexArray;
    int _spawnedThisCascade = 0;
    bool _reportedStop = false;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_MatchCascade> : FoundIncludingInactive<Match3::M3_MatchCascade> {};

}  // namespace Root
