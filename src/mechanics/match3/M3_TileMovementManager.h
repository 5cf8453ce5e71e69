#pragma once
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/match3/M3_Point.h"

namespace Match3 {

class M3_GameplayCore;
class M3_NodePiece;

// The player's drag of a tile: picked up on a press, leaning half a step toward the chosen
// neighbour while held, swapped with it on release (or sent home). Tiles hand their presses
// and releases in; the player controller takes no part.
class M3_PieceMovementManager : public engine::Component {
public:
    // Takes the core and the current HUD's border d (the drag's threshold) and d / 2 (the lean).
    void Init(M3_GameplayCore* match3Manager);
    // Nothing while a tile is held.
    void SetCurrentPiece(M3_NodePiece* piece);
    // Swaps the held tile with the chosen neighbour as the player's move, or sends it home.
    void EmptyCurrentPiece();
    void FollowMousePosition();

    // Board input is the player's only in its own turn.
    static bool IsPlayerTurn(const M3_GameplayCore* core);

    M3_NodePiece* CurrentPiece() const { return _currentPiece.Get(); }
    bool IsCurrentPieceSelected() const { return _isCurrentPieceSelected; }
    M3_Point NewIndex() const { return _newIndex; }

    void Update() override;
    // After the tiles have had this frame's press: any other press leaves a spell's tile pick.
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    // The pointer in world units, the tiles' own, or in screen units without a camera.
    engine::Vec2 PointerPosition() const;

    engine::Weak<M3_GameplayCore> _match3Manager;
    engine::Weak<M3_NodePiece> _currentPiece;
    bool _isCurrentPieceSelected = false;
    engine::Vec2 _mouseStartPos;
    M3_Point _newIndex;
    float _offsetDistance = 0;
    float _halfOffset = 0;
    bool _blockMovement = false;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_PieceMovementManager> : FoundIncludingInactive<Match3::M3_PieceMovementManager> {};

}  // namespace Root
