#pragma once
#include <string>

#include "core/Difficulty.h"

namespace Root {

// Which parts of a level are not played.
struct LevelSkips {
    bool intro = false;
    bool gameplay = false;
    bool outro = false;
    bool operator==(const LevelSkips&) const = default;
};

// One play of a level as it was chosen (the map, the story journal, the scene preview, the
// debug level, a replay), handed down to the level launcher and the mechanic's level manager
// so that neither has to read it back from elsewhere.
struct LevelSession {
    // The level id or a game cutscene's name ("Intro", "Outro", "Credits").
    std::string contentId;
    // Empty for a game cutscene.
    std::string levelId;
    Difficulty difficulty = Difficulty::Medium;
    LevelSkips skips;
    // The key of the level's mechanic (the level type, "TM", "E", ...); empty for none.
    std::string mechanic;
    bool operator==(const LevelSession&) const = default;
};

}  // namespace Root
