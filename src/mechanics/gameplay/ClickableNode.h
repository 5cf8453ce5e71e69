#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Mechanics {

// Which of a visual's two animation controllers an animation call uses.
enum class AnimatorControllerEnum : int { BASE = 0, CUSTOM = 1 };

// The visual of a board object: where it sits on the board, its lock mark, its drawing order
// and its pointer. Presses reach the board mechanics' common bus first, then the object's own
// listeners.
class ClickableNode : public engine::Component, public engine::Pointer2DListener {
public:
    engine::Weak<engine::GameObject> _lockedObjectSprite;
    int DefaultOrderInLayer = 0;
    engine::Weak<engine::Animator> Animator;
    float BoardVelocity = 1;
    bool IsMovingByMouse = false;

    engine::Event<> PointerDown;
    engine::Event<> PointerUp;
    engine::Event<> DestroyAction;

    virtual int IndexX() const { return _indexX; }
    virtual int IndexY() const { return _indexY; }
    virtual void SetIndex(int x, int y) {
        _indexX = x;
        _indexY = y;
    }

    // Index, place under the parent and the current piece size.
    virtual void Init(int x, int y, engine::Vec2 anchoredPosition);
    engine::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(engine::Vec2 position);

    void AnimateLock();
    void AnimateUnlock();

    // The order every renderer of the visual draws at; the world depth follows it (minus the
    // order), so nearer objects also take the pointer first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    void SetDefaultOrderInLayer() { SetSortingOrder(DefaultOrderInLayer); }

    void OnMouseDown() override { OnPointerDown(); }
    void OnMouseUp() override { OnPointerUp(); }
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    void OnDestroy() override { OnDestroyAction(); }
    void OnDestroyAction() { DestroyAction.Raise(); }

    // The world size of one piece on the current HUD's board, 0 without one.
    static float SizeOfPiece();

protected:
    // Raises the common bus's touch events, as every board object's press and release do.
    static void RaiseItemTouchDown();
    static void RaiseItemTouchUp();

private:
    int _indexX = 0, _indexY = 0;
    int _sortingOrder = 0;
};

}  // namespace Mechanics
