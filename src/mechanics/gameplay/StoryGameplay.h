#pragma once
#include "story/IStoryGameplay.h"

namespace Root {

class ROOT_ObjectivesUI;

// What the story's gameplay-linked rows reach in the running game: the registered
// minigames, the game menu's briefing panel, the timeline reward popup and the story
// achievements. The app root makes it current at start-up.
class StoryGameplay : public IStoryGameplay {
public:
    engine::Component* FindMinigame(const std::string& name) override;
    void InitMinigame(engine::Component& minigame, const MinigameStart& start) override;
    void StartMinigame(engine::Component& minigame) override;
    void UpdateMinigame(engine::Component& minigame, float deltaTime) override;
    void SkipMinigame(engine::Component& minigame) override;

    void HideObjective() override;
    void ShowObjective(const std::string& text, std::optional<int> progressFrame) override;

    // A picture under the resources folder "TimelineRewards", as a .png file.
    bool HasRewardPicture(const std::string& name) override;
    void OpenTimelineRewards(const std::vector<Reward>& rewards, const std::string& title, std::function<void()> onClaim) override;

    // The first story achievement of the loaded configuration with that exact title.
    bool ScoreStoryAchievement(const std::string& title, bool showPopup) override;
    std::optional<std::string> StoryAchievementType(const std::string& title) override;

    // The map is loaded while its manager is.
    bool MapLoaded() override;
    std::optional<int> LocationMarkerState(const std::string& location) override;
    engine::GameObject* ObjectivesPanel() override;
    void ShowObjectiveFailed() override;

    // The briefing panel of the game menu, or null.
    static ROOT_ObjectivesUI* BriefingPanel();
};

}  // namespace Root
