#pragma once
#include "engine/core/Component.h"

namespace Root {

// Least form of the input manager: input players, selection frames and the cursor come with
// the input layer; start-up only initialises it in its turn.
class InputManager : public engine::Component {
public:
    virtual void Init() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

    // Set by the story timeline: the event playing now blocks input as a tutorial, and a
    // tutorial span of the script is running.
    bool operativeTutorialBlocker = false;
    bool _tutorialBlockActive = false;

private:
    bool initialized_ = false;
};

}  // namespace Root
