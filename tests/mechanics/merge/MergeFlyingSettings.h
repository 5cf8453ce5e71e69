#pragma once
#include <string>
#include <vector>

#include "content/ROOT_LevelSettings.h"
#include "mechanics/merge/MergeTestSupport.h"

namespace MergeTest {

// A Pieces sheet with a plain piece and a family of two flying pieces.
inline std::string FlyingPieces() {
    return Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                    "#softFailPrice"},
                   {"apple1", "Apple", "", "NORMAL", "apple", "1", "", ""},
                   {"feather", "Feather", "", "FLYING", "feather", "1", "", ""},
                   {"feather2", "Feathers", "", "FLYING", "feather", "2", "", ""}});
}

// The settings of one level, column "#1", with the given rows of key and value.
inline Root::ROOT_LevelSettings FlyingLevelSettings(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::vector<std::string>> table{{"#object", "#1"}, {"boardWidth", "3"}, {"boardHeight", "1"}};
    table.insert(table.end(), rows.begin(), rows.end());
    return Root::ROOT_LevelSettings(Export(table), "1", "LevelSettings2_3");
}

// A level whose waves are of feathers, at speed 2.
inline Root::ROOT_LevelSettings FeatherSettings(const std::string& amount = "1", const std::string& frequency = "10") {
    return FlyingLevelSettings({{"flyingObjectType", "feather"},
                                {"flyingObjectSpeed", "2"},
                                {"flyingObjectAmount", amount},
                                {"flyingObjectFrequency", frequency}});
}

}  // namespace MergeTest
