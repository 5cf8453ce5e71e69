#pragma once
#include <string>

namespace Root {

// What the navigation bar opens on when the map is entered: the page and score it shows first
// and the page it turns to after the unlock animation.
struct DataForCameFromGameplay {
    std::string lastLocation;  // location of the level the map starts from
    std::string lastLevelID;   // level whose page and score the bar shows first
    std::string nextLevelID;   // level whose page the bar turns to afterwards
    std::string firstLevel;    // the level with number 1; kept for the mechanics
};

}  // namespace Root
