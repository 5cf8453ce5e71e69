/*
 * Feeds small navbar and story level tables to their sheet classes and checks the chapter,
 * episode, pack and level tree built from them. NavbarSheet drops debug levels and numbers its
 * pages, and ROOT_LevelsHierarchy then turns those pages into the tree, asking a callback for each
 * level's location. Most cases turn on order: which row opens a pack, which one joins an earlier
 * pack, and which of two equal level ids is found.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_StoryLevelsSheet.h"

using namespace Root;
using content_test::Reports;

namespace {

// The header row is written without a comma after it, so rows must begin with one. The text goes
// in unescaped and has to be valid JSON already.
std::string Navbar(const std::string& rows) {
    return R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"])" + rows + "]}";
}

std::vector<std::string> Ids(const std::vector<ROOT_Level*>& levels) {
    std::vector<std::string> out;
    for (auto* l : levels) out.push_back(l->ID());
    return out;
}

// Takes the part before the first underscore, so 2_1 gives loc2. An id without an underscore is
// used whole, because substr accepts npos as a length.
std::string LocationOf(const std::string& id) { return "loc" + id.substr(0, id.find('_')); }

TEST(NavbarSheet, DebugOnlyPagesGiveTheirNumberToTheNextRow) {
    Reports reports;
    NavbarSheet sheet(Navbar(R"(, ["c", "e", "1_1 1_2", "a"], ["c", "e", "1_3d 1_4D", "b"], ["c", "e", "1_5 1_6d 1_7", "c"])"),
                      "Main/Navbars");
    // Keys are row numbers with the header as row 1. The second page holds just 1_3d and 1_4D, so
    // it vanishes together with its title, and the third page gets key 3 instead of 4. Upper and
    // lower case d both mark a debug level.
    EXPECT_EQ(sheet.rows.keys(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(sheet.rows.at("3").levels, (std::vector<std::string_view>{"1_5", "1_7"}));
    EXPECT_EQ(sheet.Titles, (std::vector<std::string_view>{"a", "c"}));
    EXPECT_TRUE(reports.Errors().empty());
}

TEST(StoryLevelsSheet, ColumnsAndDebugLevels) {
    Reports reports;
    // The level 1_2D is skipped before its number is read, since the x there causes no report. In
    // 1_3 the text under #S1M is an error that costs that row alone; 1_4 after it is still read.
    ROOT_StoryLevelsSheet sheet(
        R"({"values": [["#level", "#number", "#S1", "#S2", "#S3", "#S1M", "#PCM"], ["1_1", "1", "1", "2", "3", "10", "4"],
           ["1_2D", "x", "1", "2", "3", "4"], ["1_3", "2", "1", "2", "3", "word"], ["1_4", "3", "1", "2", "3", "5", "2"]]})",
        "Main/StoryLevels");
    EXPECT_EQ(sheet.rows.keys(), (std::vector<std::string_view>{"1_1", "1_4"}));
    const StoryLevelSheetData& first = sheet.rows.at("1_1");
    EXPECT_EQ(first.star1Medium, 10);  // the later #S1M wins over #S1
    EXPECT_EQ(first.star1Easy, -1);
    EXPECT_EQ(first.star3Hard, -1);
    EXPECT_FALSE(sheet.IsThereEasyDifficulty());
    EXPECT_TRUE(sheet.IsThereMediumDifficulty());
    EXPECT_EQ(sheet.GetPremiumCurrencyForDifficulty("1_1", Difficulty::Medium), 4);
    // No column sets the easy amount, so a known level falls back to 1, while an unknown level
    // gives 0.
    EXPECT_EQ(sheet.GetPremiumCurrencyForDifficulty("1_1", Difficulty::Easy), 1);
    EXPECT_EQ(sheet.GetPremiumCurrencyForDifficulty("9_9", Difficulty::Easy), 0);
    // The debug row is not counted: the bad row is the third the table read.
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].rfind("Couldn't read LevelSheet row (3): ", 0), 0u);
}

TEST(LevelsHierarchy, ConsecutiveRowsOfAnEpisodeMakeItsPacks) {
    NavbarSheet sheet(Navbar(R"(, ["C", "E", "1_1 1_2", "a"], ["C", "E", "1_3", "b"])"), "N");
    ROOT_LevelsHierarchy h(sheet, LocationOf);
    ASSERT_EQ(h.Chapters().size(), 1u);
    ASSERT_EQ(h.Episodes().size(), 1u);
    const ROOT_Episode& e = *h.Episodes()[0];
    ASSERT_EQ(e.Packs().size(), 2u);
    // A pack takes the key of its navbar row as its ID, so the first data row makes pack 2.
    EXPECT_EQ(e.Packs()[0]->ID(), "2");
    EXPECT_EQ(e.Packs()[1]->ID(), "3");
    EXPECT_EQ(Ids(e.Packs()[1]->Levels()), std::vector<std::string>{"1_3"});
    EXPECT_EQ(Ids(h.Levels()), (std::vector<std::string>{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(h.FirstLevelName(), "1_1");
    EXPECT_EQ(h.LastLevel()->ID(), "1_3");
    EXPECT_EQ(h.FirstEpisodeName(), "E");
}

// Episode 1 returns after episode 2 has interrupted it. Its second row opens no new pack: 1_2 goes
// into pack 2, and the total stays at two packs for three rows. Levels() still follows the rows,
// giving 1_1, 2_1, 1_2, and so differs from walking the tree episode by episode.
TEST(LevelsHierarchy, ALaterRowOfAnEarlierEpisodeJoinsItsFirstPack) {
    NavbarSheet sheet(Navbar(R"(, ["C", "1", "1_1", "a"], ["C", "2", "2_1", "b"], ["C", "1", "1_2", "c"])"), "N");
    ROOT_LevelsHierarchy h(sheet, LocationOf);
    ASSERT_EQ(h.Episodes().size(), 2u);
    const ROOT_Episode& first = *h.Episodes()[0];
    ASSERT_EQ(first.Packs().size(), 1u);
    EXPECT_EQ(first.Packs()[0]->ID(), "2");
    EXPECT_EQ(Ids(first.Packs()[0]->Levels()), (std::vector<std::string>{"1_1", "1_2"}));
    EXPECT_EQ(Ids(h.Levels()), (std::vector<std::string>{"1_1", "2_1", "1_2"}));
    EXPECT_EQ(h.Packs().size(), 2u);
}

// An episode is identified by its chapter and its name together. The rows are neighbours and both
// say E, but the change from C1 to C2 is enough to start a second episode.
TEST(LevelsHierarchy, AnEpisodeUnderTwoChaptersIsTwoEpisodes) {
    NavbarSheet sheet(Navbar(R"(, ["C1", "E", "1_1", "a"], ["C2", "E", "2_1 3_1", "b"])"), "N");
    ROOT_LevelsHierarchy h(sheet, LocationOf);
    ASSERT_EQ(h.Chapters().size(), 2u);
    ASSERT_EQ(h.Episodes().size(), 2u);
    EXPECT_EQ(h.Episodes()[1]->Chapter(), h.Chapters()[1]);
    EXPECT_EQ(h.GetLevelFromId("3_1")->Chapter()->ID(), "C2");
    EXPECT_EQ(std::vector<std::string>(h.Episodes()[1]->UsedLocations().begin(), h.Episodes()[1]->UsedLocations().end()),
              (std::vector<std::string>{"loc2", "loc3"}));
}

TEST(LevelsHierarchy, ChaptersAndEpisodesKeepTheOrderTheyFirstAppearIn) {
    // Twelve chapters whose rows come back in turn; the last row lists a level again.
    std::string rows;
    // Row i names chapter i % 12 and episode i % 3, with level i + 1. As 12 is a multiple of 3,
    // rows c and c + 12 agree on both: C0 gets 1_1 and 13_1 in E0. Ten or more chapters matter
    // here, since sorting by text would put C10 before C2.
    for (int i = 0; i < 24; ++i)
        rows += R"(, ["C)" + std::to_string(i % 12) + R"(", "E)" + std::to_string(i % 3) + R"(", ")" +
                std::to_string(i + 1) + R"(_1", "t"])";
    // C11 has used E2 so far, so this row gives it a second episode. That makes 13 episodes, and
    // the repeated 1_1 counts again to make 25 levels.
    rows += R"(, ["C11", "E0", "1_1", "t"])";
    NavbarSheet sheet(Navbar(rows), "N");
    ROOT_LevelsHierarchy h(sheet, LocationOf);

    ASSERT_EQ(h.Chapters().size(), 12u);
    for (size_t c = 0; c < 12; ++c) {
        EXPECT_EQ(h.Chapters()[c]->ID(), "C" + std::to_string(c));
        // Rows c and c + 12 name the same episode of the chapter.
        ASSERT_EQ(h.Chapters()[c]->Episodes().size(), c == 11 ? 2u : 1u) << c;
        EXPECT_EQ(Ids(h.Chapters()[c]->Episodes()[0]->Levels()),
                  (std::vector<std::string>{std::to_string(c + 1) + "_1", std::to_string(c + 13) + "_1"}));
    }
    EXPECT_EQ(h.Episodes().size(), 13u);
    EXPECT_EQ(h.Levels().size(), 25u);
    // A level listed twice is found where it is first listed.
    EXPECT_EQ(h.GetLevelFromId("1_1")->Chapter()->ID(), "C0");
    EXPECT_EQ(h.GetLevelFromId("1_1"), h.Levels().front());
}

TEST(LevelsHierarchy, Queries) {
    NavbarSheet sheet(Navbar(R"(, ["C", "E", "1_1 2_1 1_2 2_2", "a"])"), "N");
    ROOT_LevelsHierarchy h(sheet, LocationOf);
    EXPECT_TRUE(h.DoesLevelExist("2_1"));
    EXPECT_FALSE(h.DoesLevelExist("9_9"));
    EXPECT_EQ(h.GetLevelFromId("9_9"), nullptr);
    EXPECT_EQ(h.GetLevelLocation("2_2"), "loc2");
    EXPECT_EQ(h.GetLevelLocation("9_9"), std::nullopt);

    auto unlocked = [](std::initializer_list<const char*> ids) {
        std::vector<std::string> set(ids.begin(), ids.end());
        // The ids are copied into a vector captured by value, because the array behind an
        // initializer_list is gone by the time the predicate is called.
        return [set](const std::string& id) { return std::find(set.begin(), set.end(), id) != set.end(); };
    };
    struct Case {
        std::vector<std::string> locations;
        std::function<bool(const std::string&)> isUnlocked;
        // Null means that no level qualifies. Otherwise it is the last level in hierarchy order
        // that is both unlocked and on a listed location: for loc1 that is 1_2, even though 2_1 is
        // unlocked too.
        const char* expected;
    } cases[] = {
        {{"loc1"}, unlocked({"1_1", "1_2", "2_1"}), "1_2"},
        {{"loc1", "loc2"}, unlocked({"1_1", "2_1", "1_2", "2_2"}), "2_2"},
        {{"loc2"}, unlocked({"1_1", "1_2"}), nullptr},
        {{"loc9"}, unlocked({"1_1", "2_1", "1_2", "2_2"}), nullptr},
    };
    for (auto& c : cases) {
        ROOT_Level* found = h.GetLastUnlockedLevelOnLocations(c.locations, c.isUnlocked);
        // The null case needs its own branch, as a std::string can't be compared with a null
        // character pointer.
        if (c.expected) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->ID(), c.expected);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
    // Without a player profile nothing counts as unlocked.
    EXPECT_EQ(h.GetLastUnlockedLevelOnLocations({"loc1"}), nullptr);
}

// The navbar sheet accepts the empty page without an error; it is the hierarchy's constructor that
// reports it and throws. A page holding nothing but debug levels is different, as the sheet drops
// it beforehand.
TEST(LevelsHierarchy, APageWithoutLevelsEndsTheBuild) {
    Reports reports;
    NavbarSheet sheet(Navbar(R"(, ["C", "E", "1_1", "a"], ["C", "E", "", "b"])"), "N");
    EXPECT_THROW(ROOT_LevelsHierarchy(sheet, LocationOf), std::runtime_error);
    EXPECT_EQ(reports.Errors(), std::vector<std::string>{"Navbar page at row: 3 has no levels! This is not allowed!"});
}

}  // namespace
