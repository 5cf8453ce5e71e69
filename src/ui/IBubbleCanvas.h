#pragma once

namespace Root {

// What the UI manager asks of the main bubble canvas (story's BubbleCanvas, provided to the
// world while it lives): its bubbles go with the content they spoke for.
class IBubbleCanvas {
public:
    virtual ~IBubbleCanvas() = default;
    virtual void DestroyAllBubbles() = 0;
};

}  // namespace Root
