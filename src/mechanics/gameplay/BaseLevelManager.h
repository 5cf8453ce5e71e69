#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/BaseLocationConnector.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicComponent.h"

namespace Root {
class LevelModifiersSheet;
}

namespace Mechanics {

// Base of every mechanic's level manager: the members of ILevelManager that are alike for
// all mechanics, the per-frame gameplay tick, the level's modifiers sheet, completing the
// level into the profile, and the nesting of minigames.
class BaseLevelManager : public MechanicComponent, public ILevelManager {
public:
    using Coins = std::array<bool, 5>;

    BaseLevelManager();
    ~BaseLevelManager() override;

    // True only while the mechanic's skip hook runs.
    bool SkippingGameplay = false;
    // Set by BlockGameplay; nothing reads it.
    bool GameplayBlocked = false;

    void Start() override;
    // The gameplay tick: the current gameplay (main or nested) gets the scaled frame time
    // times its own time scale, unless it is paused.
    void Update() override;

    // --- ILevelManager, alike for every mechanic ---
    std::string LevelID() const override { return session_.levelId; }
    // The level being played, as the launcher handed it over.
    const Root::LevelSession& Session() const { return session_; }
    bool IsDuringGameplay() const override { return isDuringGameplay_; }
    void SetLocationConnector(BaseLocationConnector* connector) override { locationConnector_.Reset(connector); }
    // None once its location scene is unloaded.
    BaseLocationConnector* LocationConnector() const { return locationConnector_.Get(); }
    std::shared_ptr<Root::LevelRewardData> RewardData() const override { return rewardData_; }
    Coins CoinsEarned() const override { return coinsEarned_; }
    void SetCoinEarned(int index, bool earned);
    bool MinigameIsActive() const override { return minigameIsActive_; }
    void SetMinigameIsActive(bool active) { minigameIsActive_ = active; }
    bool MinigameInterrupted() const override;
    bool ShowTutorial() const override { return showTutorial_; }
    void SetShowTutorial(bool show) override { showTutorial_ = show; }
    const ParametersModifiers* LevelModifiers() const override;
    Common::BoardLevelDataSheet* BoardLevelDataSheet() const override { return boardLevelDataSheet_; }
    void SetBoardLevelDataSheet(Common::BoardLevelDataSheet* sheet) { boardLevelDataSheet_ = sheet; }
    Root::ROOT_Minigame* CurrGameplay() const override { return currGameplay_.Get(); }
    IGameplayScore* MainGameplayScore() const override;
    bool BoardLevelSize(int& width, int& height) const override;
    void StartGameplay() override;
    void SkipGameplay() override;
    void FinishGameplay() override;
    engine::Routine LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                    bool asStoryLevel) override;
    std::vector<std::string> GetAllScenes() const override { return {}; }
    std::vector<std::string> GetAllThemes() const override { return {}; }
    std::vector<std::string> GetAllActors() const override { return {}; }
    void SetCurrentGameplay(Root::ROOT_Minigame* minigame) override;
    void NestGameplay(Root::ROOT_Minigame* minigame) override;
    LevelResult CompleteLevel(const std::string& levelId, bool forceComplete) override;
    // What the profile records of the play as it stands: the main gameplay's score and stars,
    // the earned coins and the rewards scored last.
    LevelResult Result(bool forceComplete) const;
    // The current mechanic's profile writes the level's stars and diamonds and returns its
    // rewards (none without a mechanic's profile); the player profile notes it was scored.
    static std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelId);
    void Restart() override;
    void CompleteSideObjectiveAtScriptEnd() override;
    void Pause() override;
    void Resume() override;
    void UpdateData(const Root::LevelSession& session) override;
    void BlockGameplay(bool block) override { GameplayBlocked = block; }
    void BackToMainMenu() override;
    void MarkSummarySeen() override;
    void ClearCurrentGameplay() override;
    // Used by the mechanics' own level managers.
    void ClearGameplays();

    const Root::LevelModifiersSheet* LevelModifiersSheet() const { return levelModifiersSheet_.get(); }

    // The key of a level's columns in its level tables: for "<location>_<level>[_<letters>]"
    // the level number as written and the suffix with its "_" (3_5 gives 5, 3_5_d gives 5_d);
    // empty for any other id.
    static std::string LevelKey(const std::string& levelId);

protected:
    // For a mechanic whose level is initialised before the launcher handed over its id.
    void SetLevelID(std::string levelId) { session_.levelId = std::move(levelId); }
    // For a mechanic that scores a level outside CompleteLevel.
    void SetRewardData(std::shared_ptr<Root::LevelRewardData> data) { rewardData_ = std::move(data); }
    virtual void StartMechanicGameplay() = 0;
    virtual void SkipMechanicGameplay() = 0;
    virtual void FinishMechanicGameplay() = 0;

private:
    Root::LevelSession session_;
    bool isDuringGameplay_ = false;
    bool minigameIsActive_ = false;
    bool showTutorial_ = false;
    engine::Weak<BaseLocationConnector> locationConnector_;
    std::unique_ptr<Root::LevelModifiersSheet> levelModifiersSheet_;
    Common::BoardLevelDataSheet* boardLevelDataSheet_ = nullptr;
    std::shared_ptr<Root::LevelRewardData> rewardData_;
    Coins coinsEarned_{};
    engine::Weak<Root::ROOT_Minigame> currGameplay_;
};

}  // namespace Mechanics
