#pragma once
#include "story/BubbleSpeaker.h"

namespace Root {

// The bubble speaker tutorial bubbles speak from: its bubble sits on its direct child named
// "TutorialPoint", or on itself without one.
class TutorialPoint : public BubbleSpeaker {
public:
    static constexpr const char* kPointName = "TutorialPoint";

    void Start() override;
    engine::Vec3 BubblePoint() override;
};

}  // namespace Root
