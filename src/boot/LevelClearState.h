#pragma once
#include "core/State.h"

namespace Root {

// The last level sub-state: shows the result or leaves the content.
class LevelClearState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;
};

}  // namespace Root
