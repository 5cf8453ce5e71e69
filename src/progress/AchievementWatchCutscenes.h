#pragma once
#include <string>
#include <vector>

#include "progress/Achievement.h"

namespace Root {

// Counts cutscenes watched to their end the first time, for the listed level types.
class AchievementWatchCutscenes : public Achievement {
public:
    std::vector<std::string> levelTypes;

    std::string ClassName() const override { return "AchievementWatchCutscenes"; }
    void SubscribeToEvents() override;
    int GetExpectedValue() const override;
    bool ApplySettings(const AchievementRow& row, std::string& problem) override;

    void OnCutsceneWatched(const std::string& levelId, const std::string& levelType);
    bool IsLevelConsidered(const std::string& levelType) const;
};

}  // namespace Root
