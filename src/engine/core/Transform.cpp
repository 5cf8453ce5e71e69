/*
 * Composes local position, rotation and scale into cached world values along the parent chain, and
 * places rectangles from their parent's rectangle. Setters store a local value and mark the
 * subtree dirty; nothing is computed until a read calls Refresh, which brings the ancestors up to
 * date first and then this transform. World setters convert their input into the parent's space
 * and go through the local setters. Rectangle setters also tell the world that a rectangle
 * changed.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The product applies the right operand first: (A * B).Apply(p) equals A.Apply(B.Apply(p)). That
// is why a world matrix is the parent's matrix times the local one.
Transform::Matrix Transform::Matrix::operator*(const Matrix& o) const {
    Matrix m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Transform::Matrix Transform::Matrix::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return Matrix{};  // a zero scale has no inverse; identity keeps callers sane
    float inv = 1.0f / det;
    Matrix m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the inverted a to d just stored in m: the inverse translation is the old one taken
    // through the inverse linear part and negated.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Transform* Transform::Parent() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

// Scales, then rotates, then translates. With a rotation of 90 degrees and a scale of (2, 1), a
// and d are about 0, b is 2 and c is -1, so the local point (1, 0) lands 2 above the position.
Transform::Matrix Transform::LocalMatrix() const {
    float r = localRotation_ * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vec3 p = LocalPosition();
    Matrix m;
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

// Stopping at a dirty transform is sound because Recompute refreshes the parent before it clears a
// flag, so nothing clean sits below something dirty. Repeated moves between reads therefore cost
// one walk of the subtree.
void Transform::Invalidate() {
    if (dirty_) return;
    dirty_ = true;
    if (GameObject* o = gameObject())
        for (auto& child : o->Children()) child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
    const Transform* parent = Parent();
    if (parent) parent->Refresh();
    // Needs the parent refreshed, since a rectangle reads the parent's cached rect_ directly.
    RefreshLocal(parent);
    dirty_ = false;  // before LocalMatrix: a rect's LocalPosition reads the fresh cache
    Matrix local = LocalMatrix();
    float z = LocalPosition().z;
    if (parent) {
        world_ = parent->world_ * local;
        worldZ_ = parent->worldZ_ + z;
        // Angles add and scales multiply per axis, apart from the matrix, so skew from a rotated
        // child of an unevenly scaled parent shows in world_ but not in these two.
        worldRotation_ = parent->worldRotation_ + localRotation_;
        const Vec3& ps = parent->worldScale_;
        worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    } else {
        world_ = local;
        worldZ_ = z;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
}

void Transform::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Invalidate();
}

const Transform::Matrix& Transform::LocalToWorld() const {
    Refresh();
    return world_;
}

Vec3 Transform::Position() const {
    Refresh();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
    Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    // Only x and y go through the inverse matrix; z just adds up along the chain, so the parent's
    // z is subtracted.
    Vec2 local = parent->WorldToLocal().Apply(world.xy());
    SetLocalPosition({local.x, local.y, world.z - parent->Position().z});
}

float Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const {
    Refresh();
    return worldScale_;
}

// --- RectTransform ---

Rect RectTransform::ParentRect() const {
    Transform* p = Parent();
    if (p && p->IsRect()) return static_cast<RectTransform*>(p)->GetRect();
    return Rect{};
}

void RectTransform::RefreshLocal(const Transform* parent) const {
    Rect pr = parent && parent->IsRect() ? static_cast<const RectTransform*>(parent)->rect_ : Rect{};
    Vec2 size{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
              (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
    // The rectangle lies in its own space with the pivot at the origin: a size of 180 by 90 with
    // pivot (0.5, 0.5) gives x -90 and y -45.
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vec2 amin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 amax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    // The reference point lies between the two anchors at the pivot's fraction. In a parent
    // spanning x -100 to 100, anchors 0 and 1 with pivot 0.25 give -50, and the anchored position
    // is added to that.
    Vec2 ref{Lerp(amin.x, amax.x, pivot_.x), Lerp(amin.y, amax.y, pivot_.y)};
    rectLocalPosition_ = {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

Vec3 RectTransform::LocalPosition() const {
    Refresh();
    return rectLocalPosition_;
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 now = LocalPosition();
    // The position of a rectangle is derived, so a move is stored as the same shift of the
    // anchored position. Only z is kept in localPosition_.
    Vec2 ap = anchoredPosition_ + Vec2{p.x - now.x, p.y - now.y};
    if (ap == anchoredPosition_ && p.z == localPosition_.z) return;
    anchoredPosition_ = ap;
    localPosition_.z = p.z;
    Changed();
}

void RectTransform::Changed() {
    Invalidate();
    if (GameObject* o = gameObject()) o->GetWorld().TouchRects();
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Taken before either setter runs, as both change what OffsetMin returns. The opposite corner
    // stays put: with size delta 100, pivot 0.5 and position 0, moving the minimum from -50 to -30
    // gives size delta 80 and position 10, so the maximum is still 50.
    Vec2 delta = v - OffsetMin();
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(delta, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 delta = v - OffsetMax();
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(anchoredPosition_ + Vec2::Scale(delta, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect();
    Vec2 sd = sizeDelta_;
    // The size delta is what the anchors do not already provide: in a parent 200 wide with anchors
    // 0 and 1, a width of 150 needs -50.
    if (axis == 0) sd.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else sd.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
    SetSizeDelta(sd);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const Matrix& m = LocalToWorld();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

}  // namespace engine
