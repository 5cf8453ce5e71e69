/*
 * Sets up a complete match-3 duel for tests: a profile with two arena levels, the managers, a
 * switched-off gameplay core and a configuration document made from text rows. A test may first
 * change the document, then calls LoadLevel, PlayToGameplay and, to end the duel, LeaveGameplay,
 * in that order. The document is shared with the mechanic's model, so a sheet set on it reaches
 * the managers when they next read it. Currency events raised on the way are collected as text in
 * earned.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/StoryLevelSheetData.h"
#include "engine/core/GameObject.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_LevelManager.h"
#include "mechanics/match3/M3_MainConfig.h"
#include "mechanics/match3/M3_PlayerProfile.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_ResourcesManager.h"
#include "support/FakeLevelLauncher.h"

namespace Match3Test {

using Rows = std::vector<std::vector<std::string>>;

// Rows passed to SetCharacters must follow this column order and leave the header out. Id and
// level together identify a row, so the crow at level 1 is reported as crow_1.
inline const std::vector<std::string> kCharactersHeader = {"#id",     "#Level",  "#HP",     "#maxChaos",
                                                           "#maxSun", "#maxMoon", "#maxStar", "#Spell1",
                                                           "#Spell2", "#Spell3", "#Spell4"};

// The arena's first two levels on a real profile, the duel's managers in the base scene, the
// gameplay core switched off in its location scene, and an "M3" configuration document built
// from texts: a hero against a crow.
class M3LevelFixture : public progress_test::ProgressFixture {
protected:
    // The mechanic's model is reached through a static call and can outlast one test, so it is put
    // back to its defaults before anything is stored in it.
    void SetUp() override {
        ProgressFixture::SetUp();
        *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3) = {};
        UseLevels({{"3_1", "1", "episode_1", "3_arena"}, {"3_2", "2", "episode_1", "3_arena"}},
                  {{"3_arena", "M3", "arena_gameplay"}});
        profile = StartProfile();
        // 3_2 is not unlocked here, which lets a test see that winning 3_1 opens it.
        profile->UnlockLevel("3_1");
        Model().PlayerProfile = std::make_shared<Match3::M3_PlayerProfile>();
        // An entry reads amount, type and source, for example "7 LevelComplete/Match3Reward_3_1".
        hub->VirtualCurrencyEarned.Add([this](int amount, const std::string& type, const std::string& source) {
            earned.push_back(std::to_string(amount) + " " + type + "/" + source);
        });

        engine::GameObject* base = world->CreateObject("Mechanic_M3");
        launcher = base->AddComponent<testsupport::FakeLevelLauncher>();
        // The same id that LoadLevel passes to the level manager.
        launcher->levelID = "3_1";
        resources = base->AddComponent<Root::ROOT_ResourcesManager>();
        bus = base->AddComponent<Match3::M3_EventManager>();
        base->AddComponent<Match3::M3_ConfigManager>();
        config = base->AddComponent<Match3::M3_MainConfig>();
        spells = base->AddComponent<Match3::M3_SpellsManager>();
        countDowns = base->AddComponent<Match3::M3_TurnCountDownManager>();
        levelManager = base->AddComponent<Match3::M3_LevelManager>();
        engine::GameObject* arena = world->CreateObject("Arena");
        core = arena->AddComponent<Match3::M3_GameplayCore>();
        // Done before the frame below, so the core is already off when that frame runs.
        arena->SetActive(false);  // the level manager finds it and switches it on
        world->Step(1.0f / 60.0f);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);

        // Has to exist before SetDefaultCharacters, which writes its sheet through this pointer.
        document = std::make_shared<Match3::M3_ConfigSpreadSheet>("m3_config");
        SetDefaultCharacters();
        // A cost is a list of amount*pool entries parted by spaces: DAMAGE takes 10 from manaChaos
        // and 5 from manaMoon.
        document->Set(std::make_unique<Match3::M3_SpellsSheet>(
            MergeTest::Export({{"#id", "#name", "#description", "#cost"},
                               {"HEAL", "Heal", "", "10*manaSun"},
                               {"DAMAGE", "Fireball", "", "10*manaChaos 5*manaMoon"}}),
            "M3_Config/Spells"));
        Model().ConfigSpreadsheet = document;
        // Comes after the document is in the model, because the spells are read from it here. A
        // spells sheet set later has no effect until the spells are read again.
        spells->Init();
    }

    // Returns a reference to the shared model and not a copy, so assignments through it are seen
    // by the managers.
    static Mechanics::MechanicsModel& Model() {
        return *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    }

    // The hero's second spell column is blank on purpose of the layout: it ends up with two
    // spells, HEAL and DAMAGE, with no gap between them. The crow has none.
    void SetDefaultCharacters() {
        SetCharacters({{"hero", "1", "100", "30", "30", "30", "30", "HEAL", "", "DAMAGE", ""},
                       {"crow", "1", "40", "20", "20", "20", "20", "", "", "", ""}});
    }
    // Replaces the whole sheet, so a character missing from rows no longer exists. Call it before
    // LoadLevel, which checks the level against these rows.
    void SetCharacters(const Rows& rows) {
        Rows all{kCharactersHeader};
        all.insert(all.end(), rows.begin(), rows.end());
        document->Set(std::make_unique<Match3::M3_CharactersSheet>(MergeTest::Export(all), "M3_Config/Characters"));
    }

    // The settings of level 1 (the duel's five keys and a 3×2 board, with changes) and its grid.
    void LoadLevel(content_test::ScratchData& data, const Rows& settingsChanges = {}, bool withGrid = true) {
        // The first column holds the key and the column "#1" the value for level number 1.
        Rows settings = {{"#object", "#1"},        {"playerCharacter", "hero"}, {"playerLevel", "1"},
                         {"opponentCharacter", "crow"}, {"opponentLevel", "1"},  {"difficulty", "90"},
                         {"boardWidth", "3"},        {"boardHeight", "2"}};
        // A change of one cell removes its key, one with a known key replaces that row, and one
        // with a new key is appended. So {"difficulty"} drops the difficulty, {"boardWidth", "x"}
        // overwrites the 3, and {"skull", "2"} adds a row.
        for (const auto& change : settingsChanges) {
            bool replaced = false;
            for (auto& row : settings)
                if (row[0] == change[0]) {
                    // The row is renamed and not erased, which hides the key without disturbing
                    // the loop over settings.
                    if (change.size() == 1)
                        row = {"#removed"};
                    else
                        row = change;
                    replaced = true;
                }
            if (!replaced) settings.push_back(change);
        }
        // The files must be written before the loading below starts. The grid's file name, 1.json,
        // matches the level number passed there, and its two rows under the header fit the 3×2
        // board.
        data.Write("arena_gameplay/LevelSettings.json", MergeTest::Export(settings));
        if (withGrid)
            data.Write("arena_gameplay/1.json",
                       MergeTest::Export({{"A", "B", "C"}, {"Skull", "", "Coin"}, {"Fire", "Ice", "Skull"}}));
        data.Write("arena_gameplay/LevelModifiers.json", MergeTest::Export({{"#modifier", "#1"}}));
        // Runs the loading to its end, so a test can check validity and log messages as soon as
        // LoadLevel returns.
        MergeTest::RunToEnd(*world, levelManager->LoadLevelSheets("3_1", "arena_gameplay", "1", true));
    }

    // The launcher's calls from the level's start to its gameplay.
    void PlayToGameplay() {
        // The duellists exist once this sequence has run. For a refused level the same calls go
        // through, but PlayerOne stays null.
        levelManager->UpdateData(launcher->Session());
        levelManager->Init(Root::StoryLevelSheetData{});
        levelManager->Reset();
        launcher->gameplayStarted = true;
        levelManager->PrepareGameplay();
        levelManager->StartGameplay();
    }
    // The launcher's calls as the gameplay sub-state is left.
    void LeaveGameplay() {
        // Called after a lost duel as well; the level manager decides from the result whether the
        // record becomes completed.
        levelManager->CompleteLevel(levelManager->LevelID(), false);
        levelManager->FinishGameplay();
        levelManager->ClearAfterGameplay();
    }
    int Coins() { return resources->GetResourceValueByName(Match3::M3_PlayerProfile::COINS_RESOURCE); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // The same object as the model's ConfigSpreadsheet, not a copy.
    std::shared_ptr<Match3::M3_ConfigSpreadSheet> document;
    // The raw pointers from here on refer to components owned by the world's objects.
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    Match3::M3_EventManager* bus = nullptr;
    Match3::M3_MainConfig* config = nullptr;
    Match3::M3_SpellsManager* spells = nullptr;
    Match3::M3_TurnCountDownManager* countDowns = nullptr;
    Match3::M3_LevelManager* levelManager = nullptr;
    Match3::M3_GameplayCore* core = nullptr;
    std::vector<std::string> earned;
};

}  // namespace Match3Test
