// The café's levels with their minigames, played by the autoplay from the command line: each
// minigame of a level starts and ends, the level is still won, and what it did is read back
// from its CSV log and its save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::LogLine;
using testsupport::Played;

constexpr const char* kArgs = " --autoplay --seed 7 --fixed-dt 0.05 --frames 12000";

// A look at the room well into the day, between two minigames; the script only looks.
constexpr const char* kLookAtTheDay = "wait 25\nscreenshot day.png\n";

const testsupport::SharedRun kCafe1_1{"CafeMinigames1_1", std::string("--level 1_1") + kArgs, kLookAtTheDay};
const testsupport::SharedRun kCafe1_2{"CafeMinigames1_2", std::string("--level 1_2") + kArgs, kLookAtTheDay};
const testsupport::SharedRun kCafe1_3{"CafeMinigames1_3", std::string("--level 1_3") + kArgs, kLookAtTheDay};

TEST(SharedRun, CafeMinigames1_1) { ASSERT_FALSE(kCafe1_1.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeMinigames1_2) { ASSERT_FALSE(kCafe1_2.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeMinigames1_3) { ASSERT_FALSE(kCafe1_3.Play().lines.empty()) << "the game logged nothing"; }

struct Level {
    const char* id;
    const testsupport::SharedRun* run;
    std::vector<std::string> minigames;     // the minigame objects its scripts, orders and stations start
    std::vector<std::string> launcherKinds;  // kinds whose runs a launcher pays: 3 stars each at most
    // A launcher that draws one of these objects at random (their kinds alongside): the drawn
    // one starts once more than its script row starts it, and its run is paid.
    std::vector<std::string> drawn;
    std::vector<std::string> drawnKinds;
    // The autoplay alone reaches the first star (1_3: 1106 at this seed, its first star on
    // Medium 800).
    bool won;
};

const Level kLevels[] = {
    {"1_1",
     &kCafe1_1,
     // The drag-and-drop from the coffee machine's station, the tracing from its order.
     {"Minigame_DragAndDrop", "Minigame_Trace", "Minigame_ClickButton"},
     {"MinigameDragAndDrop", "MinigameTrace"},
     {},
     {},
     true},
    {"1_2",
     &kCafe1_2,
     {"Minigame_SortItems", "Minigame_QTE", "Minigame_BuildPath", "Minigame_CorrectColorOrder", "Minigame_ButtonSequence",
      "Minigame_Gears", "Minigame_RotatePuzzle",
      // The go-to kind outside the mechanic, before the first guest.
      "Minigame_GoToErrand"},
     {},
     {"Minigame_SortItems", "Minigame_BuildPath", "Minigame_RotatePuzzle"},
     {"MinigameSORTITEMS", "MinigameBuildPath", "MinigameRotatePuzzle"},
     true},
    {"1_3",
     &kCafe1_3,
     {"Minigame_Aim", "Minigame_STRUGGLE", "Minigame_Search", "Minigame_Slide", "Minigame_Slider",
      "Minigame_SearchDifferences", "Minigame_Choose",
      // The go-to, played on the café floor itself; the autoplay walks its three places, and
      // the coffee machine's opens the pump.
      "Minigame_GoTo", "Minigame_PUMP",
      // The fight in the café itself, with Mia as its operative.
      "Minigame_HackNSlash"},
     {},
     {},
     {},
     true},
};

// The shipped master value of that name, 0 when there is none.
int MasterValue(const std::string& name) {
    std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/tm_config/MasterValues.json");
    const nlohmann::json sheet = nlohmann::json::parse(in);
    for (const nlohmann::json& row : sheet["values"])
        if (row.size() > 1 && row[0] == name) return std::stoi(row[1].get<std::string>());
    return 0;
}

std::string Text(const std::vector<LogLine>& lines, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        for (const std::string& cell : lines[i]) text += cell + ";";
        text += "\n";
    }
    return text;
}

// A cell matches a value of the log when it is the value or its first word ("tracing" the
// served items "tracing ", "HiddenCup" the object "HiddenCup (Root::HiddenObject)").
bool Matches(const LogLine& line, const std::string& cell) {
    for (const std::string& value : line)
        if (value == cell || value.rfind(cell + " ", 0) == 0) return true;
    return false;
}

// The first line at or after from with every cell; lines.size() when none has them.
size_t FindLine(const std::vector<LogLine>& lines, const std::vector<std::string>& cells, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i) {
        bool all = true;
        for (const std::string& cell : cells) all = all && Matches(lines[i], cell);
        if (all) return i;
    }
    return lines.size();
}

size_t Count(const std::vector<LogLine>& lines, const std::vector<std::string>& cells) {
    size_t count = 0;
    for (size_t at = FindLine(lines, cells); at < lines.size(); at = FindLine(lines, cells, at + 1)) ++count;
    return count;
}

size_t LevelCompleteLine(const std::vector<LogLine>& lines, const std::string& level) {
    return FindLine(lines, {"Level complete.", level});
}

class CafeMinigamesEndToEnd : public ::testing::TestWithParam<Level> {
protected:
    void SetUp() override { played_ = GetParam().run->Read(); }
    // The line of the level's end; the log's length when it has none.
    size_t LevelComplete() const { return FindLine(played_.lines, {"Level complete.", GetParam().id}); }
    Played played_;
};

TEST_P(CafeMinigamesEndToEnd, EveryMinigameOfTheLevelStartsAndEndsAndTheLevelIsWon) {
    ASSERT_EQ(played_.run.status, 0) << played_.run.output;
    const auto& lines = played_.lines;
    const size_t end = LevelComplete();
    ASSERT_LT(end, lines.size()) << "no level end; the log ends:\n" << Text(lines, lines.size() - 30, lines.size());
    // Each starts once (1_1's door bell in the outro, after the day), and nothing else does.
    // A run in the day holds the level's tick until it ends, so the day's end shows they ended.
    size_t drawnAgain = 0;
    for (const std::string& name : GetParam().minigames) {
        const size_t starts = Count(lines, {"MinigameStarted", "Minigame", name});
        const bool drawable = std::find(GetParam().drawn.begin(), GetParam().drawn.end(), name) != GetParam().drawn.end();
        if (drawable && starts == 2) ++drawnAgain;
        else EXPECT_EQ(starts, 1u) << name;
    }
    EXPECT_EQ(drawnAgain, GetParam().drawn.empty() ? 0u : 1u);
    EXPECT_EQ(Count(lines, {"MinigameStarted", "Minigame"}), GetParam().minigames.size() + drawnAgain);
    // Up to its end the level logs no error.
    size_t errors = 0;
    for (size_t i = 0; i <= end; ++i) errors += lines[i].size() > 1 && lines[i][1] == "Error";
    EXPECT_EQ(errors, 0u) << Text(lines, 0, end + 1);
}

// The intro closes on a fade out: a day that did not open the curtain again played its
// minigames, and everything else, behind a black screen.
TEST_P(CafeMinigamesEndToEnd, TheDayIsNoBlackScreen) {
    const testsupport::PngImage picture(GetParam().run->Folder() / "save" / "day.png");
    ASSERT_TRUE(picture.Loaded()) << played_.run.output;
    const int pixels = picture.Width() * picture.Height();
    EXPECT_LT(picture.CountNear({0, 0, 0}, 12), pixels / 20) << "the curtain still covers the room";
    EXPECT_GT(picture.DistinctColours(16), 8u);
}

TEST_P(CafeMinigamesEndToEnd, TheSavedLevelIsCompletedWithItsMinigamesRewards) {
    ASSERT_TRUE(played_.slot.is_object()) << played_.run.output;
    const nlohmann::json& record = played_.slot["levelsDatas"][GetParam().id]["_levelData"]["Item1"];
    ASSERT_TRUE(record.is_object()) << played_.slot.dump();
    EXPECT_TRUE(record.value("completed", false)) << record.dump();
    ASSERT_TRUE(record["stars"].is_array() && !record["stars"].empty()) << record.dump();
    EXPECT_EQ(record["stars"][0].get<int>() >= 0, GetParam().won) << record.dump();
    int rewards = 0;
    for (const std::string& kind : GetParam().launcherKinds) {
        const int perStar = MasterValue("scorePerStar%" + kind);
        EXPECT_GT(perStar, 0) << kind;
        rewards += 3 * perStar;
    }
    // The drawn kind is not known ahead: the least paid of them counts.
    if (!GetParam().drawnKinds.empty()) {
        int least = -1;
        for (const std::string& kind : GetParam().drawnKinds) {
            const int perStar = MasterValue("scorePerStar%" + kind);
            EXPECT_GT(perStar, 0) << kind;
            least = least < 0 ? perStar : std::min(least, perStar);
        }
        rewards += 3 * least;
    }
    EXPECT_GE(record.value("bestScore", -1), rewards) << record.dump();
}

// A guest who was served fails a later order only by running out of patience: a table guest's
// next order at its own table, and a newcomer while both tables were taken, sent the seated
// guest away ("Order complete." False after a True, with no "Customer timeout." between).
TEST_P(CafeMinigamesEndToEnd, AServedGuestFailsALaterOrderOnlyByTimingOut) {
    struct Guest {
        std::string servedAt;  // empty until an order of it is served
        bool timedOutSince = false;
    };
    std::map<std::string, Guest> guests;  // by customer id
    size_t served = 0;
    for (const LogLine& line : played_.lines) {
        if (line.size() > 5 && line[2] == "Customer timeout.</color>") guests[line[5]].timedOutSince = true;
        if (line.size() < 7 || line[2] != "Order complete.") continue;
        Guest& guest = guests[line[5]];
        if (line[6] == "True") {
            ++served;
            guest.servedAt = line[0];
            guest.timedOutSince = false;
        } else {
            EXPECT_TRUE(guest.servedAt.empty() || guest.timedOutSince)
                << line[4] << " was sent away at " << line[0] << " after being served at " << guest.servedAt;
        }
    }
    EXPECT_GT(served, 0u) << played_.run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, CafeMinigamesEndToEnd, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string("Level") + info.param.id; });

// 1_1: both hidden objects are found, and the guest who ordered the drawing is served by the
// tracing minigame's run.
TEST(CafeMinigamesEndToEnd1_1, BothHiddenObjectsAreFoundAndTheTracingOrderIsServedByItsRun) {
    const Played played = kCafe1_1.Read();
    const auto& lines = played.lines;
    for (const char* name : {"HiddenCup", "HiddenBottle"})
        EXPECT_EQ(Count(lines, {"Hidden object found.", "Object", name}), 1u) << name;
    const size_t ordered = FindLine(lines, {"Customer ordered.", "tracing"});
    ASSERT_LT(ordered, lines.size()) << "nobody ordered the drawing";
    const size_t started = FindLine(lines, {"MinigameStarted", "Minigame_Trace"}, ordered);
    ASSERT_LT(started, lines.size()) << "the order did not start the tracing";
    const size_t served = FindLine(lines, {"Order service.", "tracing"}, started);
    EXPECT_LT(served, FindLine(lines, {"Level complete.", "1_1"})) << Text(lines, started, started + 20);
}

// A minigame station plays once its level's script shows it: Mia works there once (the
// autoplay sends her when nothing else is to do), and the run that starts then is the
// station's minigame, or one of its list. No guest ordered it; the station alone starts it.
struct Station {
    const char* level;
    const testsupport::SharedRun* run;
    const char* name;
    std::vector<std::string> minigames;
};

class CafeStationEndToEnd : public ::testing::TestWithParam<Station> {};

TEST_P(CafeStationEndToEnd, MiaWorksAtTheStationOnceAndItsMinigameStartsThere) {
    const Played played = GetParam().run->Read();
    const auto& lines = played.lines;
    const std::vector<std::string> reached = {"Path Walker reached target: ", "mia", GetParam().name};
    ASSERT_EQ(Count(lines, reached), 1u) << played.run.output;
    const size_t at = FindLine(lines, reached);
    EXPECT_LT(at, FindLine(lines, {"Level complete.", GetParam().level}));
    const size_t started = FindLine(lines, {"MinigameStarted", "Minigame"}, at);
    ASSERT_LT(started, lines.size()) << "no minigame started after Mia reached " << GetParam().name;
    const auto& names = GetParam().minigames;
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& name) { return Matches(lines[started], name); }))
        << Text(lines, at, started + 1);
}

const Station kStations[] = {
    {"1_1", &kCafe1_1, "CoffeeMachineLauncher", {"Minigame_DragAndDrop"}},
    {"1_2", &kCafe1_2, "OvenLauncher", {"Minigame_SortItems", "Minigame_BuildPath", "Minigame_RotatePuzzle"}},
};

INSTANTIATE_TEST_SUITE_P(Stations, CafeStationEndToEnd, ::testing::ValuesIn(kStations),
                         [](const ::testing::TestParamInfo<Station>& info) { return std::string(info.param.name); });

// Under the autoplay a go-to plays as a player's would: Mia walks to each of its places in
// the list's order, once each, and a place that opens a further minigame starts it before she
// goes on. Before, the autoplay ended the go-to after half a second and no run reached a place.
struct GoToRun {
    const char* level;
    const testsupport::SharedRun* run;
    const char* name;
    std::vector<std::string> places;
    const char* furtherAt;  // the place that opens a further minigame; empty when none does
    const char* further;
};

class CafeGoToAutoplayEndToEnd : public ::testing::TestWithParam<GoToRun> {};

TEST_P(CafeGoToAutoplayEndToEnd, MiaWalksEveryPlaceInTurnAndThePlacesFurtherMinigameStartsThere) {
    const Played played = GetParam().run->Read();
    const auto& lines = played.lines;
    const size_t started = FindLine(lines, {"MinigameStarted", "Minigame", GetParam().name});
    ASSERT_LT(started, lines.size()) << played.run.output;
    size_t at = started;
    for (const std::string& place : GetParam().places) {
        const std::vector<std::string> reached = {"Path Walker reached target: ", "mia", place};
        EXPECT_EQ(Count(lines, reached), 1u) << place;
        const size_t next = FindLine(lines, reached, at);
        ASSERT_LT(next, lines.size()) << place << " was not reached after " << Text(lines, at, at + 1);
        at = next;
        if (place == GetParam().furtherAt) {
            const size_t further = FindLine(lines, {"MinigameStarted", "Minigame"}, at);
            ASSERT_LT(further, lines.size());
            EXPECT_TRUE(Matches(lines[further], GetParam().further)) << Text(lines, at, further + 1);
        }
    }
    EXPECT_LT(at, LevelCompleteLine(lines, GetParam().level));
}

const GoToRun kGoToRuns[] = {
    {"1_2", &kCafe1_2, "Minigame_GoToErrand", {"OvenPlace", "BarPlace"}, "", ""},
    {"1_3", &kCafe1_3, "Minigame_GoTo", {"RegisterPlace", "CoffeePlace", "FridgePlace"}, "CoffeePlace", "Minigame_PUMP"},
};

INSTANTIATE_TEST_SUITE_P(GoTo, CafeGoToAutoplayEndToEnd, ::testing::ValuesIn(kGoToRuns),
                         [](const ::testing::TestParamInfo<GoToRun>& info) { return std::string(info.param.name); });

}  // namespace

// A guest seated at a table is served by a tap on the table, as the autoplay taps: until the
// tables had tap areas of their own, no table guest of either level was ever served.
TEST(CafeMinigamesEndToEnd1_2And1_3, GuestsSeatedAtTheTablesAreServed) {
    for (const testsupport::SharedRun* run : {&kCafe1_2, &kCafe1_3}) {
        const Played played = run->Read();
        const auto& lines = played.lines;
        std::vector<std::string> seated;
        for (const LogLine& line : lines)
            if (line.size() > 5 && line[2] == "Path Walker reached target: " && line[5].rfind("Table_", 0) == 0)
                seated.push_back(line[4]);
        ASSERT_FALSE(seated.empty()) << run->Folder() << ": nobody sat at a table";
        size_t served = 0;
        for (const std::string& guest : seated) served += Count(lines, {"Order service.", guest}) > 0;
        EXPECT_GT(served, 0u) << run->Folder();
    }
}
