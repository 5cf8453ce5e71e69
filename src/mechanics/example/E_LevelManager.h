#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseLevelManager.h"

namespace Example {

class E_GameplayCore;

// The template's level manager: each member does the least the framework needs and says
// when the core calls it.
class E_LevelManager : public Mechanics::BaseLevelManager {
public:
    bool IsLevelCompleted() const override;
    bool GameplaySheetValid() const override { return true; }
    float OutroDelay() const override { return 0; }
    // The first E_GameplayCore of the loaded scenes, inactive ones included, switched on.
    Mechanics::BaseGameplayCore* MainGameplay() const override;
    E_GameplayCore* GameplayCore() const;
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override;
    void OnLevelHardFailed() override;
    void OnLevelSoftFailed() override;
    void Clear() override {}
    void PauseGame(bool) override {}
    void Init(const Root::StoryLevelSheetData& storyRow) override;
    void Init(const Root::ROOT_LevelSheetData&) override {}
    void PrepareGameplay() override;
    void ClearAfterGameplay() override {}
    // The core resets the mechanic at every level start: here there is nothing to reset.
    void Reset() override {}
    engine::Routine ReloadData() override;

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override;
    void FinishMechanicGameplay() override;

private:
    // The autoplay wins the level as a player would, with the complete button's action.
    engine::Routine AutoplayComplete();
    mutable engine::Weak<E_GameplayCore> _mainGameplay;
};

}  // namespace Example
