#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ClickableNode.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class RectTransform;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Match3 {

class M3_IDuellist;

// A tile on the duel's board: its type, its glide to its cell, and what it does for the
// duellist who cleared it. The nine kinds each override Value, OnDestroyAction and GetTargetToFly.
class M3_NodePiece : public Mechanics::ClickableNode {
public:
    // The cell's anchored position for a tile of size s and border d.
    static engine::Vec2 CellPosition(int x, int y, float sizeOfPiece, float distanceBetweenPieces) {
        return {distanceBetweenPieces + sizeOfPiece * static_cast<float>(x),
                -distanceBetweenPieces - sizeOfPiece * static_cast<float>(y)};
    }
    // Within this distance of its target a tile snaps onto it and has arrived.
    static constexpr float ArrivalDistance = 0.1f;

    void Awake() override;
    // Takes the current HUD's piece size and border, the board's tile speed, the index, its
    // target and name; the tile is neither moved nor scaled (the position argument is not used).
    void Init(int x, int y, engine::Vec2 anchoredPosition) override;
    void SetIndex(int x, int y) override;
    void ResetPosition();
    void ChangeName();

    virtual M3_NodeTypeEnum Value() const { return M3_NodeTypeEnum::Empty; }
    // Plays the destroy animation; the kinds then act for the character and fly to their target.
    virtual void OnDestroyAction(M3_IDuellist* character, int x, int y);
    virtual engine::GameObject* GetTargetToFly(M3_IDuellist* character) const;

    // Moves a share of the remaining way, the same each frame at a given frame time.
    void MovePieceTo(engine::Vec2 target);
    // One frame of the glide home: true while the tile is still on its way.
    bool UpdateStateOfPiece();

    void HintPieceAsPossibleMove();
    void ResetTile();
    void OnDestroyAnimationEnd();

    engine::SpriteRenderer* TileSprite();
    engine::BoxCollider2D* TileCollider() const { return _tileCollider.Get(); }
    engine::Vec2 Position() const { return _position; }
    bool IsPieceMoving() const { return _isPieceMoving; }
    float SizeOfPieceTaken() const { return _sizeOfPiece; }

    // A press over the UI does not reach the board.
    void OnPointerDown() override;
    // Subscribed to the tile's own PointerDown and PointerUp. A press in the player's turn on a
    // board at rest picks the tile up, or hands its type to a spell's pick; the release drops it.
    virtual void OnMatch3PointerDown();
    virtual void OnMatch3PointerUp();

protected:
    // The destroy animation, the effect's own part left to the kinds, then the flight.
    void FlyToTarget(M3_IDuellist* flyTarget, int x, int y);

private:
    engine::Vec2 _position;
    bool _isPieceMoving = false;
    float _distanceBetweenPieces = 0;
    float _sizeOfPiece = 0;
    // Taken at Init with d and s: a glide step asks no registry.
    float _speedOfPieces = 10;
    engine::Weak<engine::BoxCollider2D> _tileCollider;
    engine::Weak<engine::Animator> _hintAnimator;
    engine::Weak<engine::SpriteRenderer> _tileSpriteRenderer;
};

}  // namespace Match3
