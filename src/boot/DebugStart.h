#pragma once
#include <string>

#include "core/Difficulty.h"

namespace Root {

// A content to play directly after start-up, honoured only in debug mode: the world's, it
// outlives the app root's component. Service<DebugStart>().
struct DebugStart {
    std::string level;
    Difficulty difficulty = Difficulty::Easy;
    bool skipIntro = false, skipGameplay = false, skipOutro = false;
    // Set by the command line's --level: the run plays the level in debug mode, whatever
    // the configuration says.
    bool debugModeForLevel = false;

    // True while a debug level is chosen.
    bool Chosen() const { return !level.empty(); }
};

}  // namespace Root
