#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "minigames/PointOnCurve.h"
#include "minigames/ROOT_TraceShape.h"

namespace engine {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace Root {

class ROOT_BezierPoint;

// One traced band along a chain of curve points: sampled into points, drawn as a coloured
// mesh with rounded caps, with a polygon collider for the inside of the band and painting
// triggers that mark its points.
class ROOT_TraceSpline : public ROOT_TraceShape, public engine::Contact2DListener {
public:
    // --- Scene fields ---
    float width = 0.5f;  // half-width of the drawn band
    int sampling = 5;    // samples per segment
    int endsCirclesSampling = 5;
    engine::Color filledColor = engine::Color::White();
    engine::Color emptyColor = engine::Color::Black();
    float shapeAreaWidth = 0.5f;  // half-width of the band that counts as inside
    float paintingDistance = 0.5f;
    bool showPaintingDistance = false;
    std::vector<engine::Weak<ROOT_BezierPoint>> points;

    // --- Run state ---
    engine::Weak<engine::MeshRenderer> _meshFilter;
    engine::Weak<engine::PolygonCollider2D> _shapeAreaCollider;
    // None until the mesh is made. Shared so that a point's trigger notices a rebuild.
    std::optional<std::vector<std::shared_ptr<PointOnCurve>>> _curvePoints;
    bool _isPainterInside = false;
    std::vector<engine::Weak<ROOT_PaintingTrigger>> triggers;
    engine::Weak<ROOT_PaintingTrigger> _paintingTrigger;

    void OnPaintingOrderChanged() override {}
    void OnTracePainterChanged() override {}
    void OnVerticesIconSizeChanged() override {}
    void InnerInit() override;
    void Refresh() override;
    void VisualiseMeshes() override { CreateMesh(); }
    void ClearVisualisation() override;
    void Fill() override { MarkAll(true); }
    void Empty() override { MarkAll(false); }
    void MarkBeginning() override;
    bool HasTrigger() const override { return _paintingTrigger.Get() != nullptr; }
    void CreateTriggers() override;
    void RemoveTriggers() override;
    ROOT_PaintingTrigger* TakeTrigger() override;
    void SetTrigger(ROOT_PaintingTrigger* trigger) override;
    void TakeTriggerFromPrev() override;
    bool IsFilled() const override;
    float FilledPercent() const override;
    bool IsPainterInside() const override { return _isPainterInside; }
    void AssignNeighbourShapes() override {}

    // The sampled points of the chain (each segment's start, its samples, the chain's end).
    std::vector<std::shared_ptr<PointOnCurve>> GetCurvePoints() const;
    void CreateMesh();
    // Triangles of the band into the mesh, each point noting its vertices.
    void CreateTriangles();
    // The inside area as closed outlines, in the band's own space.
    std::vector<std::vector<engine::Vec2>> GetCollisionMesh(float collisionWidth) const;
    void AttachMeshToCollider();
    // Null while a shape before this one is not filled, and when every point is marked.
    PointOnCurve* GetFirstUnmarkedPoint() const;
    void AddMeshFilter();
    void AddCollider();
    // The sampled points; none before the mesh is made.
    const std::vector<std::shared_ptr<PointOnCurve>>& CurvePoints() const;

    // Authoring commands.
    void AddPoint();
    void MoveCurveStartToParent();
    void MoveCenterOfMassToParent();

    void Awake() override { AddMeshFilter(); }
    void OnCollisionEnter2D(engine::Collider2D& other) override;
    void OnCollisionExit2D(engine::Collider2D& other) override;

private:
    void MarkAll(bool marked);
    void EnsurePoints();
};

}  // namespace Root
