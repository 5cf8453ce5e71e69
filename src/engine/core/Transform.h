#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// 2D affine transform of an object: position (with z for sorting), rotation about z in
// degrees (counter-clockwise), scale. World values compose through the parent chain.
class Transform : public Component {
public:
    struct Matrix {  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
        Matrix operator*(const Matrix& o) const;
        Matrix Inverse() const;
    };

    virtual Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;  // world z angle in degrees
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    Matrix LocalMatrix() const;
    const Matrix& LocalToWorld() const;
    Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    Transform* Parent() const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    // Drops the cached world values of this transform and everything below it. The setters
    // call it; so does code that links an object under a new parent directly.
    void Invalidate();
    bool IsRect() const { return isRect_; }

protected:
    bool CanDisable() const override { return false; }
    // World values are cached until something above or here moves; reads refresh them.
    void Refresh() const {
        if (dirty_) Recompute();
    }
    // Local values that depend on the parent (a rect transform's rectangle); parent is fresh.
    virtual void RefreshLocal(const Transform* /*parent*/) const {}

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

private:
    friend class RectTransform;
    bool isRect_ = false;
    void Recompute() const;

    // A clean transform has clean ancestors, so a dirty one has a dirty subtree.
    mutable bool dirty_ = true;
    mutable Matrix world_;
    mutable float worldZ_ = 0, worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
};

// Transform of a UI element: a rectangle placed by anchors (fractions of the parent's
// rectangle), a pivot, a size delta and an anchored position.
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
    void SetPivot(Vec2 v) { Set(pivot_, v); }
    void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }
    void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along an axis keeping anchors, as the layout system does.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this transform's own local space.
    Rect GetRect() const {
        Refresh();
        return rect_;
    }
    Vec2 Size() const { Rect r = GetRect(); return {r.width, r.height}; }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 p) override;

protected:
    void RefreshLocal(const Transform* parent) const override;

private:
    void Set(Vec2& field, Vec2 v) {
        if (field == v) return;
        field = v;
        Changed();
    }
    void Changed();  // invalidates and tells the world a rectangle changed
    Rect ParentRect() const;
    mutable Rect rect_{};
    mutable Vec3 rectLocalPosition_{};
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100}, anchoredPosition_{};
};

}  // namespace engine
