/*
 * Scores one point when a level is won, is among the considered ones and fits the complete
 * condition. ApplySettings takes the level lists and the condition from a sheet row and has to run
 * before Init, because the level names and the condition are part of the type key. For Fix, the
 * expected value applies the same level test to the saved story records.
 */
#include "progress/AchievementCompleteLevel.h"

#include <algorithm>

#include "progress/AchievementsSheet.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// These names serve both to match the sheet's condition and to end the type key, so changing one
// affects both.
const char* AchievementCompleteLevel::ConditionName(CompleteCondition condition) {
    switch (condition) {
        case CompleteCondition::First: return "First";
        case CompleteCondition::Replay: return "Replay";
        case CompleteCondition::Any: return "Any";
    }
    return "";
}

void AchievementCompleteLevel::SubscribeToEvents() {
    Listen(&ROOT_EventManager::LevelComplete,
           [this](const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) {
               OnLevelComplete(levelId, firstComplete, coinsEarned);
           });
}

std::string AchievementCompleteLevel::GetAchievementType() const {
    std::string key = Achievement::GetAchievementType();
    for (const std::string& level : levelNames) key += "_" + level;
    return key + "_" + ConditionName(completeCondition);
}

int AchievementCompleteLevel::GetExpectedValue() const {
    // The completed flag shows that a level was won, not that it was replayed, so no count is
    // derived for Replay.
    if (completeCondition == CompleteCondition::Replay) return 0;
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const ROOT_LevelData& record) {
        if (record.completed && IsLevelConsidered(levelId)) ++expected;
    });
    return expected;
}

bool AchievementCompleteLevel::ApplySettings(const AchievementRow& row, std::string& problem) {
    levelNames = row.levels;
    levelTypes = row.levelTypes;
    for (CompleteCondition condition : {CompleteCondition::First, CompleteCondition::Replay, CompleteCondition::Any})
        if (row.condition.empty() || row.condition == ConditionName(condition)) {
            completeCondition = row.condition.empty() ? CompleteCondition::First : condition;
            return true;
        }
    problem = "unknown complete condition \"" + row.condition + "\" (First, Replay or Any)";
    return false;
}

void AchievementCompleteLevel::OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>&) {
    if (!IsLevelConsidered(levelId) || !LevelWon(firstComplete)) return;
    // First needs firstComplete true and Replay needs it false: for Replay on a first win the
    // comparison is false == true, so nothing is scored.
    const bool holds = completeCondition == CompleteCondition::Any ||
                       (completeCondition == CompleteCondition::First) == firstComplete;
    if (holds) Score(1, true);
}

bool AchievementCompleteLevel::IsLevelConsidered(const std::string& levelId) const {
    // Listed names take over completely: the types are looked at only when no name is given. With
    // both lists empty no level counts.
    if (!levelNames.empty()) return Contains(levelNames, levelId);
    return !levelTypes.empty() && Contains(levelTypes, ROOT_PlayerProfile::GetLevelType(levelId, true));
}

}  // namespace Root
