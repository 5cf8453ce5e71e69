#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won: listed ones, else those of the listed mechanics; first wins, replays or both.
class AchievementCompleteLevel : public Achievement {
public:
    enum class CompleteCondition { First = 0, Replay = 1, Any = 2 };
    static const char* ConditionName(CompleteCondition condition) { (void)condition; return ""; }  // TODO(ach)

    std::vector<std::string> levelNames;
    std::vector<std::string> levelTypes;
    CompleteCondition completeCondition = CompleteCondition::First;

    std::string ClassName() const override { return "AchievementCompleteLevel"; }
    void SubscribeToEvents() override {}  // TODO(ach)
    std::string GetAchievementType() const override { return {}; }  // TODO(ach)
    int GetExpectedValue() const override { return 0; }  // TODO(ach)
    bool ApplySettings(const AchievementRow& row, std::string& problem) override { (void)row; (void)problem; return true; }  // TODO(ach)

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned) { (void)levelId; (void)firstComplete; (void)coinsEarned; }  // TODO(ach)
    bool IsLevelConsidered(const std::string& levelId) const { (void)levelId; return false; }  // TODO(ach)
};

}  // namespace Root
