#pragma once
#include <string>

#include "core/State.h"

namespace Root {

// The first app state. Least form: there is no splash scene or image yet, so it shows
// nothing; it keeps the timing and the hand-over to the main menu once the game is loaded.
class SplashScreenState : public State {
public:
    static inline const std::string LOG_PREFIX = "SplashScreen";
    bool SplashAssetsReady = false;

    engine::Routine Init() override;
    // Closes the curtain, so the main menu starts behind it.
    void Clear() override;
    // Starts the publishing services unless a privacy policy is still open; sets the main menu.
    void OnTransition() override;

private:
    engine::Routine Display();
    static void Log(const std::string& message);
};

}  // namespace Root
