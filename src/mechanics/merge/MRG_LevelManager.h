#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/gameplay/ScoreAnimationData.h"
#include "mechanics/merge/MRG_LevelSheets.h"

namespace Merge {

class MRG_GameplayCore;
class MRG_LevelObjectives;

// The merge side of the core's level flow. A merge level has no gameplay script: it plays
// until its main objective is reached, then EndLevel hands control back to the launcher.
class MRG_LevelManager : public Mechanics::BaseLevelManager {
public:
    // Seconds the core waits before the outro.
    float outroDelay = 0;
    // True once the gameplay managers are ready for the current play.
    bool MergeManagersLoaded = false;

    // Which icons of the last won level's button animate; the world's, shared by every instance.
    static Common::CurrentGrindingLevelScoreAnimationData& CurrentGrindingLevelScoreAnimationData();
    // The level's objectives, found in the loaded scenes; none while there are none.
    static MRG_LevelObjectives* LevelObjectives();

    // The level's sheets, loaded by LoadLevelSheets; none before.
    Root::ROOT_LevelSettings* LevelSettingsSheet() const { return sheets_.LevelSettingsSheet.get(); }
    MRG_LevelDataSheet* LevelDataSheet() const { return sheets_.LevelDataSheet.get(); }
    MRG_LevelSoftFailsSheet* LevelSoftFailsSheet() const { return sheets_.LevelSoftFailsSheet.get(); }

    // --- the core's calls, in the order it makes them ---
    engine::Routine LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                    bool asStoryLevel) override;
    void Init(const Root::StoryLevelSheetData& storyRow) override;
    void Init(const Root::ROOT_LevelSheetData& levelsRow) override;
    // Marks the level unlocked, unless the launcher plays a standalone cutscene.
    void InitAfterClear();
    void Reset() override;
    // False when the grid sheet is missing, or has no size or no rows: the core then skips
    // gameplay rather than play a level without a board.
    bool GameplaySheetValid() const override;
    void PrepareGameplay() override;
    // Called when the main objective completes: 0.6 s of game time later the launcher's
    // transition leaves gameplay. A second call while one waits does nothing.
    void EndLevel();
    // A won level (or a forced completion) is recorded through the shared completion; a level
    // left any other way is not recorded.
    Mechanics::LevelResult CompleteLevel(const std::string& levelId, bool forceComplete) override;
    void ClearAfterGameplay() override {}
    float OutroDelay() const override { return outroDelay; }
    bool IsLevelCompleted() const override;
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return RewardData(); }
    void OnLevelSoftFailed() override {}
    void OnLevelHardFailed() override {}
    // false pauses (the game clock's popup flag on), true resumes.
    void PauseGame(bool unpause) override;
    engine::Routine ReloadData() override;
    void Clear() override;
    // The first MRG_GameplayCore of the loaded scenes, inactive ones included; every read
    // switches its object on.
    Mechanics::BaseGameplayCore* MainGameplay() const override;
    MRG_GameplayCore* GameplayCore() const;
    // Initialises the gameplay managers for this play; the debug completion runs it too.
    void LoadMergeManagers();

protected:
    void StartMechanicGameplay() override {}
    void SkipMechanicGameplay() override {}
    void FinishMechanicGameplay() override;

private:
    void InitMainGameplay();
    engine::Routine WaitAndLeaveGameplay();

    MRG_LevelSheets sheets_;
    mutable engine::Weak<MRG_GameplayCore> mainGameplay_;
    engine::RoutineHandle endLevel_;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_LevelManager> : FoundIncludingInactive<Merge::MRG_LevelManager> {};

}  // namespace Root
