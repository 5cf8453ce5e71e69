#pragma once
#include <string>

#include "mechanics/gameplay/BoardLevelDataSheet.h"

namespace Match3 {

// One cell of a duel's grid: the tile type named there (the board turns the name into a tile).
struct M3_LevelSheetObjectData : Common::BoardLevelSheetObjectData {
    M3_LevelSheetObjectData() = default;
    explicit M3_LevelSheetObjectData(std::string name) : BoardLevelSheetObjectData(std::move(name)) {}
};

}  // namespace Match3
