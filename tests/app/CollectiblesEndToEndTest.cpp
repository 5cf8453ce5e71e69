// The built game on a fresh save: winning level 4_1 pays its stars' premium currency into the
// stored profile, and when the player comes back the collectibles screen over the map spends it
// on an item.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/SharedRuns.h"
#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::FindLine;

int StoredPremium(const nlohmann::json& slot) {
    const nlohmann::json* value = &slot;
    for (const char* member : {"resources", "_resources", "premium_currency", "value"}) {
        if (!value->is_object() || !value->contains(member)) return -1;
        value = &(*value)[member];
    }
    return value->get<int>();
}

// A new player's first road: 4_1 won on a fresh save.
TEST(CollectiblesEndToEnd, WinningLevel4_1OnAFreshSaveStoresItsStarsPremiumReward) {
    const testsupport::Played played = testsupport::kFreshStartRun.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    ASSERT_TRUE(played.slot.is_object()) << played.run.output;
    // The sheet's 5 to start with and 3 for each of the three stars won on Medium.
    EXPECT_EQ(StoredPremium(played.slot), 14) << played.slot.dump();
    const auto& lines = played.lines;
    size_t at = 0;
    for (int star = 0; star < 3; ++star) {
        at = FindLine(lines, {"Premium Currency Earned", "3", "NewStarReward_4_1", "LevelComplete"}, at);
        ASSERT_LT(at, lines.size()) << "star " << star << " paid nothing";
        ++at;
    }
}

// The same player comes back: Play leads to the map, where the collectibles screen spends the
// reward on an item.
TEST(CollectiblesEndToEnd, TheRewardBuysTheLanternOnTheCollectiblesScreen) {
    testsupport::TempFolder folder("collect-buy");
    testsupport::kFreshStartRun.CopySaveTo(folder.Path());
    const testsupport::Played played = testsupport::PlayInto(
        folder.Path(), "--frames 3000",
        "click PlayButton\nclick CollectiblesButton\nclick lantern_tap\nclick PurchaseConfirmButton\n"
        "wait 1\nclick CollectiblesBackButton\nwait 2\n");
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const nlohmann::json& slot = played.slot;
    ASSERT_TRUE(slot.is_object()) << played.run.output;
    EXPECT_EQ(StoredPremium(slot), 8) << slot.dump();
    const nlohmann::json bought = slot.value("purchasedCollectibles", nlohmann::json::array());
    EXPECT_EQ(bought, nlohmann::json::array({"lantern"})) << slot.dump();
    const auto& lines = played.lines;
    const size_t spent = FindLine(lines, {"Premium Currency Spent", "6", "lantern", "Collectible"});
    ASSERT_LT(spent, lines.size());
    EXPECT_LT(FindLine(lines, {"Collectible purchased", "collectible_lantern", "False", "collectibles"}, spent), lines.size());
    EXPECT_LT(FindLine(lines, {"Collectible unoked", "tea_table"}, spent), lines.size());
    // Back on the map afterwards.
    EXPECT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, spent), lines.size());
    // The first look at the screen, the first purchase and the first unlock each start their
    // first-look row on that very event.
    const std::vector<std::pair<std::vector<std::string>, std::string>> looks = {
        {{"Button clicked", "CollectiblesButton"}, "first_look_collectibles"},
        {{"Collectible purchased", "collectible_lantern"}, "first_look_purchase"},
        {{"Collectible unoked", "tea_table"}, "first_look_unlock"}};
    for (const auto& [event, id] : looks) {
        const size_t at = FindLine(lines, event);
        const size_t told = FindLine(lines, {"Tutorial event finished.", "TutorialId", id});
        EXPECT_LT(at, told) << id;
        EXPECT_LT(told, lines.size()) << id;
    }
}

}  // namespace
