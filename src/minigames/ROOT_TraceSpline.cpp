/*
 * Turns a chain of Bezier points into a band that can be drawn, touched and filled. CreateMesh
 * samples the chain into _curvePoints, and LayOut divides those points into strips and round caps,
 * from which both the coloured mesh and the collider outlines are built. Filling means setting
 * IsMarked on the sampled points: with free order there is a trigger for each point, while in
 * order a single trigger walks along them and is then pulled over by the next shape. Refresh and
 * CreateTriggers work on the sampled points, so InnerInit makes the mesh first.
 */
#include "minigames/ROOT_TraceSpline.h"

#include <cmath>
#include <string>

#include "core/ROOT_BezierCurve.h"
#include "core/ROOT_BezierPoint.h"
#include "core/ROOT_OrientedPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ROOT_PaintingTrigger.h"
#include "minigames/ROOT_TracePainter.h"

namespace Root {

namespace {

using engine::Vec2;
using engine::Vec3;

// One walk over the sampled points gives the band's strips and caps; the mesh and the
// inside area are both made from it, each with its own half-width.
struct BandLayout {
    struct Strip {
        std::vector<int> points;  // the point of each left/right pair, in order
    };
    struct Cap {
        int cause;  // the point whose vertices the cap's are
        int frame;  // the point it stands on
        float offset;
    };
    std::vector<Strip> strips;
    std::vector<Cap> caps;
};

// Strips run between points flagged as Bezier points, and the first and last entries are left out
// because the samples next to them repeat their positions. With two smooth chain points and
// sampling 5 there are 8 entries, 0 to 7, and the only strip is 1 to 6. A lone point gives no
// strip, just the two end caps, which together make a full disc.
BandLayout LayOut(const std::vector<std::shared_ptr<PointOnCurve>>& points) {
    BandLayout layout;
    const int count = static_cast<int>(points.size());
    bool open = false;
    for (int k = 1; k <= count - 2; ++k) {
        // A Bezier point closes the open strip and may start the next one, so it is added before
        // the strip is closed and can belong to both.
        if (open) layout.strips.back().points.push_back(k);
        if (!points[k]->IsBezierPoint) continue;
        open = false;
        if (k == count - 2) continue;
        layout.strips.emplace_back();
        open = true;
        if (points[k]->IsSmooth) layout.strips.back().points.push_back(k);
    }
    for (int k = 0; k < count; ++k) {
        if (points[k]->IsSmooth) continue;
        // A corner gets two half discs, one on the entry before it and one on the entry after it,
        // both belonging to the corner itself. A corner at entry 7 puts its caps on 6 and 8.
        if (k > 0) layout.caps.push_back({k, k - 1, 0});
        if (k < count - 1) layout.caps.push_back({k, k + 1, 180});
    }
    if (count > 0) {
        layout.caps.push_back({0, 0, 180});
        layout.caps.push_back({count - 1, count - 1, 0});
    }
    return layout;
}

// A point of the band in its own space: the point's position through the band's inverse
// transform, the offset turned by the point's rotation as it is.
Vec2 InBand(const engine::Transform& band, const PointOnCurve& point, Vec2 offset) {
    return band.InverseTransformPoint(point.Point.Position.xy()) + engine::Rotate(offset, point.Point.Orientation);
}

// Spreads segments + 1 points over half a circle, so segments must be at least 1. With 5 segments
// and offset 180, i = 0 gives 180 degrees and i = 5 gives 360.
Vec2 RimOffset(int i, int segments, float offset, float radius) {
    const float a = (static_cast<float>(i) * 180.0f / static_cast<float>(segments) + offset) * engine::kDeg2Rad;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

PointOnCurve MadePoint(const ROOT_OrientedPoint& at, bool bezier, bool smooth, float iconWidth,
                       engine::MeshRenderer* mesh) {
    PointOnCurve point;
    point.Point = at;
    point.IsBezierPoint = bezier;
    point.IsSmooth = smooth;
    point.IconWidth = iconWidth;
    point.Mesh.Reset(mesh);
    return point;
}

}  // namespace

const std::vector<std::shared_ptr<PointOnCurve>>& ROOT_TraceSpline::CurvePoints() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::vector<std::shared_ptr<PointOnCurve>> none;
    return _curvePoints ? *_curvePoints : none;
}

// Each segment adds its start and then sampling + 1 samples, and the chain's end closes the list.
// If every sample succeeds, that is (n - 1) * (sampling + 2) + 1 points: 8 for two chain points at
// sampling 5, 15 for three. The repeated positions at segment ends are separate points, each with
// its own mark.
std::vector<std::shared_ptr<PointOnCurve>> ROOT_TraceSpline::GetCurvePoints() const {
    std::vector<std::shared_ptr<PointOnCurve>> made;
    engine::MeshRenderer* mesh = _meshFilter.Get();
    auto add = [&](const ROOT_OrientedPoint& at, bool bezier, bool smooth) {
        made.push_back(std::make_shared<PointOnCurve>(MadePoint(at, bezier, smooth, verticesIconSize, mesh)));
    };
    const size_t n = points.size();
    if (n == 0) return made;
    if (n == 1) {
        if (const ROOT_BezierPoint* only = points[0].Get())
            add(ROOT_OrientedPoint(only->GetTransform().LocalPosition(), 0), true, only->IsSmooth());
        return made;
    }
    // One evaluator for the whole chain; it holds no more than the segment's two ends.
    ROOT_BezierCurve curve;
    ROOT_OrientedPoint at;
    for (size_t i = 0; i + 1 < n; ++i) {
        const ROOT_BezierPoint* start = points[i].Get();
        curve.SetPoints(points[i].Get(), points[i + 1].Get());
        if (curve.TryGetPoint(0, at)) add(at, true, start->IsSmooth());
        // Keeps the division below away from zero; such a segment contributes its start alone.
        if (sampling < 1) continue;
        for (int j = 0; j <= sampling; ++j) {
            if (curve.TryGetPoint(static_cast<float>(j) / static_cast<float>(sampling), at))
                add(at, j == 0 || j == sampling, true);
        }
    }
    curve.SetPoints(points[n - 2].Get(), points[n - 1].Get());
    if (curve.TryGetPoint(1, at)) add(at, true, points[n - 1].Get()->IsSmooth());
    return made;
}

void ROOT_TraceSpline::AddMeshFilter() {
    engine::MeshRenderer* mesh = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!mesh) mesh = GetGameObject().AddComponent<engine::MeshRenderer>();
    _meshFilter.Reset(mesh);
}

void ROOT_TraceSpline::AddCollider() {
    engine::PolygonCollider2D* collider = GetGameObject().GetComponent<engine::PolygonCollider2D>();
    if (!collider) collider = GetGameObject().AddComponent<engine::PolygonCollider2D>();
    // The painter's contacts are followed through the OnCollision callbacks, not the trigger ones.
    collider->isTrigger = false;
    // Caps overlap the strips at corners; an even-odd fill would cut holes there.
    collider->unionOfPaths = true;
    GetGameObject().SetLayer(0);
    _shapeAreaCollider.Reset(collider);
}

void ROOT_TraceSpline::CreateMesh() {
    AddMeshFilter();
    // CreateTriangles samples the chain only when there are no points, so the old ones must go
    // first. Dropping them also discards their marks and lets go of the triggers that were tied to
    // them. The mesh buffers are emptied because CreateTriangles appends.
    _curvePoints.reset();
    engine::MeshRenderer* mesh = _meshFilter.Get();
    mesh->vertices.clear();
    mesh->colors.clear();
    mesh->triangles.clear();
    CreateTriangles();
    AttachMeshToCollider();
}

void ROOT_TraceSpline::CreateTriangles() {
    if (!_curvePoints) _curvePoints = GetCurvePoints();
    engine::MeshRenderer* mesh = _meshFilter.Get();
    if (!mesh) return;
    std::vector<std::shared_ptr<PointOnCurve>>& curve = *_curvePoints;
    const engine::Transform& band = GetTransform();
    const BandLayout layout = LayOut(curve);
    std::vector<Vec2>& vertices = mesh->vertices;
    std::vector<int>& triangles = mesh->triangles;
    for (const BandLayout::Strip& strip : layout.strips) {
        bool first = true;
        for (int k : strip.points) {
            PointOnCurve& point = *curve[static_cast<size_t>(k)];
            const int c = static_cast<int>(vertices.size());
            vertices.push_back(InBand(band, point, {-width, 0}));
            vertices.push_back(InBand(band, point, {width, 0}));
            point.Vertices.push_back(c);
            point.Vertices.push_back(c + 1);
            // Joins this left/right pair to the one before it with two triangles. For the second
            // pair of a first strip c is 2, giving 2, 3, 0 and 0, 3, 1. The first pair has no
            // predecessor in its strip and adds no triangles.
            if (!first) triangles.insert(triangles.end(), {c, c + 1, c - 2, c - 2, c + 1, c - 1});
            first = false;
        }
    }
    const int rim = std::max(1, endsCirclesSampling);
    for (const BandLayout::Cap& cap : layout.caps) {
        const PointOnCurve& frame = *curve[static_cast<size_t>(cap.frame)];
        PointOnCurve& cause = *curve[static_cast<size_t>(cap.cause)];
        const int base = static_cast<int>(vertices.size());
        // A cap is a fan: its centre, then rim + 1 points on the arc. With rim 5 that makes 7
        // vertices and 5 triangles, the last one using base + 6.
        vertices.push_back(InBand(band, frame, {0, 0}));
        for (int i = 0; i <= rim; ++i) vertices.push_back(InBand(band, frame, RimOffset(i, rim, cap.offset, width)));
        for (int j = 1; j <= rim; ++j) triangles.insert(triangles.end(), {base, base + j + 1, base + j});
        // The vertices are noted on the point that caused the cap, not on the one it stands on, so
        // a corner owns both of its half discs.
        for (int v = base; v < static_cast<int>(vertices.size()); ++v) cause.Vertices.push_back(v);
    }
    // One colour per vertex is needed before points are painted; the band stays clear until
    // Refresh or MarkAll does so.
    mesh->colors.assign(vertices.size(), engine::Color::Clear());
}

// Uses the same layout as the mesh but with its own half-width, so the inside area can be wider or
// narrower than the drawn band. It does not sample the chain itself and returns no outlines until
// that has been done.
std::vector<std::vector<Vec2>> ROOT_TraceSpline::GetCollisionMesh(float collisionWidth) const {
    std::vector<std::vector<Vec2>> paths;
    if (!_curvePoints) return paths;
    const std::vector<std::shared_ptr<PointOnCurve>>& curve = *_curvePoints;
    const engine::Transform& band = GetTransform();
    const BandLayout layout = LayOut(curve);
    for (const BandLayout::Strip& strip : layout.strips) {
        std::vector<Vec2> outline;
        for (int k : strip.points) outline.push_back(InBand(band, *curve[static_cast<size_t>(k)], {-collisionWidth, 0}));
        // The left side was added going forward, so the right side is added going backward;
        // otherwise the outline would cross itself.
        for (auto k = strip.points.rbegin(); k != strip.points.rend(); ++k)
            outline.push_back(InBand(band, *curve[static_cast<size_t>(*k)], {collisionWidth, 0}));
        paths.push_back(std::move(outline));
    }
    const int rim = std::max(1, endsCirclesSampling);
    for (const BandLayout::Cap& cap : layout.caps) {
        const PointOnCurve& frame = *curve[static_cast<size_t>(cap.frame)];
        std::vector<Vec2> outline{InBand(band, frame, {0, 0})};
        for (int i = 0; i <= rim; ++i) outline.push_back(InBand(band, frame, RimOffset(i, rim, cap.offset, collisionWidth)));
        paths.push_back(std::move(outline));
    }
    return paths;
}

void ROOT_TraceSpline::AttachMeshToCollider() {
    AddCollider();
    engine::PolygonCollider2D* collider = _shapeAreaCollider.Get();
    collider->paths.clear();
    collider->paths = GetCollisionMesh(shapeAreaWidth);
    // Comes after the new paths are in place, so that the collider is told about the finished
    // outline.
    collider->Changed();
}

void ROOT_TraceSpline::InnerInit() {
    AddMeshFilter();
    CreateMesh();
    AttachMeshToCollider();
    // Needs the points made by CreateMesh, which it unmarks and paints in the empty colour.
    Refresh();
    initialised = true;
}

void ROOT_TraceSpline::Refresh() {
    for (const std::shared_ptr<PointOnCurve>& point : CurvePoints()) {
        point->IsMarked = false;
        point->PaintMesh(filledColor, emptyColor);
    }
    for (const engine::Weak<ROOT_PaintingTrigger>& trigger : triggers)
        if (ROOT_PaintingTrigger* t = trigger.Get()) t->Activate();
    // In order, the trigger may have gone to a later shape during the run, so a new one is made
    // here. The marks have to be cleared first, because the trigger is placed on the first
    // unmarked point.
    if (paintInOrder) CreateTriggers();
}

void ROOT_TraceSpline::ClearVisualisation() {
    if (engine::MeshRenderer* mesh = _meshFilter.Get()) {
        mesh->vertices.clear();
        mesh->colors.clear();
        mesh->triangles.clear();
    }
    if (engine::PolygonCollider2D* collider = _shapeAreaCollider.Get()) {
        collider->paths.clear();
        collider->Changed();
    }
}

void ROOT_TraceSpline::EnsurePoints() {
    // Lets Fill and Empty work on a band that has not been set up yet; existing points are kept.
    if (!_curvePoints) CreateMesh();
}

void ROOT_TraceSpline::MarkAll(bool marked) {
    EnsurePoints();
    for (const std::shared_ptr<PointOnCurve>& point : CurvePoints()) {
        point->IsMarked = marked;
        point->PaintMesh(filledColor, emptyColor);
    }
}

void ROOT_TraceSpline::MarkBeginning() {
    const auto& curve = CurvePoints();
    // Marking the only point of a one-point band would fill it outright.
    if (curve.size() < 2) return;
    curve.front()->IsMarked = true;
    curve.front()->PaintMesh(filledColor, emptyColor);
}

void ROOT_TraceSpline::CreateTriggers() {
    RemoveTriggers();
    const auto& curve = CurvePoints();
    if (curve.empty()) return;
    engine::World& world = GetWorld();
    // The word Trigger in the name and the band as parent are what RemoveTriggers goes by to find
    // these objects again.
    auto make = [&](const std::string& name) {
        engine::GameObject* object = world.CreateObject(name, gameObject());
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->isTrigger = true;
        circle->radius = paintingDistance;
        auto* trigger = object->AddComponent<ROOT_PaintingTrigger>();
        triggers.emplace_back(trigger);
        return trigger;
    };
    ROOT_TracePainter* painter = tracePainter.Get();
    if (paintInOrder) {
        const ROOT_TraceShape* previous = previousShape.Get();
        // Only a shape whose predecessor is filled makes its own in-order trigger; the others wait
        // for it to be handed over.
        if (previous && !previous->IsFilled()) return;
        ROOT_PaintingTrigger* trigger = make("Trigger_InOrder");
        trigger->Init(this, painter, filledColor, emptyColor);
        _paintingTrigger.Reset(trigger);
        return;
    }
    for (const std::shared_ptr<PointOnCurve>& point : curve) {
        ROOT_PaintingTrigger* trigger = make("Trigger_" + std::to_string(triggers.size()));
        trigger->GetTransform().SetPosition(point->Point.Position);
        trigger->Init(point, painter, filledColor, emptyColor);
    }
}

void ROOT_TraceSpline::RemoveTriggers() {
    triggers.clear();
    std::vector<engine::GameObject*> doomed;
    // A trigger handed to another shape has become that shape's child, so it is not destroyed
    // here.
    for (const auto& child : GetGameObject().Children())
        if (child->Name().find("Trigger") != std::string::npos) doomed.push_back(child.get());
    for (engine::GameObject* child : doomed) {
        // The object lives on until the frame's end, so without this HasTrigger could still report
        // it.
        if (ROOT_PaintingTrigger* held = _paintingTrigger.Get(); held && held->gameObject() == child) _paintingTrigger.Reset();
        // Destroying waits for the frame's end; until then it must touch nothing.
        child->SetActive(false);
        GetWorld().Destroy(child);
    }
}

// Gives up this band's hold as well, so a second call returns null until a new trigger is set.
ROOT_PaintingTrigger* ROOT_TraceSpline::TakeTrigger() {
    ROOT_PaintingTrigger* trigger = _paintingTrigger.Get();
    _paintingTrigger.Reset();
    return trigger;
}

void ROOT_TraceSpline::SetTrigger(ROOT_PaintingTrigger* trigger) {
    _paintingTrigger.Reset(trigger);
    // Init makes the trigger a child of this band and moves it to the first unmarked point.
    if (trigger) trigger->Init(this, tracePainter.Get(), filledColor, emptyColor);
}

void ROOT_TraceSpline::TakeTriggerFromPrev() {
    ROOT_TraceShape* previous = previousShape.Get();
    if (!previous) return;
    // The previous shape should be filled by now: until it is, GetFirstUnmarkedPoint returns null
    // and the trigger would not be moved onto this band.
    if (ROOT_PaintingTrigger* trigger = previous->TakeTrigger()) SetTrigger(trigger);
}

// False before the mesh is made, but true for a made band without points, although FilledPercent
// gives 0 for that one.
bool ROOT_TraceSpline::IsFilled() const {
    if (!_curvePoints) return false;
    for (const std::shared_ptr<PointOnCurve>& point : *_curvePoints)
        if (!point->IsMarked) return false;
    return true;
}

// A fraction from 0 to 1: 2 marked points out of 8 give 0.25.
float ROOT_TraceSpline::FilledPercent() const {
    const auto& curve = CurvePoints();
    if (curve.empty()) return 0;
    int marked = 0;
    for (const std::shared_ptr<PointOnCurve>& point : curve) marked += point->IsMarked;
    return static_cast<float>(marked) / static_cast<float>(curve.size());
}

// The band owns the returned point, so the pointer must not be kept across a rebuild.
PointOnCurve* ROOT_TraceSpline::GetFirstUnmarkedPoint() const {
    const ROOT_TraceShape* previous = previousShape.Get();
    if (previous && !previous->IsFilled()) return nullptr;
    for (const std::shared_ptr<PointOnCurve>& point : CurvePoints())
        if (!point->IsMarked) return point.get();
    return nullptr;
}

void ROOT_TraceSpline::OnCollisionEnter2D(engine::Collider2D& other) {
    const ROOT_TracePainter* painter = tracePainter.Get();
    // Contacts from other colliders, including other painters, leave the flag alone.
    if (painter && other.GetGameObject().GetComponent<ROOT_TracePainter>() == painter) _isPainterInside = true;
}

void ROOT_TraceSpline::OnCollisionExit2D(engine::Collider2D& other) {
    const ROOT_TracePainter* painter = tracePainter.Get();
    if (painter && other.GetGameObject().GetComponent<ROOT_TracePainter>() == painter) _isPainterInside = false;
}

// --- Authoring ---------------------------------------------------------------------------

void ROOT_TraceSpline::AddPoint() {
    ROOT_BezierPoint* last = points.empty() ? nullptr : points.back().Get();
    engine::GameObject* object = GetWorld().CreateObject("Point", gameObject());
    auto* made = object->AddComponent<ROOT_BezierPoint>();
    made->Awake();
    if (last) {
        // Continues the chain in the direction of the last point's second control point, with even
        // spacing. If the last point is at x = 0 and that control point at x = 1, the new point's
        // first control point lands at 2, the point itself at 3 and its second control point at 4.
        const Vec3 at = last->GetTransform().Position();
        const Vec3 d = last->SecondPointPos() - at;
        object->GetTransform().SetPosition(at + d * 3);
        made->SetFirstPointPos(at + d * 2);
        made->SetSecondPointPos(at + d * 4);
    } else {
        object->GetTransform().SetPosition(GetTransform().Position());
        made->SetSecondPointPos({0, 1, 0});
    }
    // An empty last slot is filled instead of adding another one behind it.
    if (!points.empty() && !points.back().Get()) points.back().Reset(made);
    else points.emplace_back(made);
    // Names follow the slot index, so empty slots leave gaps in the numbering.
    for (size_t i = 0; i < points.size(); ++i)
        if (ROOT_BezierPoint* p = points[i].Get()) p->GetGameObject().SetName("Point_" + std::to_string(i));
}

void ROOT_TraceSpline::MoveCurveStartToParent() {
    const ROOT_BezierPoint* first = points.empty() ? nullptr : points.front().Get();
    if (!first) return;
    // Worked out once before the loop, since moving the first point would change it. With the band
    // at x = 2 and the first point at x = 5, each point moves by -3.
    const Vec3 shift = GetTransform().Position() - first->GetTransform().Position();
    for (const auto& point : points)
        if (ROOT_BezierPoint* p = point.Get()) p->GetTransform().Translate(shift);
}

void ROOT_TraceSpline::MoveCenterOfMassToParent() {
    Vec3 sum;
    int count = 0;
    for (const auto& point : points)
        if (const ROOT_BezierPoint* p = point.Get()) {
            sum = sum + p->GetTransform().Position();
            ++count;
        }
    // Also avoids dividing by zero below.
    if (count == 0) return;
    // The centre is the plain mean of the chain points, without regard to control points or
    // segment lengths. Points at x = 0 and 4 with the band at 5 have their mean at 2 and move by
    // 3.
    const Vec3 shift = GetTransform().Position() - sum / static_cast<float>(count);
    for (const auto& point : points)
        if (ROOT_BezierPoint* p = point.Get()) p->GetTransform().Translate(shift);
}

}  // namespace Root
