/*
 * Makes several shapes behave as one by passing each operation on to its members and combining
 * their answers. Members are linked in list order, with the group's own neighbours at both ends,
 * so the in-order trigger can run through the group and out to the shape after it. Since members
 * are reached through the base class, a group can hold other groups.
 */
#include "minigames/ROOT_TraceSplineGroup.h"

namespace Root {

// Builds a new list on each call and leaves out references whose shape is gone, so callers need no
// null checks.
std::vector<ROOT_TraceShape*> ROOT_TraceSplineGroup::FilteredShapes() const {
    std::vector<ROOT_TraceShape*> members;
    for (const engine::Weak<ROOT_TraceShape>& shape : shapes)
        if (ROOT_TraceShape* s = shape.Get()) members.push_back(s);
    return members;
}

void ROOT_TraceSplineGroup::OnPaintingOrderChanged() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->paintInOrder = paintInOrder;
}

void ROOT_TraceSplineGroup::OnTracePainterChanged() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->tracePainter = tracePainter;
}

void ROOT_TraceSplineGroup::OnVerticesIconSizeChanged() {
    for (ROOT_TraceShape* s : FilteredShapes()) {
        s->drawVertices = drawVertices;
        s->verticesIconSize = verticesIconSize;
    }
}

void ROOT_TraceSplineGroup::InnerInit() {
    // The links must be there before Init creates triggers: a member without a known predecessor
    // would make its own in-order trigger.
    AssignNeighbourShapes();
    for (ROOT_TraceShape* s : FilteredShapes()) s->Init(tracePainter.Get(), paintInOrder);
    initialised = true;
}

void ROOT_TraceSplineGroup::Refresh() {
    // List order matters: an earlier member is already emptied when the next one checks whether
    // its predecessor is filled.
    for (ROOT_TraceShape* s : FilteredShapes()) s->Refresh();
    AssignNeighbourShapes();
}

void ROOT_TraceSplineGroup::VisualiseMeshes() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->VisualiseMeshes();
}

void ROOT_TraceSplineGroup::ClearVisualisation() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->ClearVisualisation();
}

void ROOT_TraceSplineGroup::Fill() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->Fill();
}

void ROOT_TraceSplineGroup::Empty() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->Empty();
}

void ROOT_TraceSplineGroup::MarkBeginning() {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    if (!members.empty()) members.front()->MarkBeginning();
}

bool ROOT_TraceSplineGroup::HasTrigger() const {
    for (ROOT_TraceShape* s : FilteredShapes())
        if (s->HasTrigger()) return true;
    return false;
}

void ROOT_TraceSplineGroup::CreateTriggers() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->CreateTriggers();
}

void ROOT_TraceSplineGroup::RemoveTriggers() {
    for (ROOT_TraceShape* s : FilteredShapes()) s->RemoveTriggers();
}

ROOT_PaintingTrigger* ROOT_TraceSplineGroup::TakeTrigger() {
    ROOT_PaintingTrigger* last = nullptr;
    // Each member lets go of its trigger, but only the last member's is returned, which is where
    // an in-order trigger stands at the group's end.
    for (ROOT_TraceShape* s : FilteredShapes()) last = s->TakeTrigger();
    return last;
}

void ROOT_TraceSplineGroup::SetTrigger(ROOT_PaintingTrigger* trigger) {
    if (!shapes.empty())
        if (ROOT_TraceShape* first = shapes.front().Get()) first->SetTrigger(trigger);
}

void ROOT_TraceSplineGroup::TakeTriggerFromPrev() {
    ROOT_TraceShape* previous = previousShape.Get();
    if (!previous) return;
    ROOT_PaintingTrigger* trigger = previous->TakeTrigger();
    SetTrigger(trigger);
}

bool ROOT_TraceSplineGroup::IsFilled() const {
    for (const engine::Weak<ROOT_TraceShape>& shape : shapes) {
        const ROOT_TraceShape* s = shape.Get();
        // Unlike the other queries, this one counts a lost shape as not filled. A group with no
        // entries counts as filled.
        if (!s || !s->IsFilled()) return false;
    }
    return true;
}

float ROOT_TraceSplineGroup::FilledPercent() const {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    if (members.empty()) return 0;
    float sum = 0;
    for (const ROOT_TraceShape* s : members) sum += s->FilledPercent();
    // Shapes weigh the same whatever their number of points: 1 and 0.5 give 0.75.
    return sum / static_cast<float>(members.size());
}

bool ROOT_TraceSplineGroup::IsPainterInside() const {
    for (ROOT_TraceShape* s : FilteredShapes())
        if (s->IsPainterInside()) return true;
    return false;
}

void ROOT_TraceSplineGroup::AssignNeighbourShapes() {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    for (size_t i = 0; i < members.size(); ++i) {
        // For members A, B and C, A gets the group's previous shape and B as neighbours, and C
        // gets B and the group's next shape.
        members[i]->SetPreviousShape(i == 0 ? previousShape.Get() : members[i - 1]);
        members[i]->SetNextShape(i + 1 == members.size() ? nextShape.Get() : members[i + 1]);
    }
    // Runs after all links are set, because a nested group passes its own neighbours on to its
    // members.
    for (ROOT_TraceShape* s : members) s->AssignNeighbourShapes();
}

}  // namespace Root
