#pragma once
#include <string>

#include "framework/IGameplayScore.h"
#include "framework/MechanicObject.h"
#include "minigames/ROOT_Minigame.h"

namespace Mechanics {

class ILevelManager;

// Base of every mechanic's main gameplay: a minigame that the level manager ticks, without
// the minigame popup. It holds the level's score.
class BaseGameplayCore : public Root::ROOT_Minigame, public IGameplayScore {
public:
    static constexpr int STAR_1_DIAMOND_INDEX = 0;
    static constexpr int STAR_2_DIAMOND_INDEX = 1;
    static constexpr int STAR_3_DIAMOND_INDEX = 2;
    static constexpr int CRITTER_DIAMOND_INDEX = 3;
    static constexpr int SIDE_OBJECTIVE_DIAMOND_INDEX = 4;

    // Whether the summary of the current play was seen; the level sub-states clear it.
    bool SeenSummary = false;

    virtual void AddScore(int score, engine::GameObject* source, bool showLabel, bool showOnBubble) = 0;
    virtual void AdjustScore(int newScore) = 0;
    virtual void AddPremiumCurrency(int score, int starsReached);
    virtual bool CritterFound() const { return false; }

    // A main gameplay sets up only its key and input view: it has no popup, no reward and is
    // not nested into the level.
    void Init(const Root::MinigameParameters& parameters) override;
    void HandleNestedGameplayFinish() override;
    // The gameplay script has ended: a side objective that holds until then succeeds.
    virtual void CompleteSideObjectiveAtScriptEnd();

    // --- IGameplayScore ---
    int GameplayScore() const override { return score; }
    int GameplayStarsReached() const override { return starsReached; }
    int GameplayStarThreshold(int index) const override { return GetThresholdByIndex(index); }
    Root::Difficulty GameplayDifficulty() const override { return CurrentDifficulty(); }

    bool IsObjectiveSuccess() const override;
    bool IsLevelGameplay() const override { return true; }
    void AddNestedScore(Root::ROOT_Minigame& nested) override;
    void AddNestedPremiumCurrency(Root::ROOT_Minigame& nested) override;

    MechanicsEnum MechanicKey() const { return mechanicObject_.MechanicKey(); }

protected:
    // The input view of the main gameplay; mechanics extend it.
    virtual void InitInputView() {}
    ILevelManager* OwnLevelManager() const;

private:
    MechanicObject mechanicObject_;
};

}  // namespace Mechanics
