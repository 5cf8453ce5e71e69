#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "story/IStoryGameplay.h"

namespace storytest {

using Root::IStoryGameplay;

// Records what the script events ask of the screens and minigames.
class FakeStoryGameplay : public IStoryGameplay {
public:
    engine::Component* FindMinigame(const std::string& name) override {
        auto it = minigames.find(name);
        return it == minigames.end() ? nullptr : it->second;
    }
    void InitMinigame(engine::Component& minigame, const MinigameStart& start) override {
        calls.push_back("init " + minigame.GetGameObject().Name());
        starts[&minigame] = start;
    }
    void StartMinigame(engine::Component& minigame) override { calls.push_back("start " + minigame.GetGameObject().Name()); }
    void UpdateMinigame(engine::Component& minigame, float) override { ++updates[&minigame]; }
    void SkipMinigame(engine::Component& minigame) override {
        calls.push_back("skip " + minigame.GetGameObject().Name());
        EndMinigame(minigame);
    }
    void EndMinigame(engine::Component& minigame) {
        if (auto it = starts.find(&minigame); it != starts.end() && it->second.onFinish) it->second.onFinish();
    }
    void HideObjective() override { objectives.push_back("hide"); }
    void ShowObjective(const std::string& text, std::optional<int> frame) override {
        objectives.push_back(text + (frame ? " frame " + std::to_string(*frame) : " no progress"));
    }
    bool HasRewardPicture(const std::string& name) override { return name != "missing"; }
    void OpenTimelineRewards(const std::vector<Reward>& rewards, const std::string& title, std::function<void()> onClaim) override {
        opened.push_back({rewards, title});
        claims.push_back(std::move(onClaim));
    }
    bool ScoreStoryAchievement(const std::string& title, bool showPopup) override {
        scored.emplace_back(title, showPopup);
        return title == "Chef";
    }
    std::optional<std::string> StoryAchievementType(const std::string& title) override {
        auto it = storyAchievementTypes.find(title);
        if (it == storyAchievementTypes.end()) return std::nullopt;
        return it->second;
    }
    bool MapLoaded() override { return mapLoaded; }
    std::optional<int> LocationMarkerState(const std::string& location) override {
        auto it = markerStates.find(location);
        if (it == markerStates.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, engine::Component*> minigames;
    std::vector<std::string> calls, objectives;
    std::map<engine::Component*, MinigameStart> starts;
    std::map<engine::Component*, int> updates;
    std::vector<std::pair<std::vector<Reward>, std::string>> opened;
    std::vector<std::function<void()>> claims;
    std::vector<std::pair<std::string, bool>> scored;
    // Story achievement title -> type; location -> marker state.
    std::map<std::string, std::string> storyAchievementTypes;
    bool mapLoaded = false;
    std::map<std::string, int> markerStates;
};

}  // namespace storytest
