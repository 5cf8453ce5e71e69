#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts levels won: listed ones, else those of the listed mechanics; first wins, replays or both.
class AchievementCompleteLevel : public Achievement {
public:
    enum class CompleteCondition { First = 0, Replay = 1, Any = 2 };
    static const char* ConditionName(CompleteCondition condition);

    std::vector<std::string> levelNames;
    std::vector<std::string> levelTypes;
    CompleteCondition completeCondition = CompleteCondition::First;

    std::string ClassName() const override { return "AchievementCompleteLevel"; }
    void SubscribeToEvents() override;
    std::string GetAchievementType() const override;
    int GetExpectedValue() const override;
    bool ApplySettings(const AchievementRow& row, std::string& problem) override;

    void OnLevelComplete(const std::string& levelId, bool firstComplete, const std::vector<bool>& coinsEarned);
    bool IsLevelConsidered(const std::string& levelId) const;
};

}  // namespace Root
