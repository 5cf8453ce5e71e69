/*
 * Checks what a profile answers about episodes, chapters and locations. Membership and order come
 * from the story list, while unlocking, crowns and completion come from the level records of the
 * slot. The fixture publishes one list through the progress services, starts the profile, and lets
 * the tests write records directly with Set instead of playing levels. The current level, episode
 * and chapter are moved by the tests themselves, because several answers depend on where the
 * player stands. Unknown ids and the episode without levels run through the same tables as the
 * ordinary ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/ROOT_Slot.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_PlayerProfile;
using Strings = std::vector<std::string>;

// Two chapters, three episodes with levels over three locations, and one episode without
// levels; episode_1 crosses from the kitchen into the garden.
class EpisodeQueriesTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        auto list = std::make_shared<Root::ROOT_StoryLevelList>();
        for (const char* scene : {"1_kitchen", "2_garden", "3_dock"}) list->AddLocation({scene, "TM", "gameplay"});
        // The order of these calls is the story order that GetOffsetEpisode follows, so one step
        // after episode_3 is episode_empty.
        list->AddEpisode("episode_1", "chapter_1");
        list->AddEpisode("episode_2", "chapter_2");
        list->AddEpisode("episode_3", "chapter_2");
        list->AddEpisode("episode_empty", "chapter_2");
        struct L {
            const char *id, *episode, *location;
        } levels[] = {{"1_1", "episode_1", "1_kitchen"}, {"1_2", "episode_1", "1_kitchen"}, {"1_3", "episode_1", "2_garden"},
                      {"2_1", "episode_2", "2_garden"},  {"2_2", "episode_2", "2_garden"},  {"3_1", "episode_3", "3_dock"},
                      {"3_2", "episode_3", "3_dock"},    {"3_3", "episode_3", "3_dock"},    {"3_4", "episode_3", "3_dock"}};
        int number = 0;
        // Numbers run on across episodes in row order: 1_3 gets "3" and 2_1 gets "4".
        for (const L& l : levels) list->AddLevel({l.id, std::to_string(++number), l.episode, l.location});
        // Published before the profile starts, so that it starts on this list; Set later needs a
        // record for each level it names.
        Root::ROOT_ProgressServices::Get().storyLevels = list;
        profile = StartProfile();
    }
    // Writes the record directly, past the unlock and result logic. A crown of -1 means none, and
    // 0 already counts as one. Each call overwrites all three fields, so leaving crown out takes
    // an earlier crown away. A missing record fails the test but ends only this helper.
    void Set(const std::string& id, bool unlocked, bool completed, int crown = -1) {
        Root::ROOT_LevelData* record = profile->GetLevelData(id);
        ASSERT_NE(record, nullptr) << id;
        record->unlocked = unlocked;
        record->completed = completed;
        record->diamond = crown;
    }
    // Episode 1 finished with two crowns of three; the player stands on 2_1.
    void PlayIntoEpisodeTwo() {
        // Crowns 0 and 2 both count as earned and 1_3 keeps -1, which gives two of three although
        // all three levels are completed.
        Set("1_1", true, true, 0);
        Set("1_2", true, true, 2);
        Set("1_3", true, true);
        Set("2_1", true, false);
        profile->SetCurrentLevelWithoutLogic("2_1");
    }
    std::shared_ptr<ROOT_PlayerProfile> profile;
};

// An unknown episode answers just like one without levels: empty lists and empty strings.
// Locations are listed once each in level order, so episode_1 gives the kitchen and then the
// garden, although two of its levels are in the kitchen.
TEST_F(EpisodeQueriesTest, EpisodesKnowTheirLevelsAndLocations) {
    struct Case {
        std::string episode;
        Strings levels;
        std::string last;
        Strings locations;
        std::string firstLocation;
    } cases[] = {
        {"episode_1", {"1_1", "1_2", "1_3"}, "1_3", {"1_kitchen", "2_garden"}, "1_kitchen"},
        {"episode_2", {"2_1", "2_2"}, "2_2", {"2_garden"}, "2_garden"},
        {"episode_3", {"3_1", "3_2", "3_3", "3_4"}, "3_4", {"3_dock"}, "3_dock"},
        {"episode_empty", {}, "", {}, ""},
        {"episode_9", {}, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        EXPECT_EQ(profile->GetEpisodeLevels(c.episode), c.levels);
        EXPECT_EQ(profile->GetLastEpisodeLevel(c.episode), c.last);
        EXPECT_EQ(profile->GetEpisodeLocations(c.episode), c.locations);
        EXPECT_EQ(profile->GetLocationNameByEpisodeID(c.episode), c.firstLocation);
        for (const std::string& level : c.levels) {
            EXPECT_TRUE(profile->DoesEpisodeContainsLevel(c.episode, level)) << level;
            EXPECT_EQ(profile->GetEpisodeIdFromLevelName(level), c.episode) << level;
        }
        // 2_1 belongs to episode_2 alone, so this probe expects true in that case and false in the
        // others.
        EXPECT_EQ(profile->DoesEpisodeContainsLevel(c.episode, "2_1"), c.episode == "episode_2");
        for (const std::string& location : c.locations) EXPECT_TRUE(profile->DoesEpisodeContainsLocation(c.episode, location));
        EXPECT_FALSE(profile->DoesEpisodeContainsLocation(c.episode, "nowhere"));
    }
    EXPECT_EQ(profile->GetEpisodeIdFromLevelName("9_9"), "");
}

// The result follows the story, not the order of the question: asking for the dock and then the
// kitchen still gives episode_1 before episode_3. The garden lists episode_1 because of its one
// level there, 1_3.
TEST_F(EpisodeQueriesTest, LocationsListTheirEpisodesInStoryOrder) {
    struct Case {
        Strings locations;
        Strings episodes;
    } cases[] = {
        {{"2_garden"}, {"episode_1", "episode_2"}},
        {{"3_dock"}, {"episode_3"}},
        {{"3_dock", "1_kitchen"}, {"episode_1", "episode_3"}},
        {{"nowhere"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profile->GetEpisodesOnLocations(c.locations), c.episodes);
        // The form for a single location must agree with the list form.
        if (c.locations.size() == 1) {
            EXPECT_EQ(profile->GetEpisodesOnLocation(c.locations[0]), c.episodes);
        }
        // Asks the same question from the episode's side: it touches one of the locations exactly
        // when it is in the expected list. With no locations given, the answer is false for all
        // three.
        for (const std::string episode : {"episode_1", "episode_2", "episode_3"}) {
            const bool listed = std::find(c.episodes.begin(), c.episodes.end(), episode) != c.episodes.end();
            EXPECT_EQ(profile->DoesEpisodeContainsAnyLocation(episode, c.locations), listed) << episode;
        }
    }
}

// One open level is enough for episode_2 to count as unlocked, but not as fully unlocked, since
// 2_2 is still shut. Completion goes by crowns and not by completed levels: episode_1 has all its
// levels completed and is still unfinished at two crowns of three.
TEST_F(EpisodeQueriesTest, UnlockingAndCrownsFollowTheSelectedSlot) {
    PlayIntoEpisodeTwo();
    struct Case {
        std::string episode;
        bool unlocked, fullyUnlocked;
        std::string lastUnlockedLevel;
        // Each level can give one crown, so the maximum equals the episode's number of levels.
        int maxCrowns, crowns;
        bool completed;
    } cases[] = {
        {"episode_1", true, true, "1_3", 3, 2, false},
        {"episode_2", true, false, "2_1", 2, 0, false},
        // Nothing open: its first level stands for it.
        {"episode_3", false, false, "3_1", 4, 0, false},
        {"episode_empty", false, false, "", 0, 0, false},
        {"episode_9", false, false, "", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        EXPECT_EQ(profile->IsEpisodeUnlocked(c.episode), c.unlocked);
        EXPECT_EQ(profile->IsEpisodeFullyUnlocked(c.episode), c.fullyUnlocked);
        EXPECT_EQ(profile->GetLastLevelUnlockedOnEpisode(c.episode), c.lastUnlockedLevel);
        const ROOT_PlayerProfile::Crowns crowns = profile->GetCrownsCountForEpisode(c.episode);
        EXPECT_EQ(crowns.maximum, c.maxCrowns);
        EXPECT_EQ(crowns.earned, c.crowns);
        EXPECT_EQ(profile->IsEpisodeCompleted(c.episode), c.completed);
    }
    // The episode without levels and the unknown one lead to the same warning.
    EXPECT_TRUE(log.Contains("There is no levels in episode episode_empty", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("There is no levels in episode episode_9", engine::LogLevel::Warning));

    Set("1_3", true, true, 1);  // the last crown
    EXPECT_TRUE(profile->IsEpisodeCompleted("episode_1"));
    // Crowns without the first level open do not finish an episode.
    Set("3_1", false, false, 0);
    Set("3_2", true, true, 0);
    Set("3_3", true, true, 0);
    Set("3_4", true, true, 0);
    // All four crowns are there, so only the locked 3_1 can hold the completion back.
    EXPECT_EQ(profile->GetCrownsCountForEpisode("episode_3").earned, 4);
    EXPECT_FALSE(profile->IsEpisodeCompleted("episode_3"));
}

TEST_F(EpisodeQueriesTest, TheFirstEpisodeIsOpenBeforeAnyLevelIs) {
    // Shuts the whole episode, so the answers below cannot come from an open level. The first
    // episode counts as unlocked regardless, and the location query follows that, while
    // LastUnlockedLevel goes by the records alone and finds nothing.
    for (const std::string& id : profile->GetEpisodeLevels("episode_1")) Set(id, false, false);
    EXPECT_TRUE(profile->IsEpisodeUnlocked("episode_1"));
    EXPECT_FALSE(profile->IsEpisodeUnlocked("episode_2"));
    EXPECT_EQ(profile->LastUnlockedLevel(), std::nullopt);
    EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocation("1_kitchen"), "episode_1");
}

TEST_F(EpisodeQueriesTest, LocationsAnswerFromTheSlotsLevels) {
    PlayIntoEpisodeTwo();
    // Levels of different episodes are joined in list order, with 1_3 ahead of the two from
    // episode_2.
    EXPECT_EQ(profile->GetLevelsOnLocation("2_garden"), (Strings{"1_3", "2_1", "2_2"}));
    EXPECT_EQ(profile->GetLevelsOnLocation("nowhere"), Strings{});
    EXPECT_EQ(profile->GetLastLevelUnlockedOnLocation("2_garden"), "2_1");
    // Unlike the question by episode, which falls back to 3_1 when nothing is open, the question
    // by location has no fallback and gives no value.
    EXPECT_EQ(profile->GetLastLevelUnlockedOnLocation("3_dock"), std::nullopt);
    EXPECT_EQ(profile->LastUnlockedLevel(), "2_1");

    struct Case {
        Strings locations;
        std::string lastUnlocked, earliestUnfinished;
    } cases[] = {
        // The player's own episode wins where it is on the location.
        {{"2_garden"}, "episode_2", "episode_2"},
        // Elsewhere the first open one still missing crowns.
        {{"1_kitchen"}, "episode_1", "episode_1"},
        {{"3_dock"}, "", ""},
        {{"1_kitchen", "3_dock"}, "episode_1", "episode_1"},
    };
    for (const Case& c : cases) {
        // front() needs at least one location, so a case with an empty list cannot be added to
        // this table.
        SCOPED_TRACE(c.locations.front());
        EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocations(c.locations), c.lastUnlocked);
        EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocations(c.locations), c.earliestUnfinished);
        if (c.locations.size() == 1) {
            EXPECT_EQ(profile->GetLastUnlockedEpisodeOnLocation(c.locations[0]), c.lastUnlocked);
            EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocation(c.locations[0]), c.earliestUnfinished);
        }
    }
    // With every crown of the kitchen's episode the last open one is all that is left.
    Set("1_3", true, true, 0);
    EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocation("1_kitchen"), "episode_1");
    // With the player moved to the dock, the garden is judged by crowns. episode_1 now has all
    // three and is passed over, so the answer is episode_2, which is open with none of its two.
    profile->SetCurrentLevelWithoutLogic("3_1");
    Set("3_1", true, false);
    EXPECT_EQ(profile->GetEarliestUnfinishedEpisodeOnLocation("2_garden"), "episode_2");
}

TEST_F(EpisodeQueriesTest, CurrentEpisodeAndChapter) {
    Strings announced;
    hub->EpisodeChanged.Add([&announced](const std::string& id) { announced.push_back(id); });
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
    // An empty id is ignored: the first episode stays current and no event is raised.
    profile->CurrentEpisode("");
    EXPECT_EQ(profile->CurrentEpisode(), "episode_1");
    EXPECT_TRUE(announced.empty());
    profile->CurrentEpisode("episode_2");
    EXPECT_EQ(profile->CurrentEpisode(), "episode_2");
    EXPECT_EQ(announced, Strings{"episode_2"});

    EXPECT_EQ(profile->CurrentChapter(), "chapter_1");
    // An unknown chapter is ignored as well, and the previous one stays.
    profile->CurrentChapter("chapter_9");
    EXPECT_EQ(profile->CurrentChapter(), "chapter_1");
    profile->CurrentChapter("chapter_2");
    EXPECT_EQ(profile->CurrentChapter(), "chapter_2");

    EXPECT_TRUE(profile->ChapterContainsEpisode("chapter_2", "episode_3"));
    EXPECT_FALSE(profile->ChapterContainsEpisode("chapter_1", "episode_3"));
    EXPECT_FALSE(profile->ChapterContainsEpisode("chapter_9", "episode_1"));

    PlayIntoEpisodeTwo();
    // These two follow the open levels, not the chapter and episode set by hand above; 2_1 is the
    // last open level, which leads to episode_2 and chapter_2.
    EXPECT_EQ(profile->GetLastUnlockedChapter(), "chapter_2");
    EXPECT_EQ(profile->LastUnlockedEpisodeName(), "episode_2");
    // episode_2 of chapter_2 is not all completed; episode_1 is, but not in chapter_2.
    EXPECT_FALSE(profile->NextEpisodeAvaliable());
    // The answer depends on the current chapter and episode together. All levels of episode_1 are
    // completed, and that is enough even though one crown is missing.
    profile->CurrentChapter("chapter_1");
    profile->CurrentEpisode("episode_1");
    EXPECT_TRUE(profile->NextEpisodeAvaliable());
    // episode_1 stays current but does not belong to chapter_2, so the answer turns false again.
    profile->CurrentChapter("chapter_2");
    EXPECT_FALSE(profile->NextEpisodeAvaliable());
}

// Offsets count along the story list and cross chapters: episode_1 plus 1 is episode_2. Stepping
// off either end gives an empty string, and an unknown episode does so even with offset 0.
TEST_F(EpisodeQueriesTest, OffsetsAndNumbers) {
    struct Case {
        std::string episode;
        int offset;
        std::string expected;
    } cases[] = {
        {"episode_1", 1, "episode_2"}, {"episode_2", -1, "episode_1"}, {"episode_3", 1, "episode_empty"},
        {"episode_1", -1, ""},         {"episode_empty", 1, ""},       {"episode_9", 0, ""},
        {"episode_2", 0, "episode_2"},
    };
    for (const Case& c : cases) EXPECT_EQ(profile->GetOffsetEpisode(c.episode, c.offset), c.expected) << c.episode << c.offset;
    EXPECT_EQ(ROOT_PlayerProfile::GetEpisodeNumberFromName("episode_3"), 3);
    // The whole run of digits is read and the suffix after it ignored, so the result is 12 and not
    // 1.
    EXPECT_EQ(ROOT_PlayerProfile::GetChapterNumberFromName("chapter_12_b"), 12);
}

}  // namespace
