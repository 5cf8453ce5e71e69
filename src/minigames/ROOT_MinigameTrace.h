#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_BackgroundBasedMinigame.h"

namespace engine {
class Transform;
}

namespace Root {

class ROOT_TracePainter;
class ROOT_TraceShape;

// The aim minigame raises one of these when a flower is complete.
using FlowerCompleteEvent = engine::Event<>;

// One possible shape of a tracing run and the painter that fills it.
struct ShapeSetupData {
    engine::Weak<ROOT_TracePainter> painter;
    engine::Weak<ROOT_TraceShape> shape;
    bool drawWithoutOrder = false;
    bool markStartingPoint = false;
    float emptyAllowedPercent = 0;

    ROOT_TracePainter* TracePainter() const { return painter.Get(); }
    ROOT_TraceShape* TraceShape() const { return shape.Get(); }
    bool DrawWithoutOrder() const { return drawWithoutOrder; }
    bool MarkStartingPoint() const { return markStartingPoint; }
    float EmptyAllowedPercent() const { return emptyAllowedPercent; }
};

// The shape-tracing minigame: the player drags the run's painter along its shape; the run is
// won when the shape is filled, in order from its start or up to a share in any order.
// Leaving the band (unless allowed) resets the attempt.
class ROOT_MinigameTrace : public ROOT_BackgroundBasedMinigame {
public:
    struct Painter {
        engine::Weak<ROOT_TracePainter> TracePainter;
        engine::Weak<engine::Transform> Transform;
        engine::Vec3 OriginalPosition;
        void GoToOriginalPosition();
    };
    struct Shape {
        engine::Weak<ROOT_TraceShape> TraceShape;
    };
    struct ShapeAndPainter {
        Shape shape;
        Painter painter;
        bool DrawInOrder = true;
        bool MarkStartingPoint = false;
        float _percentToFill = 1;

        void Init();
        void RedrawShape();
        bool IsFinished() const;
        void AssignPositionOrder(float z);
        void Reset();
    };

    static constexpr float CAMERA_PADDING = 0.1f;

    // --- Scene fields ---
    bool resetProgressOnPartialDraw = false;
    bool allowOutOfShape = false;
    float maxOutsidePercent = 0.5f;
    std::vector<ShapeSetupData> shapesData;
    engine::Event<> onVictory;
    engine::Event<> onShapeAreaLeft;
    engine::Event<engine::GameObject*> onPainterPicked;

    std::optional<ShapeAndPainter> _selectedPair;
    std::optional<Painter> _draggedPainter;

    std::string Name() const override { return "MinigameTrace"; }
    void FirstLaunchInitialization() override;
    void EveryLaunchInitialization() override { PrepareData(); }

    void PrepareData();
    std::vector<ShapeSetupData> FilterPairs() const;
    void HideNotUsed();

    void OnButtonDown(MinigameElementButton* button) override;
    void OnButtonHold(MinigameElementButton* button) override;
    void OnButtonUp(MinigameElementButton* button) override;
    void OnHold(ClickCallback* callback);
    void MoveHeldElement(float x, float y);
    void CheckVictory();
    void OnUp();
    bool IsPainterInShape() const;
    engine::Routine OnVictoryConditionsFulfilled();

    void Finish(const std::string& levelName, bool interrupted) override;
    void Clear() override;
};

}  // namespace Root
