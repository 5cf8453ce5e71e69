#pragma once
#include "engine/core/Event.h"
#include "minigames/MinigameElementButton.h"

namespace Root {

// A piece of the drag-and-drop minigame: a button element whose drops and resets are
// told to the scene through its own events.
class ROOT_DraggedAndDropped : public MinigameElementButton {
public:
    using OnDroppedOnProperSlot = engine::Event<>;
    using OnDroppedOnWrongSlot = engine::Event<>;
    // The raising operations below take the plain names.
    using OnPickedUpEvent = engine::Event<>;
    using OnResetEvent = engine::Event<>;

    OnDroppedOnProperSlot onDroppedOnProper;
    OnDroppedOnWrongSlot onDroppedOnWrong;
    OnDroppedOnWrongSlot onDroppedNotOnProper;
    OnPickedUpEvent onPickedUp;
    OnResetEvent onReset;

    void OnDroppedOnProper() { onDroppedOnProper.Raise(); }
    void OnDroppedOnWrong() { onDroppedOnWrong.Raise(); }
    void OnDroppedNotOnProper() { onDroppedNotOnProper.Raise(); }
    void OnPickedUp() { onPickedUp.Raise(); }
    void OnReset() { onReset.Raise(); }
};

}  // namespace Root
