#include "mechanics/time_management/model/TM_OrderTarget.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

void TM_OrderTarget::Init() {
    if (!bubbleSpeaker) bubbleSpeaker.Reset(GetGameObject().GetComponent<Root::BubbleSpeaker>());
    if (queueDestination) IncrementQueueDepth();
    SetDirty(false);
    SetDirty(_dirtyOnInit);
}

Root::BubbleSpeaker* TM_OrderTarget::TargetBubbleSpeaker() const {
    if (Root::BubbleSpeaker* speaker = bubbleSpeaker.Get()) return speaker;
    return GetGameObject().GetComponent<Root::BubbleSpeaker>();
}

void TM_OrderTarget::InitOnGameplay() { SetDirty(_dirtyOnInit); }

void TM_OrderTarget::SetDirty(bool dirty) {
    isDirty = dirty;
    if (dirty) ModelShell().CleanEvent(bubbleSpeaker.Get());
    // Becoming clean drops the cleaning bubble.
    if (!dirty)
        if (Root::BubbleSpeaker* speaker = bubbleSpeaker.Get()) Root::BubbleSpeaker::HideBubble(speaker);
    ModelShell().OrderTargetSetDirty(*this, dirty);
}

}  // namespace TimeManagement
