#include "progress/NumberedAutoplay.h"

#include <optional>
#include <string>

#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

namespace {

std::optional<std::string> LevelNumbered(int number) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return profile ? profile->GetLevelByNumber(number) : std::nullopt;
}

// Counters as the summary's road reads them: levels left after the first, the range's length.
bool StartNumbered(ROOT_HintManager& hints, int number, int levelsToPlay, int range) {
    const std::optional<std::string> level = LevelNumbered(number);
    IAppRoot* app = Reach<IAppRoot>();
    // Nothing to play: preparing would leave the autoplay on with no level to end it.
    if (!level || !app) return false;
    hints.PrepareAutoplay();
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) {
        debug->autoplayLevelsToPlay = levelsToPlay;
        debug->autoplayLevelsRange = range;
    }
    app->TryPlayLevel(*level);
    return true;
}

}  // namespace

bool NumberedAutoplay::Start(ROOT_HintManager& hints, int levelNumber) { return StartNumbered(hints, levelNumber, 0, -1); }

bool NumberedAutoplay::Start(ROOT_HintManager& hints, int beginLevelNumber, int endLevelNumber) {
    if (endLevelNumber < beginLevelNumber) return false;
    const int range = endLevelNumber - beginLevelNumber;
    return StartNumbered(hints, beginLevelNumber, range, range);
}

}  // namespace Root
