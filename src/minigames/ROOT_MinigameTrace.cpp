/*
 * Runs a tracing attempt from the choice of a pair to victory or reset. Each launch goes through
 * PrepareData, which puts one valid painter and shape into _selectedPair. A press on that painter
 * copies its record into _draggedPainter, and while this is set, holds move the painter and then
 * test the shape and the victory. Release, leaving the shape and winning each end the drag by
 * emptying _draggedPainter. Holds on the painter and on the background meet in the same OnHold.
 */
#include "minigames/ROOT_MinigameTrace.h"

#include "core/Extensions.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/ROOT_TracePainter.h"
#include "minigames/ROOT_TraceShape.h"
#include "ui/ClickCallback.h"

namespace Root {

// --- Records -------------------------------------------------------------------------------

void ROOT_MinigameTrace::Painter::GoToOriginalPosition() {
    engine::Transform* transform = Transform.Get();
    if (!transform) return;
    const engine::Vec3 at = transform->Position();
    // Keeps the current depth: OriginalPosition was recorded before AssignPositionOrder moved the
    // painter in front of the shape, so its z would undo that.
    transform->SetPosition({OriginalPosition.x, OriginalPosition.y, at.z});
}

void ROOT_MinigameTrace::ShapeAndPainter::Init() {
    ROOT_TraceShape* traceShape = shape.TraceShape.Get();
    ROOT_TracePainter* tracePainter = painter.TracePainter.Get();
    if (!traceShape || !tracePainter) return;
    // HideNotUsed has switched off every configured object, the chosen two included, so they are
    // switched on again here.
    traceShape->GetGameObject().SetActive(true);
    tracePainter->GetGameObject().SetActive(true);
    // A painter hidden when an earlier run chose another pair missed that run's element
    // set-up; without it its presses would never reach the minigame.
    tracePainter->Init();
    traceShape->Init(tracePainter, DrawInOrder);
    RedrawShape();
}

void ROOT_MinigameTrace::ShapeAndPainter::RedrawShape() {
    ROOT_TraceShape* traceShape = shape.TraceShape.Get();
    if (!traceShape) return;
    traceShape->Refresh();
    if (DrawInOrder && MarkStartingPoint) traceShape->MarkBeginning();
}

// In order, the shape itself decides and the share is ignored. Without order, an allowed empty
// share of 0.25 gives _percentToFill 0.75, so a filled share of 0.75 is enough. A shape that no
// longer exists never counts as finished.
bool ROOT_MinigameTrace::ShapeAndPainter::IsFinished() const {
    const ROOT_TraceShape* traceShape = shape.TraceShape.Get();
    if (!traceShape) return false;
    return DrawInOrder ? traceShape->IsFilled() : traceShape->FilledPercent() >= _percentToFill;
}

// Changes depth only. With the background at z 0 the shape goes to -0.5 and the painter to -1,
// which keeps the shape between the two.
void ROOT_MinigameTrace::ShapeAndPainter::AssignPositionOrder(float z) {
    auto place = [](engine::Transform* transform, float depth) {
        if (!transform) return;
        const engine::Vec3 at = transform->Position();
        transform->SetPosition({at.x, at.y, depth});
    };
    if (ROOT_TraceShape* traceShape = shape.TraceShape.Get()) place(&traceShape->GetTransform(), z - 0.5f);
    place(painter.Transform.Get(), z - 1.0f);
}

void ROOT_MinigameTrace::ShapeAndPainter::Reset() {
    painter.GoToOriginalPosition();
    RedrawShape();
}

// --- Set-up --------------------------------------------------------------------------------

void ROOT_MinigameTrace::FirstLaunchInitialization() {
    // The callbacks hold a weak reference because they may be called after the minigame is gone.
    // They are added at the first launch only, since adding them at each launch would stack them
    // up.
    engine::Weak<ROOT_MinigameTrace> self(this);
    AddBackgroundCallbacks(
        [self] {
            // Lets a drag go on while the hold is reported by the background instead of the
            // painter; without a picked painter OnHold returns at once.
            if (ROOT_MinigameTrace* trace = self.Get()) trace->OnHold(trace->BackgroundClickCallback());
        },
        [self] {
            if (ROOT_MinigameTrace* trace = self.Get()) trace->OnUp();
        });
}

std::vector<ShapeSetupData> ROOT_MinigameTrace::FilterPairs() const {
    std::vector<ShapeSetupData> candidates;
    const std::string& name = GetGameObject().Name();
    for (size_t i = 0; i < shapesData.size(); ++i) {
        const ShapeSetupData& entry = shapesData[i];
        // The index is the one in shapesData, not in the filtered result, so it leads to the entry
        // to correct. An entry that lacks both parts is logged twice.
        const std::string where = "In " + name + " in shapesData at index " + std::to_string(i);
        if (!entry.TracePainter()) ROOT_DebugManager::LogError(where + " there is no painter!");
        if (!entry.TraceShape()) ROOT_DebugManager::LogError(where + " there is no shape!");
        if (entry.TracePainter() && entry.TraceShape()) candidates.push_back(entry);
    }
    return candidates;
}

void ROOT_MinigameTrace::HideNotUsed() {
    for (const ShapeSetupData& entry : shapesData) {
        if (ROOT_TracePainter* painter = entry.TracePainter()) painter->GetGameObject().SetActive(false);
        if (ROOT_TraceShape* shape = entry.TraceShape()) shape->GetGameObject().SetActive(false);
    }
}

void ROOT_MinigameTrace::PrepareData() {
    // Cleared before the search, so a launch without a valid pair has nothing to drag instead of
    // the previous pair.
    _selectedPair.reset();
    _draggedPainter.reset();
    const std::vector<ShapeSetupData> candidates = FilterPairs();
    if (candidates.empty()) {
        ROOT_DebugManager::LogError("There are no valid object in shapesData to use in " + GetGameObject().Name() + "!");
        return;
    }
    const ShapeSetupData& chosen = Extensions::GetRandom(candidates);
    HideNotUsed();
    ShapeAndPainter pair;
    pair.shape.TraceShape = chosen.shape;
    pair.painter.TracePainter = chosen.painter;
    pair.painter.Transform.Reset(&chosen.TracePainter()->GetTransform());
    // Taken from where the painter stands now, which is why Clear sends it home at the end of a
    // run: otherwise the spot where the last drag ended would become the new origin.
    pair.painter.OriginalPosition = chosen.TracePainter()->GetTransform().Position();
    pair.DrawInOrder = !chosen.DrawWithoutOrder();
    pair._percentToFill = 1 - chosen.EmptyAllowedPercent();
    pair.MarkStartingPoint = chosen.MarkStartingPoint();
    const engine::GameObject* back = background.Get();
    pair.AssignPositionOrder(back ? back->GetTransform().Position().z : 0);
    _selectedPair = pair;
    _selectedPair->Init();
}

// --- Dragging ------------------------------------------------------------------------------

void ROOT_MinigameTrace::OnButtonDown(MinigameElementButton* button) {
    // A press during a drag is ignored, as is one before a pair has been chosen.
    if (!button || _draggedPainter || !_selectedPair) return;
    if (button != _selectedPair->painter.TracePainter.Get()) return;
    // Raised before the drag is recorded, so listeners called here still see no dragged painter.
    onPainterPicked.Raise(button->gameObject());
    _draggedPainter = _selectedPair->painter;
}

void ROOT_MinigameTrace::OnButtonHold(MinigameElementButton* button) {
    if (!_draggedPainter || !button || button != _draggedPainter->TracePainter.Get()) return;
    OnHold(button->GetClickCallback());
}

// Whichever button is released, the drag ends.
void ROOT_MinigameTrace::OnButtonUp(MinigameElementButton* /*button*/) { OnUp(); }

void ROOT_MinigameTrace::OnHold(ClickCallback* callback) {
    if (!_draggedPainter || !callback) return;
    // The move comes first because the test below has to judge the new position.
    MoveHeldElement(callback->eventPosition.x, callback->eventPosition.y);
    if (allowOutOfShape || IsPainterInShape()) {
        CheckVictory();
        return;
    }
    onShapeAreaLeft.Raise();
    // Progress is lost and the painter goes home; with the drag ended as well, the player has to
    // press the painter again.
    if (_selectedPair) _selectedPair->Reset();
    _draggedPainter.reset();
}

void ROOT_MinigameTrace::MoveHeldElement(float x, float y) {
    engine::Transform* transform = _draggedPainter ? _draggedPainter->Transform.Get() : nullptr;
    if (!transform) return;
    transform->SetPosition({x, y, transform->Position().z});
    // The clamp works on the position just set, since the pointer can be beyond the allowed area.
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
        cameras->ClampToBoundaries(*transform, UsedCamera(), CAMERA_PADDING, maxOutsidePercent);
}

void ROOT_MinigameTrace::CheckVictory() {
    if (!_selectedPair || !_selectedPair->IsFinished()) return;
    StartRoutine(OnVictoryConditionsFulfilled());
    // Ending the drag stops later holds of the same press from starting the routine again. It also
    // makes the release that follows return early in OnUp, so resetProgressOnPartialDraw can't
    // wipe the finished shape.
    _draggedPainter.reset();
}

void ROOT_MinigameTrace::OnUp() {
    if (!_draggedPainter) return;
    // Without this option the painter and the progress stay where they are, and the next press
    // continues from there.
    if (resetProgressOnPartialDraw && _selectedPair) _selectedPair->Reset();
    _draggedPainter.reset();
}

// A missing pair or shape counts as outside, so unless allowOutOfShape is set, a hold then ends
// the drag.
bool ROOT_MinigameTrace::IsPainterInShape() const {
    const ROOT_TraceShape* shape = _selectedPair ? _selectedPair->shape.TraceShape.Get() : nullptr;
    return shape && shape->IsPainterInside();
}

engine::Routine ROOT_MinigameTrace::OnVictoryConditionsFulfilled() {
    // Listeners hear of the victory before the finishing delay, not after it.
    onVictory.Raise();
    co_await OnMinigameFinishWithDelay();
}

// --- End -----------------------------------------------------------------------------------

void ROOT_MinigameTrace::Finish(const std::string& levelName, bool interrupted) {
    ROOT_Minigame::Finish(levelName, interrupted);
    Clear();
}

void ROOT_MinigameTrace::Clear() {
    // Has to come before the pair is dropped, because the pair holds the original position. A
    // second call finds no pair and moves nothing.
    if (_selectedPair) _selectedPair->painter.GoToOriginalPosition();
    _selectedPair.reset();
    _draggedPainter.reset();
}

}  // namespace Root
