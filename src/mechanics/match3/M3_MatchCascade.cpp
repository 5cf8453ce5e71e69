/*
 * Runs the board after a swap: tiles slide, matches are cleared, columns fall and refill, and this
 * repeats until nothing moves and the turn ends. FlipPiece begins it, and MovePiecesOnBoardRoutine
 * does the work frame by frame. _currentlyInteractedPieces is the shared work list: falling,
 * spawned and reset tiles are added to it, and the cascade judges a listed tile once it comes to
 * rest. IsBoardMoving tells the helpers that a routine is already running, so that they do not
 * start another. Init must supply the board first.
 */
#include "mechanics/match3/M3_MatchCascade.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_Node.h"
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

namespace {
// D0 the row below, D1 right, D2 the row above, D3 left.
constexpr std::array<M3_Point, 4> Directions = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

void AddUnique(std::vector<M3_Point>& points, M3_Point p) {
    if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
}

// A level that draws one kind only (or few) refills lines that match again at once, and its
// cascade would never settle. Once a cascade has spawned a whole board of tiles, new tiles
// complete no match where they land; should no kind manage that, after four boards the
// cascade stops clearing and lets its tiles rest.
constexpr int AvoidMatchesAfterBoards = 1;
// On an 8 by 8 board, 64 spawned tiles switch on the careful draw and 256 stop the clearing.
constexpr int StopClearingAfterBoards = 4;
}  // namespace

void M3_MatchCascade::Init(M3_BoardManager* board) {
    _board = board;
    ResetSpawnCounters();
}

// Keeps one counter per column. Without a board, or with a negative width, there are none until
// SpawnCounter grows the array.
void M3_MatchCascade::ResetSpawnCounters() {
    _spawnedIndexArray.assign(static_cast<size_t>(std::max(_board ? _board->boardSizeHorizontally : 0, 0)), 0);
    // A cascade cut off by a level left mid-way starts the next level's count afresh.
    _spawnedThisCascade = 0;
    _reportedStop = false;
}

int M3_MatchCascade::BoardCells() const {
    return _board ? std::max(_board->boardSizeHorizontally, 0) * std::max(_board->boardSizeVertically, 0) : 0;
}

int& M3_MatchCascade::SpawnCounter(int x) {
    // A board made wider since the last sizing grows its counters rather than reading past them.
    if (x >= static_cast<int>(_spawnedIndexArray.size())) _spawnedIndexArray.resize(static_cast<size_t>(x) + 1, 0);
    return _spawnedIndexArray[static_cast<size_t>(x)];
}

// Collects the tiles of c's kind that form a match with it: a line of three with c at its end, a
// line with c in the middle, or a 2 by 2 square with c at a corner. An empty result means no
// match. The direct search leaves c itself out.
std::vector<M3_Point> M3_MatchCascade::GetAllConnectedPieces(M3_Point c, bool isMainPieceToCheck) const {
    std::vector<M3_Point> found;
    if (!_board) return found;
    const M3_NodeTypeEnum t = _board->GetValueAtPoint(c);
    auto is = [&](M3_Point p) { return _board->GetValueAtPoint(p) == t; };
    for (const M3_Point d : Directions) {
        const M3_Point one = c + d, two = one + d;
        if (is(one) && is(two)) {
            AddUnique(found, one);
            AddUnique(found, two);
        }
    }
    for (const auto& [a, b] : {std::pair{Directions[0], Directions[2]}, std::pair{Directions[1], Directions[3]}}) {
        if (is(c + a) && is(c + b)) {
            AddUnique(found, c + a);
            AddUnique(found, c + b);
        }
    }
    // Each turn takes two neighbouring directions and the diagonal between them. For i = 0 these
    // are (0, 1), (1, 0) and (1, 1), the other three corners of one square; the modulo pairs the
    // last direction with the first.
    for (size_t i = 0; i < Directions.size(); ++i) {
        const M3_Point di = Directions[i], e = Directions[(i + 1) % 4];
        if (is(c + di) && is(c + e) && is(c + di + e)) {
            AddUnique(found, c + di);
            AddUnique(found, c + e);
            AddUnique(found, c + di + e);
        }
    }
    // This step also brings in c itself: in a row c, c+1, c+2 the direct search finds the last
    // two, and the search from c+1 then finds c on its other side. Passing false below keeps the
    // recursion from going further.
    if (isMainPieceToCheck) {
        // One level deep: the tiles matching with those that match c.
        const std::vector<M3_Point> direct = found;
        for (const M3_Point p : direct)
            for (const M3_Point q : GetAllConnectedPieces(p, false)) AddUnique(found, q);
    }
    return found;
}

// The two nodes exchange their pieces at once, and the routine then slides the tiles into place. A
// second cell that holds nothing to swap sends the first tile back to its own place. Only a
// player's swap is recorded and later tested for a match.
void M3_MatchCascade::FlipPiece(M3_Point first, M3_Point second, bool isPlayerMove) {
    if (!_board || static_cast<int>(_board->GetValueAtPoint(first)) < 0) return;
    M3_Node* firstNode = _board->GetMatch3NodeAtPoint(first);
    M3_NodePiece* a = firstNode ? firstNode->Piece() : nullptr;
    if (!a) return;
    if (static_cast<int>(_board->GetValueAtPoint(second)) <= 0) {
        ResetPiece(a);
        return;
    }
    M3_Node* secondNode = _board->GetMatch3NodeAtPoint(second);
    M3_NodePiece* b = secondNode->Piece();
    if (!b) {
        ResetPiece(a);
        return;
    }
    firstNode->SetPiece(b, true);
    secondNode->SetPiece(a, true);
    if (isPlayerMove) _flippedPieces.emplace_back(a, b);
    StartRoutine(MoveSwappedPiecesRoutine(engine::Weak<M3_NodePiece>(a), engine::Weak<M3_NodePiece>(b), isPlayerMove));
}

engine::Routine M3_MatchCascade::MoveSwappedPiecesRoutine(engine::Weak<M3_NodePiece> pieceOne,
                                                          engine::Weak<M3_NodePiece> pieceTwo, bool isPlayerMove) {
    IsBoardMoving = true;
    for (;;) {
        M3_NodePiece* a = pieceOne.Get();
        M3_NodePiece* b = pieceTwo.Get();
        // Both step every frame, even once one has arrived.
        const bool aMoving = a && a->UpdateStateOfPiece();
        const bool bMoving = b && b->UpdateStateOfPiece();
        if (!aMoving && !bMoving) break;
        co_await engine::NextFrame{};
    }
    M3_NodePiece* a = pieceOne.Get();
    M3_NodePiece* b = pieceTwo.Get();
    if (isPlayerMove) {
        if (!a || !b) {
            IsBoardMoving = false;
            co_return;
        }
        // Taken after the slide, so these are the cells the tiles hold now, and a swap back can
        // use the same two points.
        const M3_Point atA{a->IndexX(), a->IndexY()}, atB{b->IndexX(), b->IndexY()};
        std::vector<M3_Point> matched = GetAllConnectedPieces(atA, true);
        for (const M3_Point p : GetAllConnectedPieces(atB, true)) AddUnique(matched, p);
        if (!matched.empty()) {
            _currentlyInteractedPieces.emplace_back(a);
            _currentlyInteractedPieces.emplace_back(b);
            StartCascade();
        } else {
            // Passing false makes this a plain move back: it is neither recorded nor tested for
            // matches, so it cannot set off another swap.
            FlipPiece(atA, atB, false);
        }
        // IsBoardMoving stays set here, because the cascade or the swap back goes on moving tiles
        // and clears the flag when it ends.
        co_return;
    }
    IsBoardMoving = false;
}

// The work list should hold the tiles to judge before this is called. With an empty list the
// routine ends after one pass and does not call EndTurn.
void M3_MatchCascade::StartCascade() { StartRoutine(MovePiecesOnBoardRoutine()); }

engine::Routine M3_MatchCascade::MovePiecesOnBoardRoutine() {
    IsBoardMoving = true;
    bool isListNotEmpty = true, shouldEndTurn = false;
    int connectedPieceCount = 0;
    while (isListNotEmpty) {
        // Resting tiles are gathered in a list of their own, because handling them adds to and
        // erases from _currentlyInteractedPieces, which must not happen while that container is
        // being walked.
        std::vector<M3_NodePiece*> settled;
        std::erase_if(_currentlyInteractedPieces, [](const engine::Weak<M3_NodePiece>& p) { return !p; });
        for (const auto& entry : _currentlyInteractedPieces)
            if (M3_NodePiece* piece = entry.Get(); !piece->UpdateStateOfPiece()) settled.push_back(piece);
        const bool stopClearing = _spawnedThisCascade >= StopClearingAfterBoards * BoardCells();
        if (stopClearing && !settled.empty() && !_reportedStop) {
            _reportedStop = true;
            Root::ROOT_DebugManager::LogWarning("The cascade spawned " + std::to_string(_spawnedThisCascade) +
                                                " tiles and every kind still matches: its tiles rest unmatched");
        }
        for (M3_NodePiece* tile : settled) {
            const M3_Point at{tile->IndexX(), tile->IndexY()};
            // SpawnCounter guards only the upper end of its index, so a negative column has to be
            // kept out here.
            if (at.x >= 0) {
                int& counter = SpawnCounter(at.x);
                // A tile at rest frees one waiting place above its column; the lower bound of 0
                // matters because tiles that were not spawned come to rest here too.
                counter = std::clamp(counter - 1, 0, std::max(_board->boardSizeHorizontally, 0));
            }
            for (const M3_Point p : stopClearing ? std::vector<M3_Point>{} : GetAllConnectedPieces(at, true)) {
                M3_Node* node = _board->GetMatch3NodeAtPoint(p);
                if (!node) continue;
                if (M3_NodePiece* cleared = node->Piece(); cleared && !node->IsPieceEmpty())
                    TakeActionAccordingToNode(cleared->Value(), p, cleared);
                ++connectedPieceCount;
                node->SetPiece(nullptr, false);
            }
            if (MatchForCharacter) MatchForCharacter(CurrentCharacter ? CurrentCharacter() : nullptr);
            // Filled after each tile, so the next settled tile is judged on a board without the
            // holes just made. IsBoardMoving is set, so this call starts no second cascade.
            FillEmptyNodesDown();
            shouldEndTurn = true;
            // Removes the oldest entry for this tile only. If the fill has just made the same tile
            // fall, its newer entry stays in the list and keeps it moving.
            auto found = std::find_if(_currentlyInteractedPieces.begin(), _currentlyInteractedPieces.end(),
                                      [tile](const engine::Weak<M3_NodePiece>& p) { return p.Get() == tile; });
            if (found != _currentlyInteractedPieces.end()) _currentlyInteractedPieces.erase(found);
        }
        if (_currentlyInteractedPieces.empty()) isListNotEmpty = false;
        co_await engine::EndOfFrame{};
    }
    IsBoardMoving = false;
    _spawnedThisCascade = 0;
    _reportedStop = false;
    if (shouldEndTurn) {
        // Developer output only: an error line would read as a fault in every played duel.
        Root::ROOT_DebugManager::Log("Cascade points: " + std::to_string(connectedPieceCount * PointNumberForPiece));
        // Called last, when the flag and the cascade's counts are already cleared, so whatever the
        // callback starts finds the board at rest.
        if (EndTurn) EndTurn();
    }
}

// Works up each column from the bottom row, giving every None cell the nearest tile above it. In a
// column of four with holes in rows 2 and 3, row 3 takes the tile of row 1, row 2 takes that of
// row 0, and rows 1 and 0 get new tiles.
void M3_MatchCascade::FillEmptyNodesDown() {
    if (!_board) return;
    const int width = _board->boardSizeHorizontally, height = _board->boardSizeVertically;
    // Matches are judged once every tile has fallen: new tiles then land in a board whose old
    // tiles no longer move, in the order they would have been made.
    const bool avoidMatches = _spawnedThisCascade >= AvoidMatchesAfterBoards * BoardCells();
    std::vector<M3_Point> toSpawn;
    for (int x = 0; x < width; ++x) {
        for (int y = height - 1; y >= 0; --y) {
            M3_Node* cell = _board->GetNodeAt(x, y);
            if (!cell || cell->value != M3_NodeTypeEnum::None) continue;
            // The scan runs one row past the top, to -1. Meeting Empty means no tile can fall from
            // above, so a new one is made.
            for (int b = y - 1; b >= -1; --b) {
                const M3_NodeTypeEnum above = _board->GetValueAtPoint({x, b});
                if (above == M3_NodeTypeEnum::None) continue;
                if (above == M3_NodeTypeEnum::Empty) {
                    if (avoidMatches)
                        toSpawn.push_back({x, y});
                    else
                        SpawnInto({x, y}, _board->FillRandomPiece());
                    break;
                }
                M3_Node* from = _board->GetNodeAt(x, b);
                M3_NodePiece* falling = from->Piece();
                cell->SetPiece(falling, true);
                if (falling) _currentlyInteractedPieces.emplace_back(falling);
                // The source cell becomes a hole in turn, and the loop fills it later because it
                // lies higher up; going from top to bottom would miss it.
                from->SetPiece(nullptr, false);
                break;
            }
        }
    }
    for (const M3_Point cell : toSpawn) SpawnInto(cell, DrawWithoutMatchAt(cell));
    if (!IsBoardMoving) StartCascade();
}

// New tiles of one column queue above the board: with the counter at 0 the first starts at row -4
// and the next at -5, so they do not overlap. ResetPiece puts the tile on the work list, from
// which the cascade moves it down.
void M3_MatchCascade::SpawnInto(M3_Point cell, M3_NodeTypeEnum type) {
    int& counter = SpawnCounter(cell.x);
    M3_NodePiece* piece = _board->SpawnNewPiece(type, {cell.x, -4 - counter});
    if (piece) {
        piece->Init(cell.x, cell.y, piece->AnchoredPosition());
        _board->GetNodeAt(cell.x, cell.y)->SetPiece(piece, true);
        ResetPiece(piece);
    }
    ++counter;
    ++_spawnedThisCascade;
}

// Puts each kind from Skull to StarMana into the cell in turn and notes those that would match
// there, then draws among the rest. Tiles spawned earlier in the same fill are already on the
// board, so they count as neighbours.
M3_NodeTypeEnum M3_MatchCascade::DrawWithoutMatchAt(M3_Point cell) {
    std::vector<M3_NodeTypeEnum> matching;
    const M3_NodeTypeEnum was = _board->GetValueAtPoint(cell);
    for (int value = static_cast<int>(M3_NodeTypeEnum::Skull); value <= static_cast<int>(M3_NodeTypeEnum::StarMana); ++value) {
        const auto type = static_cast<M3_NodeTypeEnum>(value);
        _board->SetValueAtPoint(cell, type);
        if (!GetAllConnectedPieces(cell, false).empty()) matching.push_back(type);
    }
    // The trial values were written to the real board, so the cell must get its own value back
    // before anything else reads it.
    _board->SetValueAtPoint(cell, was);
    const M3_NodeTypeEnum drawn = _board->FillRandomPieceExcept(matching);
    // Every kind matches here: the weighted draw, and the cascade's stop ends it.
    return drawn == M3_NodeTypeEnum::None ? _board->FillRandomPiece() : drawn;
}

void M3_MatchCascade::ResetPiece(M3_NodePiece* piece) {
    if (!piece) return;
    piece->ResetPosition();
    _currentlyInteractedPieces.emplace_back(piece);
    // A running cascade moves listed tiles itself. Otherwise this routine brings the tile home
    // without testing for matches, and its entry stays in the list for the next cascade to judge.
    if (!IsBoardMoving) StartRoutine(ResetPiecePositionRoutine(engine::Weak<M3_NodePiece>(piece)));
}

engine::Routine M3_MatchCascade::ResetPiecePositionRoutine(engine::Weak<M3_NodePiece> piece) {
    while (M3_NodePiece* tile = piece.Get()) {
        if (!tile->UpdateStateOfPiece()) break;
        co_await engine::NextFrame{};
    }
}

void M3_MatchCascade::TakeActionAccordingToNode(M3_NodeTypeEnum type, M3_Point point, M3_NodePiece* piece) {
    if (type == M3_NodeTypeEnum::Empty || type == M3_NodeTypeEnum::None || !piece) return;
    piece->OnDestroyAction(CurrentCharacter ? CurrentCharacter() : nullptr, point.x, point.y);
}

// Removes one kind, picked by the board's random draw rather than by the caller. The scan goes
// from the top row down and refills after each removal, so the column above drops into rows
// already passed, and new tiles of the same kind there are left alone.
void M3_MatchCascade::DestroyAllPieceType() {
    if (!_board) return;
    const M3_NodeTypeEnum t = _board->FillRandomPiece();
    for (int y = 0; y < _board->boardSizeVertically; ++y) {
        for (int x = 0; x < _board->boardSizeHorizontally; ++x) {
            M3_Node* node = _board->GetNodeAt(x, y);
            if (!node || node->value != t) continue;
            if (M3_NodePiece* piece = node->Piece(); piece && !node->IsPieceEmpty()) {
                piece->GetGameObject().SetActive(false);
                TakeActionAccordingToNode(piece->Value(), {piece->IndexX(), piece->IndexY()}, piece);
            }
            node->SetPiece(nullptr, false);
            FillEmptyNodesDown();
        }
    }
}

// Changes the tiles in place and lists them for judging, but starts no cascade: matches made this
// way are cleared by a cascade already running or by the next one.
void M3_MatchCascade::SwithTokenTypesOnBoard(M3_NodeTypeEnum typeFrom, M3_NodeTypeEnum typeTo) {
    if (!_board) return;
    for (int y = 0; y < _board->boardSizeVertically; ++y) {
        for (int x = 0; x < _board->boardSizeHorizontally; ++x) {
            M3_Node* node = _board->GetNodeAt(x, y);
            if (!node || node->value != typeFrom) continue;
            _board->ForceChangeValueAtPoint({x, y}, typeTo);
            if (M3_NodePiece* piece = node->Piece()) _currentlyInteractedPieces.emplace_back(piece);
        }
    }
}

// Returns the earliest recorded swap in which the piece has a partner, with the flag set to match
// the result. The pointer leads into _flippedPieces, to which FlipPiece appends, so use it at once
// rather than keeping it across a later swap.
M3_FlippedPiece* M3_MatchCascade::GetFlippedPiece(const M3_NodePiece* piece, bool& isSecondExist) {
    for (M3_FlippedPiece& record : _flippedPieces) {
        record.GetSecondPiece(piece);
        if (record.isSecondExist) {
            isSecondExist = true;
            return &record;
        }
    }
    isSecondExist = false;
    return nullptr;
}

}  // namespace Match3
