#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class Transform;
}

namespace Root {

// One point of a chain of cubic curves: the point object's position and its two control
// points, the incoming (first) and the outgoing (second) one, each an object of its own.
class ROOT_BezierPoint : public engine::Component {
public:
    static inline const char* const FirstControlPointName = "ControlPointFirst";
    static inline const char* const SecondControlPointName = "ControlPointSecond";

    // --- Scene fields ---
    engine::Weak<engine::Transform> controlPointFirst, controlPointSecond;
    // The two control points mirror each other through the point (kept so by the scene tools).
    bool smoothCurve = true;

    bool IsSmooth() const { return smoothCurve; }
    // The control points' world positions; (0, -1, 0) and (0, 1, 0) without the object.
    engine::Vec3 FirstPointPos() const;
    engine::Vec3 SecondPointPos() const;
    // Moves the control point, when there is one.
    void SetFirstPointPos(engine::Vec3 position);
    void SetSecondPointPos(engine::Vec3 position);
    // True when both control points exist.
    bool ArePointsNull() const;

    // Makes the missing control points: children at world (0, -1, 0) and (0, 1, 0).
    void Awake() override;
};

}  // namespace Root
