#pragma once
#include "core/State.h"

namespace Root {

// The first level sub-state: picks the first part of the content to play.
class LevelInitState : public State {
public:
    engine::Routine Init() override;
};

}  // namespace Root
