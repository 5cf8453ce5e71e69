#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider2D.h"

namespace Root {

struct PointOnCurve;
class ROOT_TracePainter;
class ROOT_TraceSpline;

// A trigger circle made by a traced band that marks points while its painter touches it:
// either one point (drawing in any order) or, in order, the band's first unmarked point,
// after which it moves on to the next one, and at the band's end on to the next shape.
class ROOT_PaintingTrigger : public engine::Component, public engine::Contact2DListener {
public:
    engine::Weak<ROOT_TraceSpline> _currentShape;
    engine::Weak<ROOT_TracePainter> _tracePainter;
    std::weak_ptr<PointOnCurve> _pointOnCurve;  // gone when its band is rebuilt
    engine::Color _filledColor = engine::Color::White();
    engine::Color _emptyColor = engine::Color::Black();
    bool _marked = false;
    bool _isInOrderTrigger = false;

    // A trigger for one point.
    void Init(const std::shared_ptr<PointOnCurve>& pointOnCurve, ROOT_TracePainter* painter, engine::Color filledColor, engine::Color emptyColor);
    // The in-order trigger of a band: a child of the band, standing on its first unmarked point.
    void Init(ROOT_TraceSpline* currentShape, ROOT_TracePainter* painter, engine::Color filledColor,
              engine::Color emptyColor);
    void Activate();

    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void MarkInOrder();
};

}  // namespace Root
