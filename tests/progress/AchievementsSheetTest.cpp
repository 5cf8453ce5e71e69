/*
 * Turns sheet rows and scene objects into achievements and checks that the results have the right
 * kind, settings and order. Most tests write a small sheet as JSON text, parse it and hand it to
 * the configuration, which adds an achievement per good row and starts them at Init. Bad rows must
 * be reported without costing the good ones. One test takes two rows from the sample sheet and
 * plays them over a calendar of dated wins, and the last mixes achievements placed in a scene with
 * one from a sheet.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AchievementFixture.h"
#include "engine/scene/SceneLoader.h"
#include "progress/AchievementComponents.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementGetBonuses.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementPlayConsecutiveDays.h"
#include "progress/AchievementPurchaseAllCollectibles.h"
#include "progress/AchievementWatchCutscenes.h"
#include "progress/AchievementWinLevelsInDay.h"
#include "progress/AchievementsSheet.h"
#include "progress/SaveDateTime.h"

namespace progress_test {
namespace {

using Root::Achievement;

// The rows in the tests are written by position, so their cells must follow this order. Moving a
// column here shifts the meaning of all of them.
const std::vector<std::string> kHeader = {"#kind",   "#title",      "#description", "#goals",   "#icons",   "#levels",
                                          "#levelTypes", "#condition", "#bonusType",    "#stars", "#location"};

// Wraps the rows in an object whose "values" array has the header as its first entry. The header
// is therefore row 1 and the first row passed in is row 2, the number that reports use.
std::string SheetText(const std::vector<std::vector<std::string>>& rows) {
    nlohmann::json values = nlohmann::json::array({kHeader});
    for (auto& row : rows) values.push_back(row);
    return nlohmann::json{{"values", values}}.dump();
}

class AchievementsSheetTest : public AchievementFixture {
protected:
    // Init comes after the rows are added, so the achievements made from them are started too. The
    // result is the number of rows that became achievements, not the number passed in.
    int Build(const std::vector<std::vector<std::string>>& rows) {
        Root::AchievementsSheet sheet(SheetText(rows), "main/Achievements");
        const int added = achievementsConfig->AddAchievementsFromSheet(sheet);
        achievementsConfig->Init();
        return added;
    }
};

TEST_F(AchievementsSheetTest, RowsBecomeAchievementsWithTheirKindsSettingsInSheetOrder) {
    const int added = Build({
        {"AchievementCompleteLevel", "ach_first_title", "ach_first_desc", "1", "first.png", "4_1", "", "Any", "", "", ""},
        {"AchievementGetStars", " ach_stars_title", "ach_stars_desc", "1 3 5", "s1.png s3.png s5.png", "", "", "", "", "2", ""},
        {"AchievementGetBonuses", "ach_combo_title", "", "10", "", "", "", "", "Combo", "", ""},
        {"AchievementPurchaseAllCollectibles", "ach_lamps_title", "", "1", "", "", "", "", "", "", "4_workshop"},
        {"AchievementWatchCutscenes", "ach_cs_title", "", "2", "", "", "E CS", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", "", ""},  // blank rows are skipped quietly
    });
    // Six rows go in and the blank one yields nothing, so 5 are added. The error count checked
    // below stays at 0, which also shows that an empty icon cell is allowed.
    EXPECT_EQ(added, 5);
    const auto& all = achievementsConfig->Achievements();
    ASSERT_EQ(all.size(), 5u);
    // The cast succeeds only if the text in the kind column chose this very class, and the index
    // shows that sheet order was kept.
    auto* level = dynamic_cast<Root::AchievementCompleteLevel*>(all[0]);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelNames, (std::vector<std::string>{"4_1"}));
    EXPECT_EQ(level->completeCondition, Root::AchievementCompleteLevel::CompleteCondition::Any);
    EXPECT_EQ(level->description, "ach_first_desc");
    ASSERT_EQ(level->stages.size(), 1u);
    EXPECT_EQ(level->stages[0].iconFileName, "first.png");
    auto* stars = dynamic_cast<Root::AchievementGetStars*>(all[1]);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->requiredStars, 2);
    EXPECT_EQ(stars->title, " ach_stars_title");  // kept as written: it is part of the saved key
    // Goals and icons are lists separated by spaces and matched by position, so "1 3 5" and the
    // three file names give three stages.
    EXPECT_EQ(stars->stages, (std::vector<Achievement::AchievementStage>{{"s1.png", 1}, {"s3.png", 3}, {"s5.png", 5}}));
    EXPECT_EQ(dynamic_cast<Root::AchievementGetBonuses*>(all[2])->bonusType, TimeManagement::BonusType::Combo);
    EXPECT_EQ(dynamic_cast<Root::AchievementPurchaseAllCollectibles*>(all[3])->_locationName, "4_workshop");
    // The cell "E CS" is split at the space into two types, in the order written.
    EXPECT_EQ(dynamic_cast<Root::AchievementWatchCutscenes*>(all[4])->levelTypes, (std::vector<std::string>{"E", "CS"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    hub->OnLevelComplete("4_1", true, {});
    EXPECT_EQ(level->Count(), 1);  // built rows are initialised and listening
}

TEST_F(AchievementsSheetTest, BadRowsAreReportedAndSkippedAndTheGoodOnesStay) {
    struct Case {
        std::vector<std::string> row;
        const char* report;
    };
    // Fills in the cells that a case does not care about with acceptable ones, so a row built here
    // is wrong in a single respect and its report can be matched to it.
    auto row = [](std::string kind, std::string goals, std::string icons = "", std::string condition = "",
                  std::string bonus = "", std::string stars = "") {
        return std::vector<std::string>{kind, "ach_bad", "", goals, icons, "", "", condition, bonus, stars, ""};
    };
    // Goals must be whole numbers from 1 upwards, each above the one before: "100 50" fails for
    // its order and "100 -5" for its sign. If icons are given, there must be as many as goals, so
    // "1 2" with one icon is refused. A star must be a number a level has, which excludes both 4
    // and "two".
    const std::vector<Case> cases = {
        {row("AchievementFlyToTheMoon", "1"), "unknown kind"},
        {row("AchievementEarnCoins", "100 -5"), "below 1"},
        {row("AchievementEarnCoins", "0"), "below 1"},
        {row("AchievementEarnCoins", "ten"), "is no number"},
        {row("AchievementEarnCoins", "100 50"), "not above the one before"},
        {row("AchievementEarnCoins", "1 2", "one.png"), "2 goals but 1 icons"},
        {row("AchievementGetStars", "1", "", "", "", "4"), "no star of a level"},
        {row("AchievementGetStars", "1", "", "", "", "two"), "no star of a level"},
        {row("AchievementGetBonuses", "1", "", "", "Sparkle"), "unknown bonus type"},
        {row("AchievementCompleteLevel", "1", "", "Sometimes"), "unknown complete condition"},
        {{"", "ach_kindless", "", "1", "", "", "", "", "", "", ""}, "no kind"},
        {{"AchievementEarnCoins", "  ", "", "1", "", "", "", "", "", "", ""}, "no title"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The good row stands after the bad one, so it is added only if reading goes on past the
        // error.
        Root::AchievementsSheet sheet(SheetText({c.row, row("AchievementEarnCoins", "5")}), "main/Achievements");
        EXPECT_EQ(achievementsConfig->AddAchievementsFromSheet(sheet), 1) << c.report;
        EXPECT_TRUE(log.Contains(c.report, engine::LogLevel::Error)) << c.report;
        EXPECT_TRUE(log.Contains("row (2)")) << c.report;
    }
    achievementsConfig->Init();
    // The configuration is shared by the cases and keeps growing. The good rows are identical and
    // so have the same key, yet each stays on the list: nothing is merged.
    EXPECT_EQ(achievementsConfig->Achievements().size(), cases.size());  // one good row per case
    for (const Achievement* a : achievementsConfig->Achievements()) EXPECT_EQ(a->ClassName(), "AchievementEarnCoins");
}

TEST_F(AchievementsSheetTest, ASheetWithoutItsRequiredColumnsIsReported) {
    // The sheet has a kind and a title but no goals column. The report is there as soon as the
    // sheet is constructed, before anything is added from it.
    Root::AchievementsSheet sheet(R"({"values": [["#kind", "#title"], ["AchievementEarnCoins", "x"]]})", "main/Achievements");
    EXPECT_TRUE(log.Contains("Missing column"));
    EXPECT_FALSE(sheet.IsSheetValid);
}

// The sample's day-based achievements, as its sheet sets them, over a player's calendar: days
// played in a row count to their goals and start again after a day away; a day's wins count
// until the next day opens.
TEST_F(AchievementsSheetTest, TheSamplesDayBasedAchievementsReachTheirGoalsOverAPlayersDays) {
    std::ifstream file(std::filesystem::path(GAME_TEST_DATA_DIR) / "main/Achievements.json");
    const nlohmann::json sample = nlohmann::json::parse(file);
    // Keeps the sample's header row, since the columns are found by it, and then copies only the
    // rows of the two kinds based on days.
    nlohmann::json values = nlohmann::json::array({sample.at("values").at(0)});
    for (const auto& row : sample.at("values"))
        if (row.at(0) == "AchievementPlayConsecutiveDays" || row.at(0) == "AchievementWinLevelsInDay") values.push_back(row);
    Root::AchievementsSheet sheet(nlohmann::json{{"values", values}}.dump(), "main/Achievements");
    ASSERT_EQ(achievementsConfig->AddAchievementsFromSheet(sheet), 2);
    achievementsConfig->Init();
    Root::AchievementPlayConsecutiveDays* days = nullptr;
    Root::AchievementWinLevelsInDay* busy = nullptr;
    // The two are found by class and not by index, so the order of the sample's rows does not
    // matter.
    for (Achievement* a : achievementsConfig->Achievements()) {
        if (auto* d = dynamic_cast<Root::AchievementPlayConsecutiveDays*>(a)) days = d;
        if (auto* b = dynamic_cast<Root::AchievementWinLevelsInDay*>(a)) busy = b;
    }
    ASSERT_NE(days, nullptr);
    ASSERT_NE(busy, nullptr);
    auto goals = [](const Achievement& a) {
        std::vector<int> out;
        for (const auto& stage : a.stages) out.push_back(stage.goal);
        return out;
    };
    // The calendar below is worked out for exactly these goals. If the sample changes, the test
    // stops here instead of failing at some later date.
    ASSERT_EQ(goals(*days), (std::vector<int>{3, 7}));
    ASSERT_EQ(goals(*busy), (std::vector<int>{3, 6}));
    // Gives the goal of the highest stage reached, or 0 if there is none yet. It can be above the
    // current count, because a stage stays reached after the count starts again.
    auto reached = [](const Achievement& a) {
        const Achievement::AchievementStage* stage = a.GetHighestUnlockedStageByProgress();
        return stage ? stage->goal : 0;
    };

    // A win as the launcher records it: the level's start opens the day, then it completes.
    UseRunningLevel(true);
    auto win = [&](const std::string& level, const std::string& when) {
        // Recording the play comes first because it opens the new day. In the other order a win
        // just after midnight would be added to the old day and then wiped with it.
        profile->RecordLevelPlayed(level, *Root::ParseSaveDateTime(when));
        hub->OnLevelComplete(level, false, {});
    };
    win("1_1", "2026-03-01T09:00:00");
    win("1_2", "2026-03-01T12:00:00");
    EXPECT_FALSE(UnlockedInSlot(*busy));
    win("1_3", "2026-03-01T23:59:00");
    EXPECT_EQ(busy->Count(), 3);
    EXPECT_EQ(reached(*busy), 3);
    EXPECT_TRUE(UnlockedInSlot(*busy)) << "three wins in a day";
    // Eleven minutes after the last win, but on another date. The calendar day decides, not the
    // time elapsed, so the wins start again at 1 while the row of days goes on.
    win("1_1", "2026-03-02T00:10:00");
    EXPECT_EQ(busy->Count(), 1) << "a new day counts its own wins";
    EXPECT_FALSE(UnlockedInSlot(*days));
    win("1_1", "2026-03-03T18:00:00");
    EXPECT_EQ(days->Count(), 3);
    EXPECT_TRUE(UnlockedInSlot(*days)) << "three days in a row";

    // March 4 has no play, so the row restarts, with this day as its first: the count is 1, not 0.
    win("1_2", "2026-03-05T10:00:00");  // a day away
    EXPECT_EQ(days->Count(), 1);
    EXPECT_TRUE(UnlockedInSlot(*days)) << "an earned stage stays earned";
    // Five more days follow March 5 without a gap, giving 6. That is one short of the second goal,
    // so the highest stage is still 3.
    for (const char* day : {"06", "07", "08", "09", "10"}) win("1_1", std::string("2026-03-") + day + "T10:00:00");
    EXPECT_EQ(days->Count(), 6);
    EXPECT_EQ(reached(*days), 3);
    win("1_1", "2026-03-11T10:00:00");
    EXPECT_EQ(days->Count(), 7);
    EXPECT_EQ(reached(*days), 7) << "seven days in a row";

    // One win was already made on this date at ten o'clock. These five, at hours 11 to 15 on
    // levels 1_1 to 1_4 and 1_1 again, bring the day to 6, so repeated levels count too.
    for (int i = 0; i < 5; ++i) win("1_" + std::to_string(1 + i % 4), "2026-03-11T1" + std::to_string(i + 1) + ":00:00");
    EXPECT_EQ(busy->Count(), 6);
    EXPECT_EQ(reached(*busy), 6) << "six wins in a day";
}

}  // namespace
}  // namespace progress_test

namespace progress_test {
namespace {

// Achievements placed on the holder in a scene file keep their fields, stages included, and
// are listed before those of the sheet.
TEST_F(AchievementsSheetTest, AchievementsPlacedInTheSceneAreListedWithTheirStages) {
    // Registers the achievement types before Build, which creates the components from the type
    // names in the JSON.
    Root::RegisterAchievementComponents();
    engine::Scene& scene = world->CreateScene("config");
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "Placed", "components": [{"type": "AchievementsConfig", "sheetName": ""}], "children": [
            {"name": "Holder", "components": [
                {"type": "AchievementGetStars", "title": "placed_stars", "description": "placed_desc", "requiredStars": 1,
                 "stages": [{"goal": 2, "iconFileName": "a.png"}, {"iconFileName": "b.png"}]}]}]}]})");
    // Captures what is logged from here on, so that the error check covers building and finishing
    // this scene.
    engine::LogCapture capture;
    engine::SceneLoader::Build(*world, scene, doc, "config.json");
    world->FinishSceneLoad(scene);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    auto* placed = scene.FindRoot("Placed")->GetComponent<Root::AchievementsConfig>();
    // The row ends after the goals. Cells missing at the end are accepted like empty ones.
    Root::AchievementsSheet sheet(SheetText({{"AchievementEarnCoins", "from_sheet", "", "10"}}), "main/Achievements");
    // The sheet is added before Init, yet the placed achievement comes first in the list. The
    // order is a rule of the configuration and does not follow the order of these calls.
    EXPECT_EQ(placed->AddAchievementsFromSheet(sheet), 1);
    placed->Init();
    ASSERT_EQ(placed->Achievements().size(), 2u);
    auto* stars = dynamic_cast<Root::AchievementGetStars*>(placed->Achievements()[0]);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->requiredStars, 1);
    EXPECT_EQ(stars->description, "placed_desc");
    // A stage without a goal has goal 1.
    EXPECT_EQ(stars->stages, (std::vector<Achievement::AchievementStage>{{"a.png", 2}, {"b.png", 1}}));
    EXPECT_EQ(placed->Achievements()[1]->title, "from_sheet");
}

}  // namespace
}  // namespace progress_test
