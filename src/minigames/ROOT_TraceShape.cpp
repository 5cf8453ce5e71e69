/*
 * Runs a shape's set-up with InnerInit before CreateTriggers, since triggers need the points made
 * there, and passes the in-order trigger on by letting the next shape pull it.
 */
#include "minigames/ROOT_TraceShape.h"

#include "minigames/ROOT_TracePainter.h"

namespace Root {

void ROOT_TraceShape::Init(ROOT_TracePainter* painter, bool inOrder) {
    if (initialised) return;
    tracePainter.Reset(painter);
    paintInOrder = inOrder;
    InnerInit();
    CreateTriggers();
}

void ROOT_TraceShape::Init() {
    InnerInit();
    CreateTriggers();
}

bool ROOT_TraceShape::MoveTriggerToNext() {
    ROOT_TraceShape* next = nextShape.Get();
    if (!next) return false;
    next->TakeTriggerFromPrev();
    return true;
}

}  // namespace Root
