// The screens at the edges of the story, played in the built game: the road from the story's
// last level through the game outro to the credits with its festival poster, and the story
// posters reached from the collectibles garden.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {


using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const std::string kFestivalPoster = "StoryAchievementstoryPoster_festival";
const std::string kWorkshopPoster = "StoryAchievementstoryPoster_workshop";
const std::string kCafePoster = "StoryAchievementstoryPoster_cafe";

bool Holds(const nlohmann::json& slot, const char* member, const std::string& key) {
    if (!slot.is_object() || !slot.contains(member) || !slot[member].is_array()) return false;
    const nlohmann::json& list = slot[member];
    return std::find(list.begin(), list.end(), key) != list.end();
}

std::string Errors(const std::vector<LogLine>& lines) {
    std::string errors;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Error") errors += line[2] + "\n";
    return errors;
}

// --- The end of the story ---

// The story's last level from the command line: its intro skipped, O pressed in gameplay (a
// debug run completes the level and goes to its outro), the harbour master's badge the outro
// hands over claimed, the summary left; then the game's outro and the credits play by themselves.
const testsupport::SharedRun kGameEnd{"GameEnd", "--level 5_3 --fixed-dt 0.05 --frames 1400 --width 1280 --height 720",
                                      "click-if SkipButton 15\nwait 3\nkey O\nclick-if ClaimButton 20\nclick SummaryContinueButton\nwait 45\n"};
TEST(SharedRun, GameEnd) { ASSERT_FALSE(kGameEnd.Play().lines.empty()) << "the game logged nothing"; }

TEST(GameEndEndToEnd, TheLastLevelsOutroLeadsToTheGameOutroThenTheCreditsThenTheMainMenu) {
    const Played played = kGameEnd.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    const std::vector<std::vector<std::string>> road = {
        {"Level complete.", "5_3"},          {"CutsceneStarted", "5_3"},     {"Scene watched", "5_3", "Outro"},
        {"Button clicked", "SummaryContinueButton"}, {"CutsceneStarted", "Outro"}, {"CutsceneFinished", "Outro"},
        {"Credits Started"},                 {"CutsceneStarted", "Credits"}, {"Credits Finished"},
        {"Menu shown", "MainMenuRoot"}};
    for (const auto& step : road) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << (step.size() > 1 ? step[1] : "");
        at = found + 1;
    }
    EXPECT_EQ(FindLine(lines, {"Menu shown", "MapMenu"}), lines.size()) << "the end of the story leads nowhere else";
    EXPECT_EQ(Errors(lines), "");
}

TEST(GameEndEndToEnd, TheLastLevelsOutroUnlocksTheFestivalPosterOnce) {
    const Played played = kGameEnd.Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t outro = FindLine(lines, {"CutsceneStarted", "5_3"});
    const size_t poster = FindLine(lines, {"Story achievement unlocked", "storyPoster_festival"});
    ASSERT_LT(poster, lines.size()) << played.run.output;
    EXPECT_LT(outro, poster);
    EXPECT_LT(poster, FindLine(lines, {"CutsceneStarted", "Outro"})) << "earned in the level's outro, before the game's";
    EXPECT_EQ(FindLine(lines, {"Story achievement unlocked"}, poster + 1), lines.size());
    EXPECT_TRUE(Holds(played.slot, "unlockedAchievements", kFestivalPoster)) << played.slot.dump();
}

// The game's outro walks the two friends off together: every row kind it holds is played.
TEST(GameEndEndToEnd, TheGameOutroPlaysItsBreakTeleportRideAlongAndExits) {
    const Played played = kGameEnd.Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t start = FindLine(lines, {"CutsceneStarted", "Outro"});
    const size_t end = FindLine(lines, {"CutsceneFinished", "Outro"}, start);
    ASSERT_LT(end, lines.size()) << played.run.output;
    for (const char* kind : {"TimelineEventDummy", "TimelineEventTELEPORT", "TimelineEventATTACH", "TimelineEventACT",
                             "TimelineEventDETACH", "TimelineEventDESPAWN"}) {
        const size_t found = FindLine(lines, {"Timeline event started.", std::string("Root::") + kind}, start);
        EXPECT_LT(found, end) << kind;
    }
    EXPECT_NE(played.run.output.find("ACT_R is obsolete. Use ACT instead."), std::string::npos);
}

// --- The story posters ---

// A new player wins the first level, then opens the collectibles garden from the map, its
// story posters button, and comes back through both back buttons.
const testsupport::SharedRun kStoryPosters{
    "StoryPosters", "--fixed-dt 0.05 --frames 2400 --width 1280 --height 720",
    std::string(testsupport::kFreshSavePreamble) +
        "click PlayButton\nclick-if SkipButton 20\nclick completeButton\nclick-if SummaryContinueButton 20\n"
        "click CollectiblesButton\nwait 1\nclick StoryAchievementsButton\nwait 3\nscreenshot posters.png\n"
        "click BackButton\nwait 2\nclick CollectiblesBackButton\nwait 2\n"};
TEST(SharedRun, StoryPosters) { ASSERT_FALSE(kStoryPosters.Play().lines.empty()) << "the game logged nothing"; }

// The first look at the posters starts its first-look row as the screen loads, once.
TEST(StoryPostersEndToEnd, TheFirstLookAtThePostersIsToldAsTheScreenLoads) {
    const Played played = kStoryPosters.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t clicked = FindLine(lines, {"Button clicked", "StoryAchievementsButton"});
    const size_t told = FindLine(lines, {"Tutorial event finished.", "TutorialId", "first_look_story_achievements"});
    ASSERT_LT(told, lines.size()) << played.run.output;
    EXPECT_LT(clicked, told);
    EXPECT_LT(told, FindLine(lines, {"Button clicked", "BackButton"}, clicked));
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "first_look_story_achievements"}, told + 1), lines.size());
}

TEST(StoryPostersEndToEnd, TheGardensButtonOpensThePostersAndTheBackButtonsLeadBackToTheMap) {
    const Played played = kStoryPosters.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    const std::vector<std::vector<std::string>> road = {
        {"Menu shown", "CollectiblesMenu"}, {"Button clicked", "StoryAchievementsButton"},
        {"Menu shown", "StoryAchievementsMenu"}, {"Button clicked", "BackButton"}, {"Menu shown", "CollectiblesMenu"},
        {"Button clicked", "CollectiblesBackButton"}, {"Menu shown", "MapMenu"}};
    for (const auto& step : road) {
        const size_t found = FindLine(lines, step, at);
        ASSERT_LT(found, lines.size()) << step[0] << " " << step[1];
        at = found + 1;
    }
    EXPECT_EQ(Errors(lines), "");
}

// Only the workshop's poster is earned by then (4_1's outro): it shows unlocked and, shown for
// more than a second, becomes seen; the locked ones do not.
TEST(StoryPostersEndToEnd, TheEarnedPosterShowsUnlockedAndBecomesSeenTheOthersStayLocked) {
    const Played played = kStoryPosters.Read();
    EXPECT_TRUE(Holds(played.slot, "unlockedAchievements", kWorkshopPoster)) << played.slot.dump();
    EXPECT_TRUE(Holds(played.slot, "seenAchievements", kWorkshopPoster)) << played.slot.dump();
    EXPECT_FALSE(Holds(played.slot, "seenAchievements", kCafePoster));
    EXPECT_FALSE(Holds(played.slot, "seenAchievements", kFestivalPoster));

    const testsupport::PngImage shot(kStoryPosters.Folder() / "save" / "posters.png");
    ASSERT_TRUE(shot.Loaded());
    // The unlocked poster's blue band, at 1280 x 720: café, workshop, festival from the left.
    const testsupport::PngImage::Rgb band{50, 93, 150};
    struct Poster {
        const char* name;
        int x0;
        bool unlocked;
    };
    for (const Poster& p : {Poster{"cafe", 210, false}, Poster{"workshop", 535, true}, Poster{"festival", 860, false}}) {
        const int pixels = shot.CountNear(band, 16, p.x0, 205, p.x0 + 210, 490);
        if (p.unlocked) EXPECT_GT(pixels, 2000) << p.name;
        else EXPECT_EQ(pixels, 0) << p.name;
    }
}

}  // namespace
