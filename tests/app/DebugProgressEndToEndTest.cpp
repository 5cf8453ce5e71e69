// The debug tools' level roads in the built game: an autoplay range that starts in the
// workshop plays its template levels through (the template's autoplay presses complete) and
// goes on into the café.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

nlohmann::json LevelRecord(const nlohmann::json& slot, const std::string& id) {
    if (!slot.is_object() || !slot.contains("levelsDatas") || !slot["levelsDatas"].contains(id)) return nullptr;
    return slot["levelsDatas"][id]["_levelData"]["Item1"];
}

bool Flag(const nlohmann::json& record, const char* name) { return record.is_object() && record.value(name, false); }

std::string Tail(const std::vector<LogLine>& lines, size_t count = 25) {
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        for (const std::string& cell : lines[i]) text += cell + ";";
        text += "\n";
    }
    return text;
}

// The story's first three levels by number: the workshop's 4_1 and 4_2, then the café's 1_1.
const testsupport::SharedRun kWorkshopRoad{"WorkshopAutoplayRoad",
                                           "--autoplay-levels 1-3 --seed 3 --fixed-dt 0.05 --frames 6000",
                                           testsupport::kFreshSavePreamble};

TEST(SharedRun, WorkshopAutoplayRoad) { ASSERT_FALSE(kWorkshopRoad.Play().lines.empty()) << "the game logged nothing"; }

class WorkshopAutoplayRoad : public ::testing::Test {
protected:
    WorkshopAutoplayRoad() : played_(kWorkshopRoad.Read()) {}
    Played played_;
};

TEST_F(WorkshopAutoplayRoad, PlaysTheTemplateLevelsThroughAndGoesOnToTheCafe) {
    ASSERT_EQ(played_.run.status, 0) << played_.run.output;
    const auto& lines = played_.lines;
    size_t at = 0;
    for (const char* level : {"4_1", "4_2", "1_1"}) {
        SCOPED_TRACE(level);
        for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
                 {"Level started", level}, {"Level complete.", level}, {"Popup show.", "SummaryPopup"}, {"Level Finished", level}}) {
            const size_t found = FindLine(lines, step, at);
            ASSERT_LT(found, lines.size()) << step[0] << " missing; the log ends:\n" << Tail(lines);
            at = found;
        }
        EXPECT_TRUE(Flag(LevelRecord(played_.slot, level), "completed")) << played_.slot.dump();
    }
    ASSERT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, at), lines.size()) << Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Level started", "1_2"}), lines.size()) << "the range ends with 1_1";
    EXPECT_NE(played_.run.output.find("finished last level from range."), std::string::npos);
}

// The control panel's level field completes every level before the one typed. The panel is
// not in this build yet: the test is kept disabled until its field exists.
TEST(DebugProgressEndToEnd, DISABLED_TheLevelFieldCompletesTheLevelsBeforeTheTypedOne) {
    const std::string script = std::string(testsupport::kFreshSavePreamble) +
                               "wait 2\nkey D\nclick targetLevelName\ntype 2_1\nkey Return\nwait 2\n";
    testsupport::TempFolder folder("debug-complete-levels");
    const Played played = testsupport::PlayInto(folder.Path(), "--headless --fixed-dt 0.05 --frames 3000", script);
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        SCOPED_TRACE(level);
        EXPECT_LT(FindLine(played.lines, {"Scene watched", level}), played.lines.size());
        const nlohmann::json record = LevelRecord(played.slot, level);
        EXPECT_TRUE(Flag(record, "completed")) << record.dump();
        EXPECT_TRUE(Flag(record, "finishedByDebug")) << record.dump();
        EXPECT_EQ(record["stars"], nlohmann::json::array({1, 1, 1})) << record.dump();
        EXPECT_EQ(record.value("bestScore", -1), 0) << record.dump();
    }
    const nlohmann::json next = LevelRecord(played.slot, "2_1");
    EXPECT_TRUE(Flag(next, "unlocked")) << next.dump();
    EXPECT_FALSE(Flag(next, "completed")) << next.dump();
}

}  // namespace
