#pragma once
#include <string>
#include <vector>

#include "progress/SaveDateTime.h"
#include "core/SaveJson.h"

namespace Root {

// The core's saved record of one level.
class ROOT_LevelData {
public:
    SaveJson ToSaveJson() const;
    void ReadSave(const SaveJson& j, SaveReadReport& report);

    int bestScore = 0;
    // Entry i: the highest difficulty at which star i+1 was reached; -1 never.
    std::vector<int> stars{-1, -1, -1};
    int diamond = -1;
    bool completed = false;
    bool unlocked = false;
    bool finishedByDebug = false;
    bool unlockAnimationPlayed = false;
    int introWatched = 0;  // 0 not watched, 1 skipped, 2 to the end
    int outroWatched = 0;
    std::string levelType;  // mechanic key
    SaveDateTime lastPlayedDate = MinSaveDateTime();
    int todaysPlaysCount = 0;
    bool isLevelUnlockedByKey = false;
    bool gatheredRewards = false;
};

}  // namespace Root
