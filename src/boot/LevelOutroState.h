#pragma once
#include "core/State.h"

namespace Root {

// After the mechanic's outro delay plays the outro, or passes to clear.
class LevelOutroState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;
};

}  // namespace Root
