#pragma once
#include "engine/core/Component.h"

namespace Root {

// Least form of the tutorial manager: the tutorial engine comes with the story subsystem;
// start-up initialises it and asks for the tutorials once the language is loaded.
class ROOT_TutorialManager : public engine::Component {
public:
    virtual void Init() { initialized_ = true; }
    // Builds nothing yet; counts the calls so start-up's order can be seen.
    virtual void ResetTutorials() { ++resets_; }
    bool Initialized() const { return initialized_; }
    int Resets() const { return resets_; }

private:
    bool initialized_ = false;
    int resets_ = 0;
};

}  // namespace Root
