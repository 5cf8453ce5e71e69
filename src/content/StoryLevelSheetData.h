#pragma once
#include <string_view>

namespace Root {

// One story level: its number, premium rewards and star thresholds per difficulty. The texts are
// views of the table's cells: a holder that outlives the table keeps its own copies.
class StoryLevelSheetData {
public:
    static constexpr int STAR_DEFAULT_VALUE = -1;  // a difficulty without thresholds

    int levelNumber = 0;  // filled by ROOT_StoryLevelsSheet::LoadLevelNumbers
    std::string_view level;
    std::string_view number;  // as shown to players
    int premiumCurrencyRewardEasy = 1;
    int premiumCurrencyRewardMedium = 1;
    int premiumCurrencyRewardHard = 1;
    int star1Easy = STAR_DEFAULT_VALUE, star2Easy = STAR_DEFAULT_VALUE, star3Easy = STAR_DEFAULT_VALUE;
    int star1Medium = 0, star2Medium = 0, star3Medium = 0;
    int star1Hard = STAR_DEFAULT_VALUE, star2Hard = STAR_DEFAULT_VALUE, star3Hard = STAR_DEFAULT_VALUE;
};

}  // namespace Root
