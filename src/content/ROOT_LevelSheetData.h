#pragma once
#include <string>

namespace Root {

// One row of a location's "Levels" sheet.
class ROOT_LevelSheetData {
public:
    std::string level;
    std::string number;
    std::string unlockBy;
    int C_coins = 0;
    std::string C_items;
    int R_MR = 0;
    int R_MB = 0;
    int R_MG = 0;
    std::string goal;
    std::string goal_params;
    std::string sO1;
    std::string so1_params;
    std::string sO2;
    std::string so2_params;
    std::string sO3;
    std::string so3_params;

    // "name: value, " for every field.
    std::string ToString() const;
};

}  // namespace Root
