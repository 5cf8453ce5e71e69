#pragma once
#include <string>

namespace Root {

class ROOT_DebugManager;

// A fresh save asks for the privacy policy and the first profile's name before any menu is
// free; while waiting the launch autoplay answers them as a player taking the defaults would:
// accept, and the name the naming field shows as its placeholder. A run whose input script
// plays those popups leaves them to it: the world's service, set before start-up.
struct FirstRunAnswers {
    bool leftToScript = false;
};

// The debug tools' levels text given at launch (see debug/AutoplayLevelsText.h), played from
// the first menu on, in debug mode. The debug manager's Init hands the text over when this is
// its DebugLaunch's startLevels (set with the text).
class LaunchAutoplay {
public:
    // Switches debug mode and the autoplay on and waits for the first menu with nothing over
    // it; a text that does not parse is reported and plays nothing.
    static void Start(ROOT_DebugManager& tools, const std::string& levels);

    // One look at the first-run popups; true when one was answered.
    static bool AnswerFirstRunPopups();
};

}  // namespace Root
