/*
 * Scores one point when a finished level reports the star requiredStars as earned. The number
 * comes from a sheet row or a registered field and is part of the type key, so it must be set
 * before Init. Live scoring and the expected value both give up early when it is outside 1 to 3.
 */
#include "progress/AchievementGetStars.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "progress/AchievementsSheet.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

void AchievementGetStars::Init() {
    // The base runs first, so a wrong star number is reported but the achievement is still set up
    // and subscribed.
    Achievement::Init();
    if (!RequiredStarsValid())
        ROOT_DebugManager::PromptError("Achievement " + TrimmedTitle() + ": requiredStars " + std::to_string(requiredStars) +
                                       " is no star of a level (1 to 3); it never counts");
}

void AchievementGetStars::SubscribeToEvents() {
    Listen(&ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
}

std::string AchievementGetStars::GetAchievementType() const {
    return Achievement::GetAchievementType() + "_" + std::to_string(requiredStars);
}

int AchievementGetStars::GetExpectedValue() const {
    if (!RequiredStarsValid()) return 0;
    // Stars are numbered from 1 and the list from 0: requiredStars 3 reads index 2.
    const size_t star = static_cast<size_t>(requiredStars - 1);
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const ROOT_LevelData& record) {
        // A star value of zero or more counts as earned, and a record with too few stars is passed
        // over. Levels for which IsLevelML holds are left out.
        if (!ROOT_PlayerProfile::IsLevelML(levelId) && star < record.stars.size() && record.stars[star] >= 0) ++expected;
    });
    return expected;
}

bool AchievementGetStars::ApplySettings(const AchievementRow& row, std::string& problem) {
    if (row.stars.empty()) return true;
    int stars = 0;
    // Parsed into a local first, so a refused value such as "4" leaves requiredStars unchanged.
    if (!SheetReader::TryParseInt(row.stars, stars) || stars < 1 || stars > 3) {
        problem = "stars \"" + row.stars + "\" is no star of a level (1 to 3)";
        return false;
    }
    requiredStars = stars;
    return true;
}

void AchievementGetStars::OnLevelComplete(const std::string&, bool, const std::vector<bool>& coinsEarned) {
    if (!RequiredStarsValid()) return;
    const size_t star = static_cast<size_t>(requiredStars - 1);
    // The size check comes first, so a shorter list reads as the star not being earned.
    if (star < coinsEarned.size() && coinsEarned[star]) Score(1, true);
}

}  // namespace Root
