/*
 * Follows a duel level from its sheets to its rewards: the difficulty, both duellists, the board's
 * setup, refused sheets, winning, losing and skipping. Tests that play a level change the
 * configuration first, load the level, play to gameplay, and then report a result and leave. What
 * they check is spread over the level manager, the core, the board and the profile, since one
 * result has to reach several of them. The last two tests need no world and call the parsers of
 * mana pools and costs directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Difficulty.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_LevelFixture.h"
#include "mechanics/match3/M3_TilesManager.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_Spell.h"
#include "progress/LevelRewardData.h"
#include "progress/ROOT_LevelData.h"

namespace Match3 {
namespace {

using M3LevelFlow = Match3Test::M3LevelFixture;

// A text without digits, such as "hard", falls back to the configured 50 and is logged. "150" is
// cut to 100 without a message, and "7 or 9" gives 7 because reading stops after the first group
// of digits.
TEST_F(M3LevelFlow, TheDifficultyIsTheTextsFirstNumberWithinTheConfiguredBounds) {
    const struct {
        std::string text;
        float difficulty;
        bool logged;
    } cases[] = {
        {"level 70", 70, false}, {"hard", 50, true}, {"150", 100, false}, {"20", 20, false},
        {"", 50, true},          {"7 or 9", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case; a shared one would still hold the message from "hard" when
        // "150" is checked.
        engine::LogCapture log;
        levelManager->SetGameDifficulty(M3_LevelManager::ExtractFirstNumberGroupFromString(c.text));
        EXPECT_FLOAT_EQ(core->GameDifficulty, c.difficulty);
        EXPECT_EQ(log.Contains("Couldn't parse game difficult value to float! Setting default value from Match3 config."),
                  c.logged);
    }
    // The lower bound is tested on the core with a number, which bypasses the reading of text.
    core->SetGameDifficulty(-5);
    EXPECT_FLOAT_EQ(core->GameDifficulty, 0);
}

TEST_F(M3LevelFlow, PreparingTheGameplayMakesBothDuellistsFromTheirRows) {
    content_test::ScratchData data(*world, "m3_flow_duel");
    LoadLevel(data);
    // Stops the test here if loading failed, since the duellists below would then be null.
    ASSERT_TRUE(levelManager->GameplaySheetValid());
    EXPECT_EQ(levelManager->BoardLevelDataSheet(), levelManager->Match3LevelDataSheet());
    PlayToGameplay();
    M3_Character* player = levelManager->PlayerOne();
    M3_Character* opponent = levelManager->PlayerTwo();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(player->CharacterName(), "hero");
    // The type follows from the side a character plays on, while health and mana come from its
    // row.
    EXPECT_EQ(player->Type(), M3_CharacterType::PlayerOne);
    EXPECT_EQ(player->CurrentHp(), 100);
    EXPECT_EQ(player->SunMaxMana, 30);
    EXPECT_EQ(player->Opponent(), opponent);
    EXPECT_EQ(opponent->CharacterName(), "crow");
    EXPECT_EQ(opponent->Type(), M3_CharacterType::AI);
    EXPECT_EQ(opponent->MaxHp(), 40);
    // spell1 and spell3, in that order.
    ASSERT_EQ(player->SpellsForThisCharacter().size(), 2u);
    EXPECT_EQ(player->SpellsForThisCharacter()[0]->SpellType(), M3_SpellTypeEnum::HEAL);
    EXPECT_EQ(player->SpellsForThisCharacter()[1]->SpellType(), M3_SpellTypeEnum::DAMAGE);
    // From the cost text "10*manaChaos 5*manaMoon". It also shows that the spell carries its cost
    // from the spells sheet.
    EXPECT_EQ(player->SpellsForThisCharacter()[1]->GetCostForMana(M3_ManaType::manaMoon), 5);
    EXPECT_TRUE(opponent->SpellsForThisCharacter().empty());
    // The value 90 from the level's settings, which lies within the bounds and so arrives
    // unchanged.
    EXPECT_FLOAT_EQ(core->GameDifficulty, 90);
    EXPECT_EQ(core->PlayerOne(), player);
    // Both end their turns through the core.
    EXPECT_TRUE(static_cast<bool>(opponent->EndTurnCallback()));
}

TEST_F(M3LevelFlow, PreparingTheGameplayGivesTheBoardTheLevelsSizeWeightsListedTypesAndRules) {
    // The board and its tiles manager are wired by hand and given a frame before the level is
    // prepared, so that they are there to receive its settings.
    engine::GameObject* boardObject = world->CreateObject("Board");
    auto* board = boardObject->AddComponent<M3_BoardManager>();
    board->boardParent.Reset(world->CreateObject("Tiles", boardObject));
    auto* tiles = boardObject->AddComponent<M3_TilesManager>();
    tiles->nodePiecesPrefabs.assign(9, "M3_SkullTile");
    board->tilesManager.Reset(tiles);
    world->Step(1.0f / 60.0f);
    // A tile left from an earlier duel goes with the level's clearing.
    world->CreateObject("old tile", board->boardParent.Get());
    // The order of these rows is the order expected in listedTileTypes below.
    document->Set(std::make_unique<M3_TilesSheet>(
        MergeTest::Export({{"#id", "#name", "#description"}, {"Coin", "", ""}, {"Skull", "", ""}, {"Ice", "", ""}}),
        "M3_Config/Tiles"));
    // Two different damages, so that mixing up the two rules would show.
    config->defaultTileDamage = 7;
    config->defaultIceDamage = 9;
    config->resetTileTrigger = "Back";
    content_test::ScratchData data(*world, "m3_flow_board");
    // Weights are keyed by the tile's name in lower case. Coin is listed with weight 0: it stays
    // among the listed types but must not be drawn.
    LoadLevel(data, {{"skull", "2"}, {"coin", "0"}, {"ice", "1"}});
    PlayToGameplay();
    // Lets the removal of the old tile take effect before the parent's children are checked.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(board->boardSizeHorizontally, 3);
    EXPECT_EQ(board->boardSizeVertically, 2);
    EXPECT_EQ(board->listedTileTypes, (std::vector<M3_NodeTypeEnum>{M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Ice}));
    EXPECT_EQ(board->GetPieceSpawnProbabilityByType(M3_NodeTypeEnum::Skull), 2);
    EXPECT_EQ(board->rules.defaultTileDamage, 7);
    EXPECT_EQ(board->rules.defaultIceDamage, 9);
    EXPECT_EQ(board->rules.resetTileTrigger, "Back");
    // Positions count from zero, column first: (2, 1) is the last cell of a 3×2 board, and column
    // 3 already lies outside it.
    EXPECT_NE(board->GetNodeAt(2, 1), nullptr);
    EXPECT_EQ(board->GetNodeAt(3, 0), nullptr);
    EXPECT_TRUE(board->boardParent.Get()->Children().empty());
    // Only the listed types with weight are drawn: skulls twice as often as ice, no coin.
    for (int i = 0; i < 50; ++i) EXPECT_NE(board->FillRandomPiece(), M3_NodeTypeEnum::Coin);
}

TEST_F(M3LevelFlow, ALevelWhoseSheetsMakeNoDuelIsReportedAndRefused) {
    // The settings are changes for LoadLevel, and empty characters keep the default rows. The
    // report is a fragment of the error expected: with opponentLevel 3 the missing row is named
    // crow_3, and an unreadable health names its row, crow_1.
    const struct {
        std::string label;
        Match3Test::Rows settings;
        Match3Test::Rows characters;
        std::string report;
    } cases[] = {
        {"no difficulty", {{"difficulty"}}, {}, "difficulty"},
        {"no opponent row", {{"opponentLevel", "3"}}, {}, "crow_3"},
        {"an unknown spell", {}, {{"hero", "1", "100", "30", "30", "30", "30", "HEAL", "METEOR", "", ""},
                                  {"crow", "1", "40", "20", "20", "20", "20", "", "", "", ""}},
         "METEOR"},
        {"a health of ten", {}, {{"hero", "1", "100", "30", "30", "30", "30", "", "", "", ""},
                                 {"crow", "1", "ten", "20", "20", "20", "20", "", "", "", ""}},
         "crow_1"},
        {"a board width of x", {{"boardWidth", "x"}}, {}, "Wrong value in boardWidth, should be int."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.characters.empty()) SetCharacters(c.characters);
        content_test::ScratchData data(*world, "m3_flow_refused");
        // Must start before LoadLevel, because the errors are reported while the sheets load and
        // not when the duel is prepared.
        engine::LogCapture log;
        LoadLevel(data, c.settings);
        EXPECT_FALSE(levelManager->GameplaySheetValid());
        EXPECT_TRUE(log.Contains(c.report, engine::LogLevel::Error));
        // The launcher's calls are made in spite of the refusal: they have to run through without
        // creating a player.
        PlayToGameplay();
        EXPECT_EQ(levelManager->PlayerOne(), nullptr);
        // The document is shared by the cases, so the default rows go back in before the next one.
        SetDefaultCharacters();
    }
}

// One row serves both sides. Unlike the cases above, this is reported but the level stays valid,
// and the second side is still played by the AI.
TEST_F(M3LevelFlow, OneCharacterOnBothSidesIsReportedAndPlays) {
    SetCharacters({{"hero", "1", "100", "30", "30", "30", "30", "", "", "", ""}});
    content_test::ScratchData data(*world, "m3_flow_twins");
    engine::LogCapture log;
    LoadLevel(data, {{"opponentCharacter", "hero"}});
    EXPECT_TRUE(log.Contains("The same character on both sides"));
    ASSERT_TRUE(levelManager->GameplaySheetValid());
    PlayToGameplay();
    ASSERT_NE(levelManager->PlayerTwo(), nullptr);
    EXPECT_EQ(levelManager->PlayerTwo()->Type(), M3_CharacterType::AI);
}

TEST_F(M3LevelFlow, AWonDuelRecordsTheStarAndThePlayersCoins) {
    // Set before the duel is played, because the star stored for the win is the number of the
    // current difficulty.
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    content_test::ScratchData data(*world, "m3_flow_won");
    LoadLevel(data);
    PlayToGameplay();
    // The seven coins are followed through the rest of the test: they become the core's score, the
    // best score, the coins paid out and the reward shown.
    levelManager->PlayerOne()->IncreaseCoinNumber(7);
    // Goes over the event bus, as opposed to a direct call, so this also covers the level
    // manager's subscription. The launcher must be asked for exactly one transition.
    bus->OnMatch3LevelFinish(true);
    EXPECT_TRUE(levelManager->IsLevelCompleted());
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"OnTransition"});
    EXPECT_EQ(core->score, 7);
    LeaveGameplay();

    Root::ROOT_LevelData* record = profile->GetLevelData("3_1");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    EXPECT_EQ(record->stars.front(), static_cast<int>(Root::Difficulty::Hard));
    EXPECT_EQ(record->bestScore, 7);
    EXPECT_TRUE(profile->IsLevelUnlocked("3_2"));
    EXPECT_EQ(Coins(), 7);
    // A single entry, so the win was paid once; the source ends with the level's id.
    EXPECT_EQ(earned, std::vector<std::string>{"7 LevelComplete/Match3Reward_3_1"});
    auto rewards = levelManager->CollectRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->CoinsGathered, 7);
    // A second completion before the level is cleared pays nothing more.
    levelManager->CompleteLevel("3_1", false);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(M3LevelFlow, ALostDuelIsNotCompleted) {
    content_test::ScratchData data(*world, "m3_flow_lost");
    LoadLevel(data);
    PlayToGameplay();
    // Calls the handler directly. LeaveGameplay still asks for completion afterwards, and the lost
    // result has to keep that from completing the record or opening 3_2.
    levelManager->OnLevelFinish(false);
    LeaveGameplay();
    EXPECT_FALSE(levelManager->IsLevelCompleted());
    EXPECT_FALSE(profile->GetLevelData("3_1")->completed);
    EXPECT_FALSE(profile->IsLevelUnlocked("3_2"));
}

TEST_F(M3LevelFlow, ASkippedDuelIsWonOnlyInDebugMode) {
    // The false pass goes first, while no earlier skip can have completed the level.
    for (const bool mode : {false, true}) {
        Root::Reach<Root::Switches>().DebugMode(mode);
        levelManager->SkipGameplay();
        EXPECT_EQ(levelManager->IsLevelCompleted(), mode);
    }
}

TEST_F(M3LevelFlow, TheSpellsAreReadWhenTheConfigurationHasLoaded) {
    // The fixture does not create this manager, so the test adds it and gives it a frame before
    // the event is raised.
    world->CreateObject("Mechanic_M3_Main")->AddComponent<M3_MainManager>();
    world->Step(1.0f / 60.0f);
    document->Set(std::make_unique<M3_SpellsSheet>(
        MergeTest::Export({{"#id", "#name", "#description", "#cost"}, {"FREEZE", "Frost", "", "8*manaMoon"}}),
        "M3_Config/Spells"));
    // Setting a new sheet is not enough: the spells read in SetUp stay in force until the event.
    EXPECT_FALSE(spells->HasSpell("FREEZE"));
    bus->OnConfigSpreadSheetsLoaded();
    // Reading again replaces the old spells and does not merge them, so HEAL is gone and looking
    // it up gives null.
    EXPECT_TRUE(spells->HasSpell("FREEZE"));
    EXPECT_FALSE(spells->HasSpell("HEAL"));
    std::shared_ptr<M3_Spell> frost = spells->GetSpellByID("FREEZE");
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->SpellType(), M3_SpellTypeEnum::FREEZE);
    EXPECT_EQ(frost->GetCostForMana(M3_ManaType::manaMoon), 8);
    EXPECT_EQ(spells->GetSpellByID("HEAL"), nullptr);
}

// A text may also be the pool's number: "1" is manaSun. "sun" lacks the prefix and "7" matches no
// pool, so both become manaChaos, and the logged error is what tells this fallback from a real
// manaChaos.
TEST(M3ManaType, PoolNamesIgnoreCaseAndAnythingElseIsChaos) {
    const struct {
        std::string text;
        M3_ManaType pool;
        bool logged;
    } cases[] = {
        {"manaMoon", M3_ManaType::manaMoon, false}, {"MANASTAR", M3_ManaType::manaStar, false},
        {"1", M3_ManaType::manaSun, false},         {"sun", M3_ManaType::manaChaos, true},
        {"7", M3_ManaType::manaChaos, true},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(M3_MainManager::GetManaTypeEnum(c.text), c.pool) << c.text;
        EXPECT_EQ(log.Contains("Error on parsing enum M3_ManaType type: M3_ManaType type not found! Type:" + c.text), c.logged)
            << c.text;
    }
}

// The costs are ordered chaos, sun, moon, star, so the two readable entries give 10 and 5 at the
// first and third places. "manaSun" has no amount and "x*manaStar" no number; both leave 0 without
// spoiling the others.
TEST(M3SpellCosts, EachEntryCostsItsPoolAndAnUnreadableOneNothing) {
    engine::LogCapture log;
    const M3_Spell::ManaCosts costs = M3_SpellsManager::ParseManaCost({"10*manaChaos", "5*manaMoon", "manaSun", "x*manaStar"});
    EXPECT_EQ(costs, (M3_Spell::ManaCosts{10, 0, 5, 0}));
    EXPECT_TRUE(log.Contains("Couldn't retrieve mana cost."));
}

}  // namespace
}  // namespace Match3
