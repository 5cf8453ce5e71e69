/*
 * Lets a list of trace shapes be handled through the ROOT_TraceShape interface as if it were one
 * shape, with an override for each painting, trigger and progress call declared below.
 */
#pragma once
#include <vector>

#include "minigames/ROOT_TraceShape.h"

namespace Root {

// A shape made of shapes in drawing order; empty entries are skipped.
class ROOT_TraceSplineGroup : public ROOT_TraceShape {
public:
    // Weak entries do not keep their shapes alive, so one can turn empty while the group still
    // lists it.
    std::vector<engine::Weak<ROOT_TraceShape>> shapes;

    // The raw pointers are good only while the shapes live; ask again instead of storing them.
    std::vector<ROOT_TraceShape*> FilteredShapes() const;

    void OnPaintingOrderChanged() override;
    void OnTracePainterChanged() override;
    void OnVerticesIconSizeChanged() override;
    void InnerInit() override;
    void Refresh() override;
    void VisualiseMeshes() override;
    void ClearVisualisation() override;
    void Fill() override;
    void Empty() override;
    void MarkBeginning() override;
    bool HasTrigger() const override;
    void CreateTriggers() override;
    void RemoveTriggers() override;
    ROOT_PaintingTrigger* TakeTrigger() override;
    void SetTrigger(ROOT_PaintingTrigger* trigger) override;
    void TakeTriggerFromPrev() override;
    bool IsFilled() const override;
    float FilledPercent() const override;
    bool IsPainterInside() const override;
    void AssignNeighbourShapes() override;
};

}  // namespace Root
