#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root {

// Fires animator triggers one after another, delay seconds apart, starting delay seconds
// after it starts.
class AnimatorSequencer : public engine::Component {
public:
    struct AnimatorTrigger {
        engine::Weak<engine::Animator> animator;
        std::string trigger;
    };
    float delay = 0.25f;
    std::vector<AnimatorTrigger> animatorTriggers;

    void Start() override;

private:
    engine::Routine Sequence();
};

}  // namespace Root
