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
using testsupport::Flag;
using testsupport::LevelRecord;
using testsupport::Tail;
using testsupport::LogLine;
using testsupport::Played;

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

}  // namespace
