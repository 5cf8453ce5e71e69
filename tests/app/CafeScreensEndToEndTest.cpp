// The built game plays the café's third day by itself at 1280x720, headless, and its CSV log
// shows the café's screens at work: the found critter's icon flies to the HUD before the find
// is announced (a moment, not half a minute), and as the last guest comes in the day-end
// banner shows once and leaves by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {


using testsupport::Find;
using testsupport::FindLine;
using testsupport::Has;
using testsupport::LogLine;
using testsupport::LogLines;

double Seconds(const LogLine& line) { return std::stod(line.front()); }

// 160 s of game time: past the last guest's arrival (about 134 s, and the go-to's walks under the
// autoplay add about 8 s), short of the day's end (past 200 s). The screenshot gives the run a
// screen of that size to fly the icon across.
const testsupport::SharedRun kRun{"CafeLevel1_3",
                                  "--level 1_3 --autoplay --seed 11 --fixed-dt 0.05 --frames 3200 --width 1280 --height 720 --screenshot " +
                                      (testsupport::SharedRunFolder("CafeLevel1_3") / "end.png").string()};

TEST(SharedRun, CafeLevel1_3) { ASSERT_FALSE(kRun.Play().lines.empty()) << "the game logged nothing"; }

class CafeScreensEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(played_.run.status, 0) << played_.run.output; }

    const testsupport::Played played_ = kRun.Read();
    const std::vector<LogLine>& lines_ = played_.lines;
};

TEST_F(CafeScreensEndToEnd, TheFoundCrittersIconFliesToItsSlotBeforeTheFindIsAnnounced) {
    const std::vector<LogLine>& lines = lines_;
    const size_t caught = FindLine(lines, {"Earned bonus.", "Bonus type / Series Size / Score", "Critter"});
    ASSERT_LT(caught, lines.size()) << "the autoplay catches the mouse";
    const size_t found = FindLine(lines, {"Critter found", "Level", "1_3"}, caught);
    ASSERT_LT(found, lines.size()) << "the icon reaches the HUD's slot";
    const double flight = Seconds(lines[found]) - Seconds(lines[caught]);
    EXPECT_GT(flight, 0.0) << "announced at the catch: no icon flew";
    EXPECT_LT(flight, 3.0) << "the icon crawls";
    EXPECT_EQ(FindLine(lines, {"Critter found", "Level", "1_3"}, found + 1), lines.size()) << "announced once";
}

TEST_F(CafeScreensEndToEnd, TheLastGuestsArrivalShowsTheDayEndBannerOnceAndItLeavesByItself) {
    const std::vector<LogLine>& lines = lines_;
    const std::vector<std::string> shown = {"Popup show.", "Popup", "LastCustomerPopup"};
    const std::vector<std::string> hidden = {"Popup hide.", "Popup", "LastCustomerPopup"};
    const size_t show = FindLine(lines, shown);
    ASSERT_LT(show, lines.size()) << played_.run.output;
    EXPECT_EQ(FindLine(lines, shown, show + 1), lines.size()) << "shown once";

    // It comes with the last guest: an order started before it, none after it.
    size_t lastOrder = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (Has(lines[i], "Timeline event started.") && Has(lines[i], "TimeManagement::TimelineEventORDER")) lastOrder = i;
    ASSERT_LT(lastOrder, lines.size());
    EXPECT_LT(lastOrder, show) << "no guest comes after the last one";
    EXPECT_LT(Seconds(lines[show]) - Seconds(lines[lastOrder]), 5.0) << "the banner waits long after the last guest";

    // Nobody closes it: its own clip does, after its stay.
    const size_t hide = FindLine(lines, hidden, show);
    ASSERT_LT(hide, lines.size()) << "it never leaves";
    const double stay = Seconds(lines[hide]) - Seconds(lines[show]);
    EXPECT_GT(stay, 1.0);
    EXPECT_LT(stay, 4.0);
    // The day goes on after it: the level has not ended by the end of the run.
    EXPECT_EQ(Find(lines, "SummaryPopup", show), lines.size());
}

}  // namespace
