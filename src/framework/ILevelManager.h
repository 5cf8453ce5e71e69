#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/LevelSession.h"
#include "engine/core/Routine.h"
#include "framework/LevelResult.h"
#include "framework/MechanicsForward.h"

namespace Mechanics {
class IGameplayScore;
}

namespace Mechanics {

// The mechanic's running level, as the level launcher and its sub-states drive it.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    virtual float OutroDelay() const = 0;
    virtual std::string LevelID() const = 0;
    virtual bool IsLevelCompleted() const = 0;
    virtual bool IsDuringGameplay() const = 0;
    virtual BaseGameplayCore* MainGameplay() const = 0;
    // The main gameplay's score and stars, for the screens below the gameplay; none by default.
    virtual IGameplayScore* MainGameplayScore() const { return nullptr; }
    // The board level sheet's columns and rows; false without a board sheet.
    virtual bool BoardLevelSize(int& width, int& height) const {
        (void)width;
        (void)height;
        return false;
    }
    virtual void SetLocationConnector(BaseLocationConnector* connector) = 0;
    virtual std::shared_ptr<Root::LevelRewardData> RewardData() const = 0;
    // 0..2: diamond of star 1..3; 3: critter; 4: side objective.
    virtual std::array<bool, 5> CoinsEarned() const = 0;
    virtual bool MinigameIsActive() const = 0;
    virtual bool MinigameInterrupted() const = 0;
    virtual bool ShowTutorial() const = 0;
    virtual void SetShowTutorial(bool show) = 0;
    virtual bool GameplaySheetValid() const = 0;
    virtual const ParametersModifiers* LevelModifiers() const = 0;
    virtual Common::BoardLevelDataSheet* BoardLevelDataSheet() const = 0;
    virtual Root::ROOT_Minigame* CurrGameplay() const = 0;
    virtual void StartGameplay() = 0;
    virtual void SkipGameplay() = 0;
    virtual void FinishGameplay() = 0;
    virtual engine::Routine LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                            bool asStoryLevel) = 0;
    virtual std::vector<std::string> GetAllScenes() const = 0;
    virtual std::vector<std::string> GetAllThemes() const = 0;
    virtual std::vector<std::string> GetAllActors() const = 0;
    virtual void SetCurrentGameplay(Root::ROOT_Minigame* minigame) = 0;
    virtual void NestGameplay(Root::ROOT_Minigame* minigame) = 0;
    // Null skips the summary popup.
    virtual std::shared_ptr<Root::LevelRewardData> CollectRewards() = 0;
    // Scores the finished level, has the profile record it and returns what was recorded.
    virtual LevelResult CompleteLevel(const std::string& levelId, bool forceComplete) = 0;
    virtual void OnLevelHardFailed() = 0;
    virtual void OnLevelSoftFailed() = 0;
    virtual void Clear() = 0;
    virtual void Restart() = 0;
    // The gameplay script has ended: the main gameplay's side objective that holds until then
    // succeeds, unless it already ended.
    virtual void CompleteSideObjectiveAtScriptEnd() {}
    virtual engine::Routine ReloadData() = 0;
    // false pauses the gameplay, true resumes it.
    virtual void PauseGame(bool unpause) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Init(const Root::StoryLevelSheetData& storyRow) = 0;
    virtual void Init(const Root::ROOT_LevelSheetData& levelsRow) = 0;
    // The level about to play, as it was chosen and loaded by the launcher.
    virtual void UpdateData(const Root::LevelSession& session) = 0;
    virtual void BlockGameplay(bool block) = 0;
    virtual void BackToMainMenu() = 0;
    virtual void PrepareGameplay() = 0;
    virtual void ClearAfterGameplay() = 0;
    virtual void Reset() = 0;
    virtual void ClearCurrentGameplay() = 0;
    // Leaving a finished level for the map counts as having seen its summary: the main
    // gameplay's SeenSummary is set. A level manager without a main gameplay has none to mark.
    virtual void MarkSummarySeen() {}
};

}  // namespace Mechanics
