#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Root {

// A piece of a cutscene background that plays once and reports its end once.
class Cutscene : public engine::Component {
public:
    // Keeps onEnd, then plays.
    virtual void Play(std::function<void()> onEnd);
    // The base piece has nothing to play: it finishes at once.
    virtual void Play();
    // Runs the end action of the last Play(onEnd), once.
    virtual void Finish();

protected:
    std::function<void()> _onEnd;
};

}  // namespace Root
