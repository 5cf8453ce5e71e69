/*
 * Turns colliders into world-space outlines and answers the geometric questions asked of them:
 * point inside, distance, overlap and ray or swept circle. Each collider kind applies its
 * transform to its local outline and fills a Shape2D, whose bounds must be computed last because
 * the tests use them to reject early. Circles are handled by formula, everything else edge by edge
 * over closed loops. Enabling and disabling a collider enters it in and takes it out of the
 * world's Physics2D.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects p on the line and clamps to the segment's ends. With a=(0,0), b=(4,0), p=(6,0), t is
// 24/16=1.5, clamped to 1, so the distance is 2. A segment of no length is treated as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = Vec2::Dot(ab, ab);
    float t = len2 > 0 ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// The segments cross when each one's ends lie strictly on opposite sides of the other. The `on`
// test adds the cases where an end touches or the two lie along one line.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a), d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto on = [](Vec2 p, Vec2 q, Vec2 r, float cr) {
        return cr == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return on(a, b, c, d1) || on(a, b, d, d2) || on(c, d, a, d3) || on(c, d, b, d4);
}

// Ray against a segment: distance along the ray, if it crosses.
std::optional<float> RaySegment(Vec2 o, Vec2 dir, Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    float denom = Cross(dir, e);
    // A ray parallel to the segment gets no hit from it, even when it runs along it.
    if (std::fabs(denom) < 1e-12f) return std::nullopt;
    float t = Cross(a - o, e) / denom;
    // t is the distance along the ray and u the position along the segment, 0 to 1. From (0,0)
    // towards (1,0), the segment (3,-1)-(3,1) gives denom 2, t=6/2=3 and u=1/2.
    float u = Cross(a - o, dir) / denom;
    if (t < 0 || u < 0 || u > 1) return std::nullopt;
    return t;
}

// Solves the quadratic for a dir of length 1. From (0,0) towards (1,0), a circle at (5,0) of
// radius 2 gives b=-5, cc=21, disc=4 and t=5-2=3. An origin inside the circle gives 0.
std::optional<float> RayCircle(Vec2 o, Vec2 dir, Vec2 c, float r) {
    Vec2 m = o - c;
    float b = Vec2::Dot(m, dir), cc = Vec2::Dot(m, m) - r * r;
    if (cc > 0 && b > 0) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    return t < 0 ? 0.0f : t;
}

template <class F>
void ForEachEdge(const Shape2D& s, F&& f) {
    for (auto& loop : s.loops)
        for (size_t i = 0, n = loop.size(); i < n; ++i) f(loop[i], loop[(i + 1) % n]);
}

// The offset is added before the matrix, so it turns and scales with the object.
std::vector<Vec2> WorldLoop(const Transform::Matrix& m, const std::vector<Vec2>& local, Vec2 offset) {
    std::vector<Vec2> pts;
    pts.reserve(local.size());
    for (Vec2 p : local) pts.push_back(m.Apply(p + offset));
    return pts;
}

// The rectangle around points, grown one point at a time.
struct BoundsBuilder {
    // Starts inside out, so the first point sets both corners, and x0 > x1 still tells Get that no
    // point was added.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    void Add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Rect Get() const { return x0 <= x1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{}; }
};

Rect CircleBounds(Vec2 center, float radius) { return {center.x - radius, center.y - radius, radius * 2, radius * 2}; }

}  // namespace

// Call it after any change to the outline: Contains and Overlaps reject by bounds before they look
// at the edges.
void Shape2D::ComputeBounds() {
    if (circle) {
        bounds = CircleBounds(center, radius);
        return;
    }
    BoundsBuilder b;
    for (auto& loop : loops)
        for (Vec2 p : loop) b.Add(p);
    bounds = b.Get();
}

bool Shape2D::Contains(Vec2 p) const {
    if (circle) return Vec2::Distance(p, center) <= radius;
    if (!bounds.Contains(p)) return false;
    bool inside = false;
    for (auto& loop : loops) {
        for (size_t i = 0, n = loop.size(); i < n; ++i) {
            const Vec2 a = loop[i], b = loop[(i + 1) % n];
            // Counts the edges to the right of p. Comparing with > on both ends counts a corner
            // shared by two edges once and skips level edges, so the division is never by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        // A union is settled loop by loop. Otherwise the parity carries over from loop to loop,
        // which makes a loop inside another a hole.
        if (unionOfLoops) {
            if (inside) return true;
            inside = false;
        }
    }
    if (inside) return true;
    // Points on the outline count as inside.
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) { nearest = std::min(nearest, SegmentDistance(p, a, b)); });
    return nearest <= 1e-6f;
}

float Shape2D::Distance(Vec2 p) const {
    if (circle) return std::max(0.0f, Vec2::Distance(p, center) - radius);
    if (Contains(p)) return 0;
    // Stays at the largest float when there are no edges, so an empty shape is out of reach.
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) { nearest = std::min(nearest, SegmentDistance(p, a, b)); });
    return nearest;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (bounds.xMax() < o.bounds.xMin() || o.bounds.xMax() < bounds.xMin() || bounds.yMax() < o.bounds.yMin() ||
        o.bounds.yMax() < bounds.yMin())
        return false;
    if (circle && o.circle) return Vec2::Distance(center, o.center) <= radius + o.radius;
    if (circle) return o.Distance(center) <= radius;
    if (o.circle) return Distance(o.center) <= o.radius;
    bool cross = false;
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) {
        // ForEachEdge cannot be left early, so the flag turns the remaining rounds into no-ops.
        if (!cross) ForEachEdge(o, [&](Vec2 c, Vec2 d) { cross = cross || SegmentsCross(a, b, c, d); });
    });
    if (cross) return true;
    // No edges cross: one lies wholly inside the other.
    return (!o.loops.empty() && !o.loops[0].empty() && Contains(o.loops[0][0])) ||
           (!loops.empty() && !loops[0].empty() && o.Contains(loops[0][0]));
}

std::optional<Shape2D::Hit> Shape2D::Cast(Vec2 origin, Vec2 dir, float maxDistance, float r) const {
    // A start that already touches has no surface to take a normal from, so the normal points back
    // along the ray.
    if (Distance(origin) <= r) return Hit{0, -dir};
    std::optional<Hit> best;
    auto consider = [&](std::optional<float> t, Vec2 normal) {
        if (t && *t <= maxDistance && (!best || *t < best->distance)) best = Hit{*t, normal};
    };
    auto circleHit = [&](Vec2 c, float radius) {
        auto t = RayCircle(origin, dir, c, radius);
        if (t) {
            Vec2 at = origin + dir * *t;
            Vec2 n = at - c;
            float len = n.Length();
            consider(t, len > 0 ? n / len : -dir);
        }
    };
    if (circle) {
        // Sweeping a circle against a circle equals casting a ray against one whose radius is the
        // sum of both.
        circleHit(center, radius + r);
        return best;
    }
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) {
        Vec2 e = b - a;
        float len = e.Length();
        if (len <= 0) return;
        Vec2 n{e.y / len, -e.x / len};
        if (Vec2::Dot(n, dir) > 0) n = -n;  // the side the ray comes from
        // The swept circle touches the edge when its centre reaches the edge moved out by r. For
        // the edge (3,-1)-(3,1), dir (1,0) and r=0.5, the normal is (-1,0) and the moved edge at
        // x=2.5 gives distance 2.5.
        consider(RaySegment(origin, dir, a + n * r, b + n * r), n);
        // The moved edges leave gaps at the corners, which a circle of radius r around each corner
        // fills. Each edge adds only its first point, since the next edge adds the other.
        if (r > 0) circleHit(a, r);
    });
    return best;
}

// --- Colliders ---

void Collider2D::OnEnable() { GetWorld().Module<Physics2D>().Add(this); }
void Collider2D::OnDisable() {
    if (auto* p = GetWorld().FindModule<Physics2D>()) p->Remove(this);
}
// Running after OnDisable does no harm: Remove returns at once for a collider that holds no slot.
void Collider2D::OnDestroy() {
    if (auto* p = GetWorld().FindModule<Physics2D>()) p->Remove(this);
}
void Collider2D::Changed() {
    if (auto* p = GetWorld().FindModule<Physics2D>()) p->SyncTransforms();
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D s;
    WorldShapeInto(s);
    return s;
}

// out may still hold an earlier shape, so every field is set. resize and clear keep the storage of
// the first loop for reuse.
void BoxCollider2D::WorldShapeInto(Shape2D& out) const {
    const float hx = size.x / 2, hy = size.y / 2;
    const Transform::Matrix& m = GetTransform().LocalToWorld();
    out.circle = false;
    out.unionOfLoops = false;
    out.center = {};
    out.radius = 0;
    out.loops.resize(1);
    std::vector<Vec2>& loop = out.loops[0];
    loop.clear();
    for (Vec2 p : {Vec2{-hx, -hy}, Vec2{-hx, hy}, Vec2{hx, hy}, Vec2{hx, -hy}}) loop.push_back(m.Apply(p + offset));
    out.ComputeBounds();
}

Rect BoxCollider2D::Bounds() const {
    // The same corners, in the same order, as WorldShape.
    const float hx = size.x / 2, hy = size.y / 2;
    const Transform::Matrix& m = GetTransform().LocalToWorld();
    BoundsBuilder b;
    for (Vec2 p : {Vec2{-hx, -hy}, Vec2{-hx, hy}, Vec2{hx, hy}, Vec2{hx, -hy}}) b.Add(m.Apply(p + offset));
    return b.Get();
}

Shape2D CircleCollider2D::WorldShape() const {
    Shape2D s;
    WorldShapeInto(s);
    return s;
}

void CircleCollider2D::WorldShapeInto(Shape2D& out) const {
    out.circle = true;
    out.unionOfLoops = false;
    out.loops.clear();
    const Transform& t = GetTransform();
    out.center = t.TransformPoint(offset);
    Vec3 scale = t.LossyScale();
    // The larger axis decides, so a circle stays a circle under uneven scale: radius 0.5 with
    // scale (2,-3) becomes 1.5.
    out.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.ComputeBounds();
}

Rect CircleCollider2D::Bounds() const {
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    return CircleBounds(t.TransformPoint(offset), radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

Shape2D PolygonCollider2D::WorldShape() const {
    Shape2D s;
    s.unionOfLoops = unionOfPaths;
    auto m = GetTransform().LocalToWorld();
    for (auto& path : paths) {
        // Fewer than three points enclose no area, so such a path is left out.
        if (path.size() >= 3) s.loops.push_back(WorldLoop(m, path, offset));
    }
    s.ComputeBounds();
    return s;
}

}  // namespace engine
