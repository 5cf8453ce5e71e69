#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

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
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Transform* Transform::Parent() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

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

Transform::Matrix Transform::LocalToWorld() const {
    Matrix m = LocalMatrix();
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    Matrix m = LocalToWorld();
    float z = LocalPosition().z;
    for (Transform* p = Parent(); p; p = p->Parent()) z += p->LocalPosition().z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local = parent->WorldToLocal().Apply(world.xy());
    SetLocalPosition({local.x, local.y, world.z - parent->Position().z});
}

float Transform::Rotation() const {
    float r = localRotation_;
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* parent = Parent();
    localRotation_ = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

// --- RectTransform ---

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(Parent())) return p->GetRect();
    return Rect{};
}

Rect RectTransform::GetRect() const {
    Rect pr = ParentRect();
    Vec2 size{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
              (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    Rect pr = ParentRect();
    Vec2 amin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 amax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    Vec2 ref{Lerp(amin.x, amax.x, pivot_.x), Lerp(amin.y, amax.y, pivot_.y)};
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 now = LocalPosition();
    anchoredPosition_ += Vec2{p.x - now.x, p.y - now.y};
    localPosition_.z = p.z;
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 delta = v - OffsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vec2::Scale(delta, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 delta = v - OffsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vec2::Scale(delta, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect();
    if (axis == 0) sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    Matrix m = LocalToWorld();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

}  // namespace engine
