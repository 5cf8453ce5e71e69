#pragma once
#include "core/State.h"

namespace Root {

// Starts the gameplay of the connected mechanic, or completes it unplayed.
class LevelGameplayState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;
};

}  // namespace Root
