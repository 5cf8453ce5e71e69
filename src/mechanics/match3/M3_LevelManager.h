#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ROOT_LevelSettings.h"
#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_LevelDataSheet.h"

namespace Match3 {

class M3_ConfigSpreadSheet;
class M3_GameplayCore;
class M3_Spell;
struct M3_CharactersSheetData;

// The match-3 side of the core's level flow: the level's settings and grid, the two
// duellists, the difficulty, and the duel's outcome. A level whose sheets do not make a duel
// (a missing settings key, Characters row or spell, a grid without size) is reported and
// refused: its gameplay sheet is not valid, so the core skips its gameplay.
class M3_LevelManager : public Mechanics::BaseLevelManager {
public:
    // Seconds before the outro; set in the scene.
    float outroDelay = 0;

    // The level's settings, loaded by LoadLevelSheets; none before.
    Root::ROOT_LevelSettings* BoardLevelSettings() const { return settings_.get(); }
    M3_LevelDataSheet* Match3LevelDataSheet() const { return grid_.get(); }
    // The "M3" model's configuration document; none before it is loaded.
    static M3_ConfigSpreadSheet* ConfigSpreadSheet();
    M3_Character* PlayerOne() const { return playerOneMatch3Character_.get(); }
    M3_Character* PlayerTwo() const { return playerTwoMatch3Character_.get(); }

    void Start() override;
    engine::Routine LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                    bool asStoryLevel) override;
    void Init(const Root::StoryLevelSheetData& storyRow) override;
    void Init(const Root::ROOT_LevelSheetData& levelsRow) override;
    void Reset() override {}
    bool GameplaySheetValid() const override;
    // New duellists and the difficulty; a refused level prepares nothing.
    void PrepareGameplay() override;
    // A won duel's coins become the gameplay's score; then the launcher leaves gameplay.
    void OnLevelFinish(bool success);
    void ClearAfterGameplay() override {}
    float OutroDelay() const override { return outroDelay; }
    bool IsLevelCompleted() const override { return playerWon_; }
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return RewardData(); }
    void OnLevelSoftFailed() override {}
    void OnLevelHardFailed() override {}
    void PauseGame(bool) override {}
    engine::Routine ReloadData() override;
    void Clear() override { ClearGameplays(); }
    // The first M3_GameplayCore of the loaded scenes, inactive ones included; every read
    // switches its object on.
    Mechanics::BaseGameplayCore* MainGameplay() const override;
    M3_GameplayCore* GameplayCore() const;

    // The first run of decimal digits; the whole text when it has none.
    static std::string ExtractFirstNumberGroupFromString(const std::string& text);
    // The text as a number for the core; the configured default, with a log, when it is none.
    void SetGameDifficulty(const std::string& text);
    // The row's spells in the order spell1 to spell4, empty cells and unknown ids left out.
    std::vector<std::shared_ptr<M3_Spell>> PrepareSpellsForCharacter(const M3_CharactersSheetData& charactersSheetData) const;

protected:
    void StartMechanicGameplay() override;
    // Only the debug tools may count a skipped duel as won.
    void SkipMechanicGameplay() override;
    void FinishMechanicGameplay() override;

private:
    // Reports everything the duel needs that the sheets lack; true when nothing is missing.
    bool CheckDuelSheets() const;
    void ClearLevel();
    // The board takes the level's size, weights, listed tile types and the configured rules.
    void PrepareManagersForGameplay();
    void PrepareMatchPlayers();
    void PrepareGameplayParameters();
    std::shared_ptr<M3_Spell> GetSpellById(const std::string& id) const;
    const M3_CharactersSheetData* CharacterRow(const std::string& nameKey, const std::string& levelKey) const;
    std::string Setting(const std::string& key) const;

    bool playerWon_ = false;
    bool duelValid_ = false;
    std::unique_ptr<Root::ROOT_LevelSettings> settings_;
    std::unique_ptr<M3_LevelDataSheet> grid_;
    std::unique_ptr<M3_Character> playerOneMatch3Character_;
    std::unique_ptr<M3_Character> playerTwoMatch3Character_;
    mutable engine::Weak<M3_GameplayCore> mainGameplay_;
};

}  // namespace Match3

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Match3::M3_LevelManager> : FoundIncludingInactive<Match3::M3_LevelManager> {};

}  // namespace Root
