#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Services.h"

namespace engine {
class Component;
class GameObject;
}

namespace Root {

class TimelineEvent;

// What the gameplay-linked script rows and tutorial conditions ask of the minigames, the
// objective panel, the reward popup, the story achievements and the world map, which sit
// above the story in the source layers. The app
// wires the real one at start-up; tests hand in their own.
class IStoryGameplay {
public:
    // One reward of an AWARD row: a picture of the "TimelineRewards" folder and its text.
    struct Reward {
        std::string picture;
        std::string text;
    };
    // What a script hands to the minigame it starts.
    struct MinigameStart {
        TimelineEvent* te = nullptr;
        std::string txt;
        std::vector<std::string> actors;
        std::string animaName;
        bool closable = false;
        bool closeOnClick = false;
        // Runs when the minigame ends (finished or skipped).
        std::function<void()> onFinish;
    };

    virtual ~IStoryGameplay() = default;

    // --- Minigames, by their object names ---
    virtual engine::Component* FindMinigame(const std::string& name) = 0;
    virtual void InitMinigame(engine::Component& minigame, const MinigameStart& start) = 0;
    virtual void StartMinigame(engine::Component& minigame) = 0;
    virtual void UpdateMinigame(engine::Component& minigame, float deltaTime) = 0;
    // Ends it as failed, which runs its onFinish.
    virtual void SkipMinigame(engine::Component& minigame) = 0;

    // --- The in-game briefing panel ---
    virtual void HideObjective() = 0;
    // With a progress frame the bar starts at 0 on that frame; without one it is hidden.
    virtual void ShowObjective(const std::string& text, std::optional<int> progressFrame) = 0;

    // --- The timeline reward popup ---
    virtual bool HasRewardPicture(const std::string& name) = 0;
    // Fills and opens the popup; onClaim runs when the player claims.
    virtual void OpenTimelineRewards(const std::vector<Reward>& rewards, const std::string& title,
                                     std::function<void()> onClaim) = 0;

    // --- Story achievements ---
    // Scores one step of the first story achievement with that title; false when none has it.
    virtual bool ScoreStoryAchievement(const std::string& title, bool showPopup) = 0;
    // The type of the first story achievement with that title; none when no achievement has it.
    virtual std::optional<std::string> StoryAchievementType(const std::string& title) = 0;

    // --- The world map ---
    // Whether a world map is among the loaded scenes.
    virtual bool MapLoaded() = 0;
    // The state of the map's marker for that location (ROOT_LocationMarker::State); none
    // when no marker holds the location.
    virtual std::optional<int> LocationMarkerState(const std::string& location) = 0;

    // --- The objective-failure screen ---
    // The objects of the connected mechanic's in-game objectives panel; none without one.
    virtual engine::GameObject* ObjectivesPanel() { return nullptr; }
    // The panel shows failure and the hub hears that the main gameplay's side objective failed.
    virtual void ShowObjectiveFailed() {}
};

}  // namespace Root
