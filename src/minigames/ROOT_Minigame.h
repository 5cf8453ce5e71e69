#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_Objective;
class TimelineEvent;
class ROOT_MinigameReward;

// What a minigame is initialised with.
struct MinigameParameters {
    TimelineEvent* te = nullptr;
    std::string txt;
    std::vector<engine::GameObject*> actors;
    std::string animaName;
    bool closable = false;
    std::function<void()> onReward;
    std::function<void(bool interrupted)> onFinish;
};

// Base of every minigame and of every mechanic's gameplay core. Holds the score, the star
// thresholds and the pause flag, and the nesting of one minigame into another. The popup,
// the rewards and the minigame manager belong to the minigames themselves and are not here.
class ROOT_Minigame : public engine::Component {
public:
    int score = 0;
    int starsReached = 0;
    std::array<int, 3> starThresholds{0, 0, 0};
    bool minigameWithoutPopup = false;
    bool interrupted = false;
    bool closeOnClick = false;
    engine::Weak<ROOT_Minigame> nestedGameplay;
    engine::Weak<ROOT_Objective> currentSideObjective;
    ROOT_MinigameReward* Reward = nullptr;

    // The player's difficulty; Medium before a profile is handed over.
    Difficulty CurrentDifficulty() const;
    ROOT_Objective* CurrentSideObjective() const { return currentSideObjective.Get(); }
    void SetMinigameTimeTresholds(int star1, int star2, int star3) { starThresholds = {star1, star2, star3}; }
    // The score of star 1, 2 or 3 for index 0, 1 or 2; 0 for any other index.
    int GetThresholdByIndex(int index) const {
        return index >= 0 && index < static_cast<int>(starThresholds.size()) ? starThresholds[static_cast<size_t>(index)] : 0;
    }

    // A finish after this never counts as a success.
    void SetAsInterrupted() { interrupted = true; }
    bool IsPaused() const { return paused_; }
    virtual void Pause() { paused_ = true; }
    virtual void Resume() { paused_ = false; }
    float LocalTimeScale() const { return localTimeScale_; }
    void SetLocalTimeScale(float scale) { localTimeScale_ = scale; }
    const MinigameParameters& Parameters() const { return parameters_; }

    // Stores the parameters and prepares the minigame.
    virtual void Init(const MinigameParameters& parameters) { parameters_ = parameters; }
    virtual void OnStart() {}
    // The per-frame step, with the frame time already scaled by LocalTimeScale.
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void Finish(const std::string& levelName, bool interrupted);
    virtual void Clear();
    // Ends the minigame; its finish action (the nesting minigame's handling) runs once.
    virtual void OnMinigameFinish(bool interrupted);
    // A skipped script: the minigame's own skip, then it ends as failed.
    virtual void OnMinigameSkip() { OnMinigameFinish(false); }
    // Nests the minigame into this one: its end comes back to HandleNestedGameplayFinish and
    // it becomes the current mechanic's current gameplay.
    void NestGameplay(ROOT_Minigame* minigame);
    virtual void HandleNestedGameplayFinish();

protected:
    // The minigame's own reaction to the end of the minigame nested into it.
    virtual void OnNestedGameplayFinished() {}

private:
    MinigameParameters parameters_;
    bool paused_ = false;
    float localTimeScale_ = 1;
};

}  // namespace Root
