// The harbour's last day, 5_3, played by the autoplay from a fresh save: the festival eve's goods
// of every item kind are served, the script's time-management rows all play, the festival pitch
// takes the red tent, the blue one and the red one again, and the day is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const testsupport::SharedRun kFestivalEve{"HarbourFestivalEve", "--level 5_3 --autoplay --seed 3 --fixed-dt 0.05 --frames 6400"};
TEST(SharedRun, HarbourFestivalEve) { ASSERT_FALSE(kFestivalEve.Play().lines.empty()) << "the game logged nothing"; }

bool Is(const LogLine& line, const std::string& message) { return line.size() > 2 && line[2] == message; }

size_t EventsStarted(const std::vector<LogLine>& lines, const std::string& type) {
    size_t count = 0;
    for (const LogLine& line : lines) count += Is(line, "Timeline event started.") && line.size() > 4 && line[4] == type;
    return count;
}

// Every item a worker served in the day, by its scene name.
std::set<std::string> ServedItems(const std::vector<LogLine>& lines) {
    std::set<std::string> served;
    for (const LogLine& line : lines) {
        if (!Is(line, "Order service.") || line.size() < 8) continue;
        std::istringstream items(line[7]);
        for (std::string item; items >> item;) served.insert(item);
    }
    return served;
}

TEST(HarbourFestivalEveEndToEnd, TheDayIsWonWithTwoStarsOrMoreAndNoError) {
    const Played played = kFestivalEve.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    EXPECT_LT(FindLine(lines, {"Level complete.", "5_3", "True"}), lines.size()) << testsupport::Tail(lines);
    const nlohmann::json record = testsupport::LevelRecord(played.slot, "5_3");
    ASSERT_TRUE(record.is_object()) << "no stored record of 5_3";
    int earned = 0;
    for (const auto& star : record["stars"]) earned += star.get<int>() >= 0 ? 1 : 0;
    EXPECT_GE(earned, 2) << record.dump();
    for (const LogLine& line : lines) EXPECT_FALSE(line.size() > 2 && line[1] == "Error") << line[2];
}

TEST(HarbourFestivalEveEndToEnd, EveryTimeManagementRowOfTheScriptPlays) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    // Eleven ORDER rows and the ORDERTABLE row, which makes an ORDER event of its own.
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventORDER"), 12u);
    // The two STOCKER rows, each a set-up event.
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventSETUP"), 2u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventCRITTER"), 1u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventINITPC"), 1u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventINVENTORY"), 1u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventSIMPLESERVICE"), 1u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventCLICKABLEACTOR"), 1u);
    EXPECT_EQ(EventsStarted(lines, "TimeManagement::TimelineEventTRYREACHTARGET"), 1u);
}

TEST(HarbourFestivalEveEndToEnd, TheMooringIsServedAndTheHarbourMasterWalksToTheGangway) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    EXPECT_LT(FindLine(lines, {"Simple service complete.", "True"}), lines.size()) << "the sailor at the mooring was not served";
    const size_t walked = FindLine(lines, {"Timeline event started.", "TimeManagement::TimelineEventTRYREACHTARGET"});
    ASSERT_LT(walked, lines.size());
    EXPECT_LT(FindLine(lines, {"Path Walker reached target: ", "tom", "gangway"}, walked), lines.size());
}

TEST(HarbourFestivalEveEndToEnd, AnItemOfEveryKindIsServed) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    const std::set<std::string> served = ServedItems(lines);
    struct Case {
        const char* item;
        const char* kind;
    };
    const Case cases[] = {{"rope", "carried (Default)"}, {"chart", "read (Text)"}, {"lantern", "a compound's end"},
                          {"ice", "AutoServe"},          {"festival_way", "Service"}, {"knot", "Minigame"},
                          {"fish", "Food"},              {"tea", "Drink"}};
    for (const Case& c : cases) EXPECT_TRUE(served.contains(c.item)) << c.item << ", " << c.kind;
}

// One sailor orders ice once: the chest sends it once, however often it is tapped.
TEST(HarbourFestivalEveEndToEnd, TheIceOrderedOnceIsServedOnce) {
    size_t services = 0;
    for (const LogLine& line : kFestivalEve.Read().lines) services += Is(line, "Order service.") && line.size() > 7 && line[7] == "ice ";
    EXPECT_EQ(services, 1u);
}

TEST(HarbourFestivalEveEndToEnd, TheLanternIsAssembledInTwoStepsAtTwoPlaces) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    const size_t started = FindLine(lines, {"Compound ingredient added.", "True"});
    ASSERT_LT(started, lines.size()) << "no compound was started";
    EXPECT_NE(lines[started][4].find("lantern_frame"), std::string::npos) << lines[started][4];
    const size_t finished = FindLine(lines, {"Compound ingredient added.", "False"}, started + 1);
    ASSERT_LT(finished, lines.size()) << "the compound got no second step";
    EXPECT_EQ(lines[finished][4].rfind("lantern ", 0), 0u) << lines[finished][4];
    EXPECT_LT(finished, FindLine(lines, {"Order service.", "lantern "}, finished));
}

TEST(HarbourFestivalEveEndToEnd, TheStockTheGullAndTheMinigamesPlayTheirPart) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    struct Case {
        std::vector<std::string> cells;
        const char* what;
    };
    const Case cases[] = {
        {{"Stocker decrement:"}, "a chart taken from the rack's stock"},
        {{"Critter showed"}, "the gull out over the crates"},
        {{"Critter found", "5_3"}, "the gull tapped"},
        {{"MinigameStarted", "Minigame_DragAndDrop"}, "the net-mending station"},
        {{"MinigameStarted", "Minigame_Trace"}, "the knot, a Minigame order item"},
    };
    for (const Case& c : cases) EXPECT_LT(FindLine(lines, c.cells), lines.size()) << c.what;
}

TEST(HarbourFestivalEveEndToEnd, TheNetIsMendedOverItsStagesAndTheBuntingFlutters) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    const size_t complete = FindLine(lines, {"Progress point complete.", "TornNet"});
    ASSERT_LT(complete, lines.size()) << "the net was never mended";
    EXPECT_LT(FindLine(lines, {"Progress point value change.", "TornNet"}), complete);
    // Three looks: torn, half mended as the work starts, mended when it is done.
    for (const char* stage : {"1", "2"}) EXPECT_LT(FindLine(lines, {"Stageable changed stage:", "TornNet", stage}), lines.size()) << stage;
    const size_t first = FindLine(lines, {"Stageable changed stage:", "Flags", "1"});
    ASSERT_LT(first, lines.size()) << "the bunting never moved";
    EXPECT_LT(FindLine(lines, {"Stageable changed stage:", "Flags", "0"}, first + 1), lines.size()) << "the bunting stopped";
}

// The autoplay ends each tutorial as it starts, and says which it ended and on what trigger.
TEST(HarbourFestivalEveEndToEnd, EachTutorialOfTheDayStartsOnItsTrigger) {
    const std::string output = kFestivalEve.Read().run.output;
    for (const char* started : {"harbour_gull CritterShowed", "harbour_charts StockerChangedCount", "harbour_lantern ItemPicked",
                                "harbour_way OrderShown", "harbour_ice OnOrderServed", "harbour_knot NewItemShown",
                                "harbour_pitch CleanEvent"})
        EXPECT_NE(output.find(started), std::string::npos) << started;
}

// The tent's own tutorial comes when the red tent's guest has gone and the tent asks to be
// cleared, before Mia takes it down.
TEST(HarbourFestivalEveEndToEnd, TheTentsTutorialStartsWhenTheRedTentWantsClearingAfterItsGuest) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    const size_t dirty = FindLine(lines, {"OrderTarget set dirty", "Order Target / is Dirty", "HarbourTent_Red", "True"});
    ASSERT_LT(dirty, lines.size()) << "the red tent never asked to be cleared";
    const size_t told = FindLine(lines, {"Tutorial event finished.", "TutorialId", "harbour_pitch"});
    EXPECT_LE(dirty, told);
    EXPECT_LT(told, FindLine(lines, {"Service Point despawned", "Service Point", "HarbourTent_Red"}, dirty));
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "harbour_pitch"}, told + 1), lines.size()) << "twice";
}

// The script asks whether to show how a lantern is made; the autoplay answers no, so the two
// hints of the answer's rows are skipped and the day goes on. The festival film opens the
// outro, a moment before the autoplay skips it.
TEST(HarbourFestivalEveEndToEnd, TheLanternQuestionIsAskedAndItsHintsSkippedAndTheFilmOpensTheOutro) {
    const std::vector<LogLine> lines = kFestivalEve.Read().lines;
    EXPECT_EQ(EventsStarted(lines, "Root::TimelineEventTUTORIAL"), 1u);
    EXPECT_EQ(EventsStarted(lines, "Root::TimelineEventTUTORIALHINT"), 0u);
    const size_t outro = FindLine(lines, {"CutsceneStarted", "5_3"}, FindLine(lines, {"Level complete.", "5_3", "True"}));
    ASSERT_LT(outro, lines.size());
    const size_t film = FindLine(lines, {"Timeline event started.", "Root::TimelineEventVIDEO"}, outro);
    EXPECT_LT(film, FindLine(lines, {"CutsceneFinished", "5_3"}, outro));
    EXPECT_EQ(FindLine(lines, {"Timeline event started."}, outro), film) << "the film is the outro's first event";
}

// Each sailor's pennant asks for its tent: Mia puts up the red one, clears it after its guest (its
// roll goes back on the cart), and only then can the blue one stand on the one pitch; late in the
// day the red one stands once more. The first tent put up earns "Room to Grow", the third its
// second stage, stored with the three tents counted.
TEST(HarbourFestivalEveEndToEnd, ThePitchTakesTheRedTentThenTheBlueOneAndRoomToGrowIsEarned) {
    const Played played = kFestivalEve.Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t none = lines.size();
    const size_t red = FindLine(lines, {"Order Target spawned by factory", "Factory / Order Target", "FestivalPitch", "HarbourTent_Red"});
    ASSERT_LT(red, none) << "the red tent was never put up";
    EXPECT_LT(FindLine(lines, {"Stocker decrement:", "RedTent (TimeManagement::TM_Stocker)"}), red) << "the red roll left no gap on the cart";
    const size_t unlocked = FindLine(lines, {"Achievement unlocked", "Title", "ui_achievement_room_to_grow"}, red);
    EXPECT_LT(unlocked, FindLine(lines, {"Order Target spawned by factory"}, red + 1)) << "not unlocked by the first tent";
    std::string guest;
    for (size_t i = red; i < none && guest.empty(); ++i)
        if (Is(lines[i], "Path Walker reached target: ") && lines[i].size() > 5 && lines[i][5] == "HarbourTent_Red" && lines[i][4] != "mia")
            guest = lines[i][4];
    ASSERT_FALSE(guest.empty()) << "nobody went into the red tent";
    const size_t servedRed = FindLine(lines, {"Order complete.", guest, "True"}, red);
    ASSERT_LT(servedRed, none) << guest << " was not served in the red tent";
    const size_t cleared = FindLine(lines, {"Service Point despawned", "Service Point", "HarbourTent_Red"}, servedRed);
    ASSERT_LT(cleared, none) << "the red tent was never cleared";
    EXPECT_LT(FindLine(lines, {"Stocker restocked.", "Stocker / Count", "RedTent", "1"}, servedRed), none) << "the red roll did not come back";
    const size_t blue = FindLine(lines, {"Order Target spawned by factory", "Factory / Order Target", "FestivalPitch", "HarbourTent_Blue"});
    ASSERT_LT(blue, none) << "the blue tent was never put up";
    EXPECT_GT(blue, cleared) << "two tents stood on the one pitch";
    const size_t clearedBlue = FindLine(lines, {"Service Point despawned", "Service Point", "HarbourTent_Blue"}, blue);
    EXPECT_LT(clearedBlue, none);
    const size_t again = FindLine(lines, {"Order Target spawned by factory", "Factory / Order Target", "FestivalPitch", "HarbourTent_Red"}, red + 1);
    ASSERT_LT(again, none) << "the red tent was not put up a second time";
    EXPECT_GT(again, clearedBlue);
    EXPECT_LT(FindLine(lines, {"Achievement unlocked", "Title", "ui_achievement_room_to_grow"}, again), none) << "the second stage";

    const std::string id = "com.storygame.casual_TimeManagement.AchievementSpawnOrderTargets_ui_achievement_room_to_grow_1_3";
    const auto& stored = played.slot["unlockedAchievements"];
    ASSERT_TRUE(stored.is_array()) << played.slot.dump();
    EXPECT_NE(std::find(stored.begin(), stored.end(), id), stored.end()) << stored.dump();
    EXPECT_EQ(played.slot["achievements"].value(id, 0), 3) << played.slot["achievements"].dump();
}

}  // namespace
