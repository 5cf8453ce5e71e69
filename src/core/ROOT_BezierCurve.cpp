/*
 * Evaluates one curve segment between two weakly held points, whose current positions are read at
 * each call, so moving a point moves the curve.
 */
#include "core/ROOT_BezierCurve.h"

#include <algorithm>

#include "core/FUNCTIONS.h"
#include "core/ROOT_BezierPoint.h"
#include "core/ROOT_OrientedPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void ROOT_BezierCurve::SetPoints(ROOT_BezierPoint* newStartPoint, ROOT_BezierPoint* newEndPoint) {
    _startPoint.Reset(newStartPoint);
    _endPoint.Reset(newEndPoint);
}

bool ROOT_BezierCurve::TryGetPoint(float t, ROOT_OrientedPoint& point) const {
    // Reset first, so a failed call leaves no stale result in the caller's point.
    point = ROOT_OrientedPoint();
    const ROOT_BezierPoint* start = _startPoint.Get();
    const ROOT_BezierPoint* end = _endPoint.Get();
    if (!start || !end) return false;
    // The curve leaves through the start's second control point and arrives through the end's
    // first. A t of 1.5 counts as 1.
    point = FUNCTIONS::GetPointOnCurve(std::clamp(t, 0.0f, 1.0f), start->GetTransform().Position(), start->SecondPointPos(),
                                       end->FirstPointPos(), end->GetTransform().Position());
    return true;
}

}  // namespace Root
