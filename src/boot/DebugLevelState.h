#pragma once
#include "boot/LevelState.h"

namespace Root {

// The level state of a debug level: once it is left the run plays no debug level any more.
class DebugLevelState : public LevelState {
public:
    void OnTransition() override;
};

}  // namespace Root
