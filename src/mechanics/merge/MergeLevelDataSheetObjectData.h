#pragma once
#include <string>

#include "mechanics/gameplay/BoardLevelDataSheet.h"

namespace Merge {

// One cell of a merge level's grid: the piece placed there, its lock and its rock.
struct MergeLevelDataSheetObjectData : Common::BoardLevelSheetObjectData {
    // 0 for a free piece; above 0 the energy still needed to unlock it.
    int lockLevel = 0;
    bool isRocked = false;

    MergeLevelDataSheetObjectData() = default;
    explicit MergeLevelDataSheetObjectData(std::string name) : BoardLevelSheetObjectData(std::move(name)) {}
    MergeLevelDataSheetObjectData(const MergeLevelDataSheetObjectData&) = default;
    MergeLevelDataSheetObjectData& operator=(const MergeLevelDataSheetObjectData&) = default;

    std::string ToString() const {
        return "name: " + name + ", lockLevel: " + std::to_string(lockLevel) +
               ", isRocked: " + (isRocked ? "True" : "False");
    }
};

}  // namespace Merge
