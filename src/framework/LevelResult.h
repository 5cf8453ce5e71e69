#pragma once
#include <array>
#include <memory>

namespace Root {
class LevelRewardData;
}

namespace Mechanics {

// What a mechanic hands the profile when a level ends: everything the profile records of the
// play, so that recording it needs nothing more from the mechanic.
struct LevelResult {
    using Coins = std::array<bool, 5>;
    // The main gameplay's score; the level's best score keeps the higher one.
    int score = 0;
    // The main gameplay's stars reached in this play (the mechanic's profile stores them).
    int stars = 0;
    // 0..2: diamond of star 1..3; 3: critter; 4: side objective (the LevelComplete flags).
    Coins coins{};
    // The summary's rewards; null when the mechanic scored nothing this time.
    std::shared_ptr<Root::LevelRewardData> rewards;
    // Completed whatever the stars say (a mystery location, the autoplay).
    bool forceComplete = false;
};

}  // namespace Mechanics
