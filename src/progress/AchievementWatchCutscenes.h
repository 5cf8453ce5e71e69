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
    void SubscribeToEvents() override {}  // TODO(ach)
    int GetExpectedValue() const override { return 0; }  // TODO(ach)
    bool ApplySettings(const AchievementRow& row, std::string& problem) override { (void)row; (void)problem; return true; }  // TODO(ach)

    void OnCutsceneWatched(const std::string& levelId, const std::string& levelType) { (void)levelId; (void)levelType; }  // TODO(ach)
    bool IsLevelConsidered(const std::string& levelType) const { (void)levelType; return false; }  // TODO(ach)
};

}  // namespace Root
