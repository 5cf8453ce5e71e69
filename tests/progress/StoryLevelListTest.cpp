/*
 * Pins down the lookups of the story level list: numbers counted within a block of levels,
 * locations by name, and episodes with their levels and chapters. Rows are added in sheet order
 * and the results read back, with repeated, blank and unknown ids mixed in. Level numbers are
 * checked against written values and against a slow reference count that walks the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/ROOT_StoryLevelList.h"

namespace {

using Root::ROOT_StoryLevelList;

// What a level's number has always meant: step back one row at a time until the first row
// or a row with a blank id.
int CountByWalkingBack(const ROOT_StoryLevelList& list, const std::string& id) {
    auto blank = [](const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; };
    int count = 0;
    for (std::string at = id; !blank(at);) {
        // The id is counted before it is looked up, so an unknown id such as 9_9 yields 1, while a
        // blank id never enters the loop and yields 0.
        ++count;
        const int i = list.IndexOf(at);
        // Index 0 and a failed lookup both end the walk with an empty id.
        at = i > 0 ? list.Levels()[static_cast<size_t>(i - 1)].id : "";
    }
    return count;
}

TEST(StoryLevelList, LevelNumbersCountBackToTheFirstRowOrABlankOne) {
    ROOT_StoryLevelList list;
    std::vector<std::string> ids;
    // The sixth row is blank and restarts the numbering: 1_7 becomes 1 and 1_14 becomes 14 - 6 =
    // 8.
    for (int i = 1; i <= 14; ++i) ids.push_back(i == 6 ? " " : "1_" + std::to_string(i));
    ids.push_back("1_3");  // a repeated id keeps its first row
    for (auto& id : ids) list.AddLevel({id, id, "episode_1", "1_kitchen"});
    // Fifteen rows were added, but the repeated 1_3 takes no row of its own.
    ASSERT_EQ(list.Levels().size(), 14u);

    const std::vector<std::pair<std::string, int>> expected = {
        {"1_1", 1}, {"1_5", 5}, {" ", 0}, {"1_7", 1}, {"1_14", 8}, {"1_3", 3}, {"9_9", 1}, {"", 0}};
    for (auto& [id, number] : expected) {
        EXPECT_EQ(list.CountBackFrom(id), number) << "'" << id << "'";
        EXPECT_EQ(list.CountBackFrom(id), CountByWalkingBack(list, id)) << "'" << id << "'";
    }
}

TEST(StoryLevelList, ARepeatedLocationKeepsItsFirstRow) {
    ROOT_StoryLevelList list;
    for (int i = 0; i < 12; ++i) list.AddLocation({std::to_string(i) + "_place", "TM", "doc" + std::to_string(i)});
    // The repeat differs in type and document, so a later row overwriting the first would show up
    // as MRG.
    list.AddLocation({"3_place", "MRG", "other"});
    ASSERT_NE(list.FindLocation("3_place"), nullptr);
    EXPECT_EQ(list.FindLocation("3_place")->type, "TM");
    EXPECT_EQ(list.FindLocation("11_place")->gameplayDocument, "doc11");
    EXPECT_EQ(list.FindLocation("12_place"), nullptr);
    EXPECT_EQ(list.FindLocation(""), nullptr);
}

TEST(StoryLevelList, EpisodesKeepTheOrderTheyAreFirstNamedInWithTheirChapters) {
    ROOT_StoryLevelList list;
    // Adding e_2 before e_1 separates the order of first naming from alphabetical order.
    list.AddEpisode("e_2", "c_1");
    list.AddEpisode("e_1", "");
    list.AddLevel({"1_1", "1", "e_1", "1_kitchen"});
    list.AddLevel({" ", "", "e_1", ""});  // a blank separator row
    list.AddLevel({"1_2", "2", "e_1", "1_kitchen"});
    list.AddLevel({"3_1", "3", "e_3", "3_dock"});  // an episode no one added
    list.AddLevel({"2_1", "4", "e_2", "2_garden"});
    list.AddLevel({"1_1", "5", "e_2", "1_kitchen"});  // a repeated id stays in its first episode
    list.AddEpisode("e_1", "c_2");                    // gains the chapter it lacked
    list.AddEpisode("e_2", "c_9");                    // keeps the one it had
    // An empty episode id must create nothing; otherwise a fourth episode would appear below.
    list.AddEpisode("", "c_1");

    std::vector<std::string> ids, chapters;
    for (auto& e : list.Episodes()) {
        ids.push_back(e.id);
        chapters.push_back(e.chapter);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"e_2", "e_1", "e_3"}));
    EXPECT_EQ(chapters, (std::vector<std::string>{"c_1", "c_2", ""}));
    EXPECT_EQ(list.FindEpisode("e_1")->levels, (std::vector<std::string>{"1_1", "1_2"}));
    EXPECT_EQ(list.FindEpisode("e_2")->levels, (std::vector<std::string>{"2_1"}));
    EXPECT_EQ(list.FindEpisode("e_9"), nullptr);
    // The empty chapter of e_1 and e_3 and the refused c_9 create no chapter, which leaves c_1 and
    // c_2.
    ASSERT_EQ(list.Chapters().size(), 2u);
    EXPECT_EQ(list.FindChapter("c_1")->episodes, (std::vector<std::string>{"e_2"}));
    EXPECT_EQ(list.FindChapter("c_2")->episodes, (std::vector<std::string>{"e_1"}));
    EXPECT_EQ(list.FindChapter("c_9"), nullptr);
}

}  // namespace
