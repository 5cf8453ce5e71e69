#pragma once
#include <optional>
#include <string>

namespace Root {

class ROOT_DebugManager;

// What the command line asks of the debug tools, set before start-up and kept by the world:
// Service<DebugLaunch>(). The debug tools' Init reads it.
struct DebugLaunch {
    // Init switches the autoplay on for the run.
    bool autoplay = false;
    // The debug tools' levels text (see debug/AutoplayLevelsText.h): a non-blank one is played
    // from the first menu on, in debug mode. Init takes it once and hands it to startLevels,
    // the debug tools' LaunchAutoplay, set with the text (the text and the first menu belong
    // to the folders above). None drops the text.
    std::optional<std::string> levels;
    using LevelsStarter = void (*)(ROOT_DebugManager& tools, const std::string& levels);
    LevelsStarter startLevels = nullptr;
};

}  // namespace Root
