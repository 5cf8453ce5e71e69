#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_PaintingTrigger;
class ROOT_TracePainter;

// A shape the tracing minigame fills: one band or several in sequence. It is set up once,
// refreshed (emptied) at every run and reset, and filled point by point by its triggers.
// For drawing in order shapes link to the shape before and after them.
class ROOT_TraceShape : public engine::Component {
public:
    // --- Scene fields ---
    bool paintInOrder = false;
    engine::Weak<ROOT_TracePainter> tracePainter;
    bool drawVertices = true;
    float verticesIconSize = 0.1f;

    bool initialised = false;
    engine::Weak<ROOT_TraceShape> previousShape, nextShape;

    bool PaintInOrder() const { return paintInOrder; }
    ROOT_TracePainter* TracePainter() const { return tracePainter.Get(); }

    // Sets the shape up once with its painter and order.
    void Init(ROOT_TracePainter* painter, bool inOrder);
    void Init();
    // Hands the in-order trigger to the next shape; false without one.
    bool MoveTriggerToNext();
    void SetPreviousShape(ROOT_TraceShape* shape) { previousShape.Reset(shape); }
    void SetNextShape(ROOT_TraceShape* shape) { nextShape.Reset(shape); }

    // Authoring commands.
    void ClearTriggersAll() { RemoveTriggers(); }
    void FillAll() { Fill(); }
    void EmptyAll() { Empty(); }
    void VisualiseAll() { VisualiseMeshes(); }
    void ClearVisualisationAll() { ClearVisualisation(); }

    // --- Virtual operations, in slot order ---
    virtual void OnPaintingOrderChanged() = 0;
    virtual void OnTracePainterChanged() = 0;
    virtual void OnVerticesIconSizeChanged() = 0;
    virtual void InnerInit() = 0;
    virtual void Refresh() = 0;
    virtual void VisualiseMeshes() = 0;
    virtual void ClearVisualisation() = 0;
    virtual void Fill() = 0;
    virtual void Empty() = 0;
    virtual void MarkBeginning() = 0;
    virtual bool HasTrigger() const = 0;
    virtual void CreateTriggers() = 0;
    virtual void RemoveTriggers() = 0;
    virtual ROOT_PaintingTrigger* TakeTrigger() = 0;
    virtual void SetTrigger(ROOT_PaintingTrigger* trigger) = 0;
    virtual void TakeTriggerFromPrev() = 0;
    virtual bool IsFilled() const { return false; }
    virtual float FilledPercent() const = 0;
    virtual bool IsPainterInside() const = 0;
    virtual void AssignNeighbourShapes() = 0;
};

}  // namespace Root
