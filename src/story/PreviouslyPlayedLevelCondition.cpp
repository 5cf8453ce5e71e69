#include "story/PreviouslyPlayedLevelCondition.h"

#include "core/ILevelLauncher.h"

namespace Root {

bool PreviouslyPlayedLevelCondition::Check() const {
    ILevelLauncher* launcher = ILevelLauncher::Current();
    const bool same = launcher && launcher->LevelID() == Argument();
    return same == ExpectedValue();
}

}  // namespace Root
