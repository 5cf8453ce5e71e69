/*
 * Gives a curve point its two control objects and access to their positions. Awake fills the
 * missing ones; the getters fall back to fixed positions when a control object is gone, and the
 * setters then do nothing.
 */
#include "core/ROOT_BezierPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Root {

namespace {

engine::Vec3 PositionOr(const engine::Weak<engine::Transform>& point, engine::Vec3 fallback) {
    const engine::Transform* transform = point.Get();
    return transform ? transform->Position() : fallback;
}

void MakeControlPoint(engine::Component& owner, engine::Weak<engine::Transform>& point, const char* name, engine::Vec3 at) {
    // A control point already linked is kept where it is, so running Awake again adds no second
    // pair.
    if (point.Get()) return;
    engine::GameObject* made = owner.GetWorld().CreateObject(name, owner.gameObject());
    // The position is set after parenting and is in world space: for an owner at (5, 0, 0) the
    // first control point still lands at (0, -1, 0).
    made->GetTransform().SetPosition(at);
    point.Reset(&made->GetTransform());
}

}  // namespace

// The fallback matches the place where Awake creates this control point.
engine::Vec3 ROOT_BezierPoint::FirstPointPos() const { return PositionOr(controlPointFirst, {0, -1, 0}); }

engine::Vec3 ROOT_BezierPoint::SecondPointPos() const { return PositionOr(controlPointSecond, {0, 1, 0}); }

void ROOT_BezierPoint::SetFirstPointPos(engine::Vec3 position) {
    if (engine::Transform* transform = controlPointFirst.Get()) transform->SetPosition(position);
}

void ROOT_BezierPoint::SetSecondPointPos(engine::Vec3 position) {
    if (engine::Transform* transform = controlPointSecond.Get()) transform->SetPosition(position);
}

bool ROOT_BezierPoint::ArePointsNull() const { return controlPointFirst.Get() && controlPointSecond.Get(); }

void ROOT_BezierPoint::Awake() {
    MakeControlPoint(*this, controlPointFirst, FirstControlPointName, {0, -1, 0});
    MakeControlPoint(*this, controlPointSecond, SecondControlPointName, {0, 1, 0});
}

}  // namespace Root
