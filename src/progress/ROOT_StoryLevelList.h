#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"

namespace Root {

// What progress needs of the StoryLevels and Locations sheets and the level hierarchy:
// the story's levels in row order, with where each one is played. The data loader fills it;
// tests build it directly.
class ROOT_StoryLevelList {
public:
    struct Level {
        std::string id;
        std::string number;    // "#number", as shown to players
        std::string episode;   // the hierarchy's episode id
        std::string location;  // the location scene that holds the level
    };
    struct Location {
        std::string scene;
        std::string type;  // "#type": a mechanic key, "ML" for story-only locations
        std::string gameplayDocument;
    };

    void AddLevel(Level level);
    void AddLocation(Location location);

    const std::vector<Level>& Levels() const { return levels_; }
    // Row position (0-based), or -1.
    int IndexOf(std::string_view id) const;
    const Level* FindLevel(std::string_view id) const;
    const Location* FindLocation(std::string_view scene) const;
    // The level's place counted from 1 back to the first level or to the nearest level with a
    // blank id before it; 1 for an unknown id, 0 for a blank one.
    int CountBackFrom(std::string_view id) const;

    // Names used in reports about the data.
    std::string mainSpreadsheetName = "MainSpreadSheet";
    std::string locationsSheetName = "Locations";

private:
    std::vector<Level> levels_;
    std::vector<int> countBack_;  // CountBackFrom of each level
    InsertionOrderedMap<std::string, size_t> index_;
    InsertionOrderedMap<std::string, Location> locations_;
};

}  // namespace Root
