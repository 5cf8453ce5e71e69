#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Root {

// A piece of a cutscene background that plays once and reports its end once.
class Cutscene : public engine::Component {
public:
    // Keeps onEnd, then plays.
    virtual void Play(std::function<void()> onEnd) { (void)onEnd; }  // TODO(frontend)
    // The base piece has nothing to play: it finishes at once.
    virtual void Play() {}    // TODO(frontend)
    virtual void Finish() {}  // TODO(frontend)

protected:
    std::function<void()> _onEnd;
};

}  // namespace Root
