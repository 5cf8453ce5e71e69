/*
 * Lets code that takes an ILevelManager run without a real mechanic behind it. Data passes through
 * in two directions: a test sets the public fields and the code reads them through the getters,
 * while UpdateData stores what the code hands in for the test to look at. The other methods are
 * inert: actions change nothing, and queries give fixed or empty answers.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ILevelManager.h"

namespace testsupport {

// A mechanic's running level, as far as progress and balance read it: the coins it earned,
// whether this play was won, and its modifiers. Everything else answers "nothing".
class FakeLevelManager : public engine::Object, public Mechanics::ILevelManager {
public:
    // The braces start all five coins as not earned.
    std::array<bool, 5> coins{};
    // The session the launcher handed over last.
    Root::LevelSession session;
    bool completed = false;
    Mechanics::ParametersModifiers modifiers;
    float OutroDelay() const override { return 0; }
    std::string LevelID() const override { return ""; }
    bool IsLevelCompleted() const override { return completed; }
    bool IsDuringGameplay() const override { return false; }
    Mechanics::BaseGameplayCore* MainGameplay() const override { return nullptr; }
    void SetLocationConnector(Mechanics::BaseLocationConnector*) override {}
    std::shared_ptr<Root::LevelRewardData> RewardData() const override { return nullptr; }
    std::array<bool, 5> CoinsEarned() const override { return coins; }
    bool MinigameIsActive() const override { return false; }
    bool MinigameInterrupted() const override { return false; }
    bool ShowTutorial() const override { return false; }
    // The value is dropped, so ShowTutorial still answers false after a call with true.
    void SetShowTutorial(bool) override {}
    // The one fixed yes among the yes-or-no answers here.
    bool GameplaySheetValid() const override { return true; }
    // Points at the member, so it is never null, and a change the test makes later is seen through
    // a pointer taken earlier. It is valid only as long as this manager lives.
    const Mechanics::ParametersModifiers* LevelModifiers() const override { return &modifiers; }
    Common::BoardLevelDataSheet* BoardLevelDataSheet() const override { return nullptr; }
    Root::ROOT_Minigame* CurrGameplay() const override { return nullptr; }
    void StartGameplay() override {}
    void SkipGameplay() override {}
    void FinishGameplay() override {}
    // The arguments are ignored and an empty routine is returned, so nothing is loaded.
    engine::Routine LoadLevelSheets(std::string, std::string, std::string, bool) override { return {}; }
    std::vector<std::string> GetAllScenes() const override { return {}; }
    std::vector<std::string> GetAllThemes() const override { return {}; }
    std::vector<std::string> GetAllActors() const override { return {}; }
    void SetCurrentGameplay(Root::ROOT_Minigame*) override {}
    void NestGameplay(Root::ROOT_Minigame*) override {}
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return nullptr; }
    // Returns a default result and leaves the completed flag as it was; a test that needs a won
    // level sets the flag itself.
    Mechanics::LevelResult CompleteLevel(const std::string&, bool) override { return {}; }
    void OnLevelHardFailed() override {}
    void OnLevelSoftFailed() override {}
    void Clear() override {}
    void Restart() override {}
    engine::Routine ReloadData() override { return {}; }
    void PauseGame(bool) override {}
    void Pause() override {}
    void Resume() override {}
    void Init(const Root::StoryLevelSheetData&) override {}
    void Init(const Root::ROOT_LevelSheetData&) override {}
    // Each call replaces the session before it, so only the latest can be checked.
    void UpdateData(const Root::LevelSession& s) override { session = s; }
    void BlockGameplay(bool) override {}
    void BackToMainMenu() override {}
    void PrepareGameplay() override {}
    void ClearAfterGameplay() override {}
    // Like Clear and Restart, this keeps the coins, the flag, the modifiers and the session; a
    // test that reuses the manager sets them back itself.
    void Reset() override {}
    void ClearCurrentGameplay() override {}
};

}  // namespace testsupport
