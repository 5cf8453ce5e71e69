#pragma once
#include <string>

namespace Root {

class ROOT_Timeline;

// The level launcher (core/boot's ROOT_LevelLauncher) as the subsystems below the start-up
// reach it: the mechanics' HUDs and the story's timelines end parts of a level through it.
class ILevelLauncher {
public:
    virtual ~ILevelLauncher() = default;

    virtual const std::string& LevelID() const = 0;
    virtual const std::string& ContentID() const = 0;
    virtual bool IsDuringLevel() const = 0;
    virtual bool IsPlayingGameplay() const = 0;
    virtual bool CutsceneStandalone() const = 0;
    virtual bool HasGameplayStarted() const = 0;
    virtual bool IsGameplayActive() const = 0;
    // The skip switch of the current timeline's kind; false without a timeline.
    virtual bool SkippingTimeline() const = 0;
    virtual ROOT_Timeline* PlayingTimeline() const = 0;
    // A story bubble waits for a press; the press that hides it goes nowhere else.
    virtual bool StoryBubbleShown() const { return false; }
    virtual void ClearStoryBubble() {}
    virtual void MarkStoryBubbleShown() {}

    // The current level sub-state chooses what follows (a timeline ended, a game was won).
    virtual void OnTransition() = 0;
    // Retry: the level is played again.
    virtual void SoftFailLevel() = 0;
    // Give up: back to the map.
    virtual void HardFailLevel() = 0;

    // The launcher of the loaded scenes, kept until it is destroyed; null when none.
    static ILevelLauncher* Current();
};

}  // namespace Root
