/*
 * Marks the splash assets ready at once, then waits one frame.
 */
#include "core/SplashScreenState.h"

namespace Root {

engine::Routine SplashScreenState::Init() {
    SplashAssetsReady = true;
    co_await engine::NextFrame{};
}

}  // namespace Root
