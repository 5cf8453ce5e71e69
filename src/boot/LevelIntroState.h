#pragma once
#include "core/State.h"

namespace Root {

// Plays the content's intro, or passes to the gameplay.
class LevelIntroState : public State {
public:
    engine::Routine Init() override;
    void OnTransition() override;
    void Clear() override;
};

}  // namespace Root
