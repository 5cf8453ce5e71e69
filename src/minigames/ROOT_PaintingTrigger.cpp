/*
 * Marks sampled points of a traced band as filled while the band's own painter touches the
 * trigger. The two Init overloads choose the mode: a trigger tied to one point switches itself off
 * once that point is marked, while an in-order trigger steps from point to point of its shape.
 * When that shape has no unmarked point left, the trigger asks it to pass control to the next
 * shape, which may call Init on this same trigger again.
 */
#include "minigames/ROOT_PaintingTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/PointOnCurve.h"
#include "minigames/ROOT_TracePainter.h"
#include "minigames/ROOT_TraceSpline.h"

namespace Root {

void ROOT_PaintingTrigger::Init(const std::shared_ptr<PointOnCurve>& pointOnCurve, ROOT_TracePainter* painter,
                                engine::Color filledColor, engine::Color emptyColor) {
    _pointOnCurve = pointOnCurve;
    _currentShape.Reset();
    _tracePainter.Reset(painter);
    _filledColor = filledColor;
    _emptyColor = emptyColor;
    _marked = false;
    _isInOrderTrigger = false;
}

void ROOT_PaintingTrigger::Init(ROOT_TraceSpline* currentShape, ROOT_TracePainter* painter, engine::Color filledColor,
                                engine::Color emptyColor) {
    _pointOnCurve.reset();
    _currentShape.Reset(currentShape);
    _tracePainter.Reset(painter);
    _filledColor = filledColor;
    _emptyColor = emptyColor;
    _marked = false;
    _isInOrderTrigger = true;
    if (!currentShape) return;
    GetGameObject().SetParent(currentShape->gameObject());
    if (const PointOnCurve* first = currentShape->GetFirstUnmarkedPoint())
        GetTransform().SetPosition(first->Point.Position);
}

void ROOT_PaintingTrigger::Activate() {
    _marked = false;
    GetGameObject().SetActive(true);
}

void ROOT_PaintingTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    if (_marked) return;
    const ROOT_TracePainter* painter = _tracePainter.Get();
    // The null test on the painter matters: without it, a collider that has no painter component
    // would compare equal to a lost painter.
    if (!painter || other.GetGameObject().GetComponent<ROOT_TracePainter>() != painter) return;
    if (_isInOrderTrigger) {
        MarkInOrder();
        return;
    }
    // A rebuild of the band drops its old points, so a trigger left from before finds nothing here
    // and marks nothing.
    std::shared_ptr<PointOnCurve> point = _pointOnCurve.lock();
    if (!point) return;
    point->IsMarked = true;
    point->PaintMesh(_filledColor, _emptyColor);
    _marked = true;
    GetGameObject().SetActive(false);
}

void ROOT_PaintingTrigger::MarkInOrder() {
    ROOT_TraceSpline* shape = _currentShape.Get();
    if (!shape) return;
    PointOnCurve* point = shape->GetFirstUnmarkedPoint();
    if (!point) return;
    point->IsMarked = true;
    point->PaintMesh(_filledColor, _emptyColor);
    // The search must follow the marking above, or it would return the same point again.
    if (const PointOnCurve* next = shape->GetFirstUnmarkedPoint()) {
        GetTransform().SetPosition(next->Point.Position);
        return;
    }
    // After a hand-over this trigger may already be set up for the next shape, so marking or
    // deactivating it here would stop the drawing there.
    if (shape->MoveTriggerToNext()) return;
    _marked = true;
    GetGameObject().SetActive(false);
}

}  // namespace Root
