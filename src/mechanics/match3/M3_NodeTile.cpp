/*
 * Carries a tile from its placement on a cell to its removal. SetIndex turns the cell into a
 * target position, and repeated UpdateStateOfPiece calls glide the tile there and report when it
 * has arrived. Init has to run before that, because the target and the glide step are computed
 * from the size, border and speed it takes. Presses go to the core's type selection or to the
 * movement manager, depending on the core's mode, and the tile's looks change through animator
 * triggers.
 */
#include "mechanics/match3/M3_NodeTile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_TileMovementManager.h"
#include "ui/InputManager.h"

namespace Match3 {

namespace {
constexpr std::string_view HINT_ACTIVATION_TRIGGER = "ActivateHint";
}

void M3_NodePiece::Awake() {
    engine::GameObject& self = GetGameObject();
    Animator.Reset(self.GetComponent<engine::Animator>());
    _tileSpriteRenderer.Reset(self.GetComponent<engine::SpriteRenderer>());
    _tileCollider.Reset(self.GetComponent<engine::BoxCollider2D>());
    if (engine::GameObject* hint = self.Find("Hint")) _hintAnimator.Reset(hint->GetComponent<engine::Animator>());
    // Both lambdas call virtual methods, so a kind that overrides a handler gets its own version
    // without subscribing again.
    PointerDown.Add(this, [this] { OnMatch3PointerDown(); });
    PointerUp.Add(this, [this] { OnMatch3PointerUp(); });
    if (!Animator) Root::ROOT_DebugManager::LogWarning("nodePiece is missing animator!");
    if (!self.GetRectTransform()) Root::ROOT_DebugManager::LogWarning("Rect of the tile is missing!");
    if (!_tileSpriteRenderer) Root::ROOT_DebugManager::LogWarning("Sprite renderer of the tile is missing!");
    if (!_tileCollider) Root::ROOT_DebugManager::LogWarning("Tile collider of the tile is missing!");
    if (!_hintAnimator) Root::ROOT_DebugManager::LogWarning("Animator for hints on node piece is missing!");
}

void M3_NodePiece::Init(int x, int y, engine::Vec2 /*anchoredPosition*/) {
    // Without borders both measures are 0, which puts the target of every cell at the origin.
    Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    _distanceBetweenPieces = borders ? borders->DistanceBetweenPieces : 0;
    _sizeOfPiece = borders ? borders->SizeOfPiece : 0;
    _speedOfPieces = M3_BoardManager::CurrentRules().speedOfPiecesOnBoard;
    // Comes last because the target is computed from the size and border taken above.
    SetIndex(x, y);
}

void M3_NodePiece::SetIndex(int x, int y) {
    ClickableNode::SetIndex(x, y);
    ResetPosition();
    ChangeName();
}

// With size 100 and border 10, cell (2, 1) gives x = 10 + 200 = 210 and y = -10 - 100 = -110; y
// goes down as rows increase.
void M3_NodePiece::ResetPosition() { _position = CellPosition(IndexX(), IndexY(), _sizeOfPiece, _distanceBetweenPieces); }

void M3_NodePiece::ChangeName() {
    GetGameObject().SetName("Node [" + std::to_string(IndexX()) + ", [" + std::to_string(IndexY()) + "]");
}

void M3_NodePiece::OnDestroyAction(M3_IDuellist* /*character*/, int /*x*/, int /*y*/) {
    if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(M3_BoardManager::CurrentRules().destroyTileTrigger);
}

engine::GameObject* M3_NodePiece::GetTargetToFly(M3_IDuellist* /*character*/) const { return nullptr; }

void M3_NodePiece::FlyToTarget(M3_IDuellist* flyTarget, int x, int y) {
    if (M3_BoardManager* board = Root::Reach<M3_BoardManager>()) board->DestroyPieceAnimate({x, y}, GetTargetToFly(flyTarget));
}

void M3_NodePiece::MovePieceTo(engine::Vec2 target) {
    // At speed 10 a frame of 0.02 s covers 0.2 of the remaining way. A frame of 0.5 s would give
    // 5, and the clamp to 1 lands the tile on its target instead of far past it.
    const float f = std::clamp(GetWorld().GetTime().DeltaTime() * _speedOfPieces, 0.0f, 1.0f);
    const engine::Vec2 at = AnchoredPosition();
    SetAnchoredPosition({at.x + (target.x - at.x) * f, at.y + (target.y - at.y) * f});
}

bool M3_NodePiece::UpdateStateOfPiece() {
    const engine::Vec2 at = AnchoredPosition();
    const float dx = _position.x - at.x, dy = _position.y - at.y;
    // Steps that cover a share of the rest keep shrinking and might never end, so the last stretch
    // is a snap. A step that lands exactly on the target still returns true; arrival is reported
    // by the next call.
    if (std::sqrt(dx * dx + dy * dy) > ArrivalDistance) {
        MovePieceTo(_position);
        _isPieceMoving = true;
        return true;
    }
    SetAnchoredPosition(_position);
    _isPieceMoving = false;
    return false;
}

void M3_NodePiece::HintPieceAsPossibleMove() {
    if (engine::Animator* hint = _hintAnimator.Get()) hint->SetTrigger(HINT_ACTIVATION_TRIGGER);
}

void M3_NodePiece::ResetTile() {
    if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(M3_BoardManager::CurrentRules().resetTileTrigger);
}

void M3_NodePiece::OnDestroyAnimationEnd() { GetGameObject().SetActive(false); }

void M3_NodePiece::OnPointerDown() {
    const Root::InputManager* input = Root::Reach<Root::InputManager>();
    // Without an input manager the press goes through unfiltered.
    if (input && !input->IsObjectInputValid(Root::InputMode::DOWN)) return;
    ClickableNode::OnPointerDown();
}

void M3_NodePiece::OnMatch3PointerDown() {
    const M3_MatchCascade* cascade = Root::Reach<M3_MatchCascade>();
    if (cascade && cascade->IsBoardMoving) return;
    M3_GameplayCore* core = Root::Reach<M3_GameplayCore>();
    // The core is used unchecked below, so this test is relied on to be false for a null core.
    if (!M3_PieceMovementManager::IsPlayerTurn(core)) return;
    // In selection mode the press only reports the tile's type; returning here keeps the same
    // press from also picking the tile up.
    if (core->InSelectionMode) {
        core->SelectBoardPieceType(Value());
        return;
    }
    if (M3_PieceMovementManager* movement = Root::Reach<M3_PieceMovementManager>()) movement->SetCurrentPiece(this);
}

void M3_NodePiece::OnMatch3PointerUp() {
    // Runs on each release, even when the matching press was refused.
    if (M3_PieceMovementManager* movement = Root::Reach<M3_PieceMovementManager>()) movement->EmptyCurrentPiece();
}

engine::SpriteRenderer* M3_NodePiece::TileSprite() {
    // Looks again when the reference is empty, so the sprite can be had before Awake has run.
    if (!_tileSpriteRenderer) _tileSpriteRenderer.Reset(GetGameObject().GetComponent<engine::SpriteRenderer>());
    return _tileSpriteRenderer.Get();
}

}  // namespace Match3
