#pragma once
#include "engine/core/Math.h"
#include "story/TutorialData.h"

namespace Root {

class Bubble;

// How tutorials reach the UI's tutorial bubble canvas: one place that knows the canvas.
class TutorialBubbles {
public:
    // The bubble shown for the row's speaker with the translated message; none, reported as
    // "Couldn't find bubble with id - ", when the speaker object or its speaker is missing.
    static Bubble* Show(const TutorialBubble& bubble);
    // Fits the canvas's bubbles at once.
    static void Align();
    static void Remove(Bubble* bubble);
    static engine::Vec3 PositionOf(const Bubble* bubble);
};

}  // namespace Root
