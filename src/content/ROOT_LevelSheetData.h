#pragma once
#include <string>
#include <string_view>

namespace Root {

// One row of a location's "Levels" sheet. The texts are views of the table's cells: a holder
// that outlives the table keeps its own copies.
class ROOT_LevelSheetData {
public:
    std::string_view level;
    std::string_view number;
    std::string_view unlockBy;
    int C_coins = 0;
    std::string_view C_items;
    int R_MR = 0;
    int R_MB = 0;
    int R_MG = 0;
    std::string_view goal;
    std::string_view goal_params;
    std::string_view sO1;
    std::string_view so1_params;
    std::string_view sO2;
    std::string_view so2_params;
    std::string_view sO3;
    std::string_view so3_params;

    // "name: value, " for every field.
    std::string ToString() const;
};

}  // namespace Root
