#pragma once
#include <string>

namespace Root {

enum class Difficulty : int;
class LevelRewardData;
struct LevelRewardEntity;

// The premium currency a level's stars pay, once per star: the first time it is reached.
class LevelRewardPayout {
public:
    static inline const std::string SOURCE_TYPE = "LevelComplete";
    static inline const std::string STAR_SOURCE_PREFIX = "NewStarReward_";
    static inline const std::string DIAMOND_ID = "Diamond";

    // The story levels sheet's reward of the level at that difficulty; 0 without the sheet or
    // for an unknown level.
    static int StarReward(const std::string& levelId, Difficulty difficulty);
    // oldStar and newStar are the star's stored difficulty before and after this play (-1 when
    // not won). A star won for the first time pays StarReward into "premium_currency", gets a
    // "Diamond" reward of that amount and adds it to the gathered coins. The amount paid.
    static int PayNewStar(const std::string& levelId, Difficulty difficulty, int oldStar, int newStar,
                          LevelRewardEntity& star, LevelRewardData& rewards) {
        (void)levelId, (void)difficulty, (void)oldStar, (void)newStar, (void)star, (void)rewards;
        return 0;  // TODO(collect)
    }
};

}  // namespace Root
