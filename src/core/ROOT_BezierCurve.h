#pragma once
#include "engine/core/Weak.h"

namespace Root {

class ROOT_BezierPoint;
struct ROOT_OrientedPoint;

// One cubic segment between two curve points: the start point, its outgoing control point,
// the end point's incoming control point and the end point.
class ROOT_BezierCurve {
public:
    void SetPoints(ROOT_BezierPoint* newStartPoint, ROOT_BezierPoint* newEndPoint);
    // The point at t (clamped to 0..1) and the way the curve runs there; false, with the
    // origin and no rotation, when either end is missing.
    bool TryGetPoint(float t, ROOT_OrientedPoint& point) const;

private:
    engine::Weak<ROOT_BezierPoint> _startPoint, _endPoint;
};

}  // namespace Root
