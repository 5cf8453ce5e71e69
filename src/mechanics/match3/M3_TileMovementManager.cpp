/*
 * Turns a press, drag and release on a tile into a swap or a return home. SetCurrentPiece stores
 * the tile, the pointer's start and the tile's own cell; Update then runs FollowMousePosition,
 * which works out the chosen cell from the drag and leans the tile; EmptyCurrentPiece hands the
 * outcome to the cascade and clears the state. Apart from the drag, LateUpdate ends the core's
 * selection mode when a press lands on no tile.
 */
#include "mechanics/match3/M3_TileMovementManager.h"

#include <cmath>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_NodeTile.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"

namespace Match3 {

// Without a border controller both distances are 0: the smallest drag then picks a direction, and
// the tile does not lean.
void M3_PieceMovementManager::Init(M3_GameplayCore* match3Manager) {
    _match3Manager.Reset(match3Manager);
    Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    _offsetDistance = borders ? borders->DistanceBetweenPieces : 0;
    _halfOffset = _offsetDistance * 0.5f;
}

bool M3_PieceMovementManager::IsPlayerTurn(const M3_GameplayCore* core) {
    const M3_Character* current = core ? core->CurrentCharacter() : nullptr;
    return current && current->Type() != M3_CharacterType::AI;
}

engine::Vec2 M3_PieceMovementManager::PointerPosition() const {
    // The threshold d and the lean are in the tiles' units, so the drag is measured in them too.
    engine::Vec2 point;
    if (Merge::MRG_MoveOnBoardManager::PointerWorldPoint(GetWorld(), 0, point)) return point;
    return engine::Input::Of(GetWorld()).MousePosition();
}

void M3_PieceMovementManager::SetCurrentPiece(M3_NodePiece* piece) {
    if (!piece || _isCurrentPieceSelected) return;
    // Until the duel's start hands the core over, the scene's own is taken.
    if (!_match3Manager) Init(Root::Reach<M3_GameplayCore>());
    _currentPiece.Reset(piece);
    _mouseStartPos = PointerPosition();
    // Starting at the tile's own cell means a release before any drag is measured sends it home.
    _newIndex = {piece->IndexX(), piece->IndexY()};
    _isCurrentPieceSelected = true;
}

void M3_PieceMovementManager::FollowMousePosition() {
    M3_NodePiece* piece = _currentPiece.Get();
    if (!piece) return;
    const engine::Vec2 now = PointerPosition();
    const engine::Vec2 drag{now.x - _mouseStartPos.x, now.y - _mouseStartPos.y};
    const M3_Point cell{piece->IndexX(), piece->IndexY()};
    M3_Point direction{0, 0};
    // With d = 1, a drag of (1.2, 0.5) is 1.3 long and mostly sideways, so a tile at column 3, row
    // 2 chooses column 4, row 2 and leans 0.5 to the right. An exact diagonal chooses no
    // neighbour.
    if (std::sqrt(drag.x * drag.x + drag.y * drag.y) > _offsetDistance) {
        const float ax = std::fabs(drag.x), ay = std::fabs(drag.y);
        if (ax > ay)
            direction = {drag.x > 0 ? 1 : -1, 0};
        else if (ay > ax)
            // Up the screen is the row above.
            direction = {0, drag.y > 0 ? -1 : 1};
    }
    // Worked out afresh from the press point, so pulling the pointer back within d withdraws the
    // choice.
    _newIndex = cell + direction;
    engine::Vec2 target = piece->Position();
    if (_newIndex != cell) {
        target.x += static_cast<float>(direction.x) * _halfOffset;
        // Rows count downward while y grows upward, hence the minus: a row step of -1 raises the
        // tile.
        target.y += static_cast<float>(-direction.y) * _halfOffset;
    }
    piece->MovePieceTo(target);
}

void M3_PieceMovementManager::EmptyCurrentPiece() {
    if (!_isCurrentPieceSelected) return;
    M3_NodePiece* piece = _currentPiece.Get();
    M3_MatchCascade* cascade = Root::Reach<M3_MatchCascade>();
    if (piece && cascade) {
        const M3_Point cell{piece->IndexX(), piece->IndexY()};
        if (_newIndex == cell || _blockMovement)
            cascade->ResetPiece(piece);
        else
            cascade->FlipPiece(cell, _newIndex, true);
    }
    // Cleared even when the tile or the cascade is gone, or SetCurrentPiece would refuse every
    // later press.
    _currentPiece.Reset();
    _isCurrentPieceSelected = false;
    _blockMovement = false;
}

void M3_PieceMovementManager::Update() {
    if (_isCurrentPieceSelected) FollowMousePosition();
}

void M3_PieceMovementManager::LateUpdate() {
    M3_GameplayCore* core = _match3Manager ? _match3Manager.Get() : Root::Reach<M3_GameplayCore>();
    if (!core || !core->InSelectionMode || !engine::Input::Of(GetWorld()).GetMouseButtonDown(0)) return;
    const engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
    const engine::GameObject* selected = events ? events->CurrentSelected() : nullptr;
    if (!selected || !selected->GetComponent<M3_NodePiece>()) core->CancelSelectionMode();
}

void M3_PieceMovementManager::OnApplicationFocus(bool focused) {
    // Acts at the release: EmptyCurrentPiece then resets the tile whatever neighbour was chosen,
    // and lowers the flag.
    if (!focused) _blockMovement = true;
}

}  // namespace Match3
