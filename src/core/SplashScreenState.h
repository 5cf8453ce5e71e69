#pragma once
#include "core/State.h"

namespace Root {

// The splash screen's state. Its images and hand-over to the main menu come with the
// splash screen itself; for now it has nothing to prepare.
class SplashScreenState : public State {
public:
    bool SplashAssetsReady = false;
    engine::Routine Init() override;
};

}  // namespace Root
