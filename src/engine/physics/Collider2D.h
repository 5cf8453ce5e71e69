#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// A collider's outline in world space: a circle, or closed loops of points (even-odd fill,
// or with unionOfLoops each loop filled on its own and the shape their union).
struct Shape2D {
    bool circle = false;
    bool unionOfLoops = false;
    Vec2 center;
    float radius = 0;
    std::vector<std::vector<Vec2>> loops;
    Rect bounds;

    bool Contains(Vec2 p) const;
    // 0 inside, else the distance to the outline.
    float Distance(Vec2 p) const;
    bool Overlaps(const Shape2D& other) const;
    struct Hit {
        float distance;
        Vec2 normal;
    };
    // A ray (dir of length 1) or a circle of radius swept along it; distance 0 when it starts inside.
    std::optional<Hit> Cast(Vec2 origin, Vec2 dir, float maxDistance, float radius = 0) const;
    void ComputeBounds();
};

// Receives contacts of the colliders of its object (components implement it).
class Contact2DListener {
public:
    virtual ~Contact2DListener() = default;
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionStay2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// Receives pointer presses on the colliders of its object (components implement it).
class Pointer2DListener {
public:
    virtual ~Pointer2DListener() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    // Released over the collider that took the press.
    virtual void OnMouseUpAsButton() {}
};

// Base of the 2D colliders. Enabled colliders on active objects take part in queries and
// contacts on their object's layer.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual Shape2D WorldShape() const = 0;
    // The same shape written over out, keeping its storage: the contact step takes every
    // collider's shape each fixed step, and a fresh shape costs allocations each time.
    virtual void WorldShapeInto(Shape2D& out) const { out = WorldShape(); }
    // The world rectangle around the shape. Kinds with a fixed outline give it without
    // building the shape: searches ask for it once per candidate.
    virtual Rect Bounds() const { return WorldShape().bounds; }
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    // Marks the collider's geometry as changed for queries in this frame.
    void Changed();

private:
    friend class Physics2D;
    int slot_ = -1;
    // Whether the object holds a contact listener, as of the object's tree stamp below: most
    // colliders are only for picking, and their contacts go to nobody.
    uint64_t listenerStamp_ = UINT64_MAX;
    bool listens_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    Shape2D WorldShape() const override;
    void WorldShapeInto(Shape2D& out) const override;
    Rect Bounds() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Shape2D WorldShape() const override;
    void WorldShapeInto(Shape2D& out) const override;
    Rect Bounds() const override;
};

// One or more closed outlines in local space. Overlapping paths cancel each other out
// (even-odd) unless unionOfPaths is set, when a point inside any path is inside.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<std::vector<Vec2>> paths;
    bool unionOfPaths = false;
    Shape2D WorldShape() const override;
};

}  // namespace engine
