/*
 * Without a launcher no level matches, so the check then holds only when false is expected.
 */
#include "story/PreviouslyPlayedLevelCondition.h"

#include "core/ILevelLauncher.h"
#include "core/Reach.h"

namespace Root {

bool PreviouslyPlayedLevelCondition::Check() const {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const bool same = launcher && launcher->LevelID() == Argument();
    return same == ExpectedValue();
}

}  // namespace Root
