#pragma once

namespace Root {

class ROOT_HintManager;

// Debug autoplay of story levels by their 1-based number. Here, not with the hint manager in
// core, since it needs the profile's story numbering.
class NumberedAutoplay {
public:
    // That one level, or first to last in story order (past the story's end the road stops on
    // the map). False, with nothing prepared, when the first level does not exist or last
    // comes before first.
    static bool Start(ROOT_HintManager& hints, int levelNumber);
    static bool Start(ROOT_HintManager& hints, int beginLevelNumber, int endLevelNumber);
};

}  // namespace Root
