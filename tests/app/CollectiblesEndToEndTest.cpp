// The built game on a fresh save: winning level 4_1 pays its stars' premium currency into the
// stored profile, and the collectibles screen over the map spends it on an item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/SettingsStore.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::GameRun;
using testsupport::LogLines;
using testsupport::RunGame;

// Into level 4_1 through the main menu and the game's intro, then won and left for the map.
const std::string kWinFirstLevel = std::string(testsupport::kFreshSavePreamble) + "click PlayButton\n" +
                                   testsupport::kFreshSavePreamble + "click completeButton\nclick-if SummaryContinueButton 20\n";

nlohmann::json StoredSlot(const fs::path& folder) {
    engine::SettingsStore store;
    if (!store.Open(folder / "save")) return nullptr;
    const nlohmann::json slot = nlohmann::json::parse(store.GetString("PlayerProfile0"), nullptr, false);
    store.Close();
    return slot;
}

int StoredPremium(const nlohmann::json& slot) {
    const nlohmann::json* value = &slot;
    for (const char* member : {"resources", "_resources", "premium_currency", "value"}) {
        if (!value->is_object() || !value->contains(member)) return -1;
        value = &(*value)[member];
    }
    return value->get<int>();
}

GameRun Play(const fs::path& folder, const std::string& script) {
    fs::create_directories(folder / "save");
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    return RunGame(folder, "--frames 7200 --input-script " + file.string());
}

TEST(CollectiblesEndToEnd, WinningLevel4_1OnAFreshSaveStoresItsStarsPremiumReward) {
    testsupport::TempFolder folder("collect-rewards");
    const GameRun run = Play(folder.Path(), kWinFirstLevel + "wait 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json slot = StoredSlot(folder.Path());
    ASSERT_TRUE(slot.is_object()) << run.output;
    // The sheet's 5 to start with and 1 for each of the three stars won on Medium.
    EXPECT_EQ(StoredPremium(slot), 8) << slot.dump();
    const auto lines = LogLines(folder.Path());
    size_t at = 0;
    for (int star = 0; star < 3; ++star) {
        at = FindLine(lines, {"Premium Currency Earned", "1", "NewStarReward_4_1", "LevelComplete"}, at);
        ASSERT_LT(at, lines.size()) << "star " << star << " paid nothing";
        ++at;
    }
}

TEST(CollectiblesEndToEnd, TheRewardBuysTheLanternOnTheCollectiblesScreen) {
    testsupport::TempFolder folder("collect-buy");
    const GameRun run = Play(folder.Path(), kWinFirstLevel +
                                                "click CollectiblesButton\nclick lantern_tap\nclick PurchaseConfirmButton\n"
                                                "wait 1\nclick CollectiblesBackButton\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json slot = StoredSlot(folder.Path());
    ASSERT_TRUE(slot.is_object()) << run.output;
    EXPECT_EQ(StoredPremium(slot), 0) << slot.dump();
    const nlohmann::json bought = slot.value("purchasedCollectibles", nlohmann::json::array());
    EXPECT_EQ(bought, nlohmann::json::array({"lantern"})) << slot.dump();
    const auto lines = LogLines(folder.Path());
    const size_t spent = FindLine(lines, {"Premium Currency Spent", "8", "lantern", "Collectible"});
    ASSERT_LT(spent, lines.size());
    EXPECT_LT(FindLine(lines, {"Collectible purchased", "collectible_lantern", "False", "collectibles"}, spent), lines.size());
    EXPECT_LT(FindLine(lines, {"Collectible unoked", "tea_table"}, spent), lines.size());
    // Back on the map afterwards.
    EXPECT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, spent), lines.size());
}

}  // namespace
