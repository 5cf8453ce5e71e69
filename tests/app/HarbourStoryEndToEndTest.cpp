// The harbour's second day watched as a player watches it, in the built game: Mia offers a
// tour of the quay, points at the fish stall and the tea urn, sets the day's goal; after the
// day the harbour master's badge is handed over and the goal taken down.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/SharedRuns.h"
#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

std::string Errors(const std::vector<LogLine>& lines) {
    std::string errors;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Error") errors += line[2] + "\n";
    return errors;
}

// The tour is taken: the script waits for the question's Yes and answers with Return, which
// presses the selected answer (a pointer click at the button's centre misses the bubble's
// buttons). Each hint waits for a tap; the taps come a few frames apart, so one that lands
// before a hint shows finds nothing to end. O ends the day (a debug run); the badge is claimed.
const testsupport::SharedRun kHarbourStory{
    "HarbourStory", "--level 5_2 --seed 3 --fixed-dt 0.05 --frames 1600 --width 1280 --height 720",
    "click-if PrivacyAcceptButton 10\nclick-if Yes 30\nkey Return\n"
    "tap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\n"
    "wait 5\nkey O\nclick ClaimButton\nwait 10\n"};
TEST(SharedRun, HarbourStory) { ASSERT_FALSE(kHarbourStory.Play().lines.empty()) << "the game logged nothing"; }

struct Span {
    size_t start, end;
};

// The n-th cutscene of 5_2 in the log: 0 the intro, 1 the outro.
Span Cutscene(const std::vector<LogLine>& lines, int n) {
    size_t start = 0;
    for (int i = 0; i <= n; ++i) start = FindLine(lines, {"CutsceneStarted", "5_2"}, i == 0 ? 0 : start + 1);
    return {start, FindLine(lines, {"CutsceneFinished", "5_2"}, start)};
}

size_t Count(const std::vector<LogLine>& lines, const std::vector<std::string>& line, Span within) {
    size_t n = 0;
    for (size_t at = FindLine(lines, line, within.start); at < within.end; at = FindLine(lines, line, at + 1)) ++n;
    return n;
}

TEST(HarbourStoryEndToEnd, TheIntroAsksTheTourShowsBothHintsSetsTheGoalAndEnds) {
    const Played played = kHarbourStory.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const Span intro = Cutscene(lines, 0);
    ASSERT_LT(intro.end, lines.size()) << "the intro never ended: a hint kept waiting";
    const std::string started = "Timeline event started.";
    struct Row {
        const char* kind;
        size_t times;
    } const rows[] = {{"TimelineEventTUTORIAL", 1}, {"TimelineEventTUTORIALHINT", 2}, {"TimelineEventOBJECTIVE", 1},
                      {"TimelineEventCLOCKTIME", 1}};
    for (const Row& row : rows) EXPECT_EQ(Count(lines, {started, std::string("Root::") + row.kind}, intro), row.times) << row.kind;
    // The answer was yes: the hints come after the question, in the intro.
    EXPECT_LT(FindLine(lines, {started, "Root::TimelineEventTUTORIAL"}, intro.start),
              FindLine(lines, {started, "Root::TimelineEventTUTORIALHINT"}, intro.start));
    EXPECT_NE(played.run.output.find("SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead"), std::string::npos);
    EXPECT_EQ(Errors(lines), "");
}

TEST(HarbourStoryEndToEnd, TheOutroHandsTheBadgeOverTakesTheGoalDownAndEndsOnTheClaim) {
    const Played played = kHarbourStory.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const Span outro = Cutscene(lines, 1);
    ASSERT_LT(outro.end, lines.size()) << played.run.output;
    EXPECT_LT(FindLine(lines, {"Level complete.", "5_2"}), outro.start);
    const std::string started = "Timeline event started.";
    const size_t award = FindLine(lines, {started, "Root::TimelineEventAWARD"}, outro.start);
    const size_t shown = FindLine(lines, {"Popup show.", "TimelineRewardPopup"}, award);
    const size_t claimed = FindLine(lines, {"Button clicked", "ClaimButton"}, shown);
    EXPECT_LT(award, shown);
    EXPECT_LT(claimed, outro.end) << "the outro waits for the claim";
    // OBJECTIVE and its old name HIDE_DESCRIPTION, both after the claim.
    EXPECT_EQ(Count(lines, {started, "Root::TimelineEventOBJECTIVE"}, {claimed, outro.end}), 2u);
    EXPECT_NE(played.run.output.find("HIDE_DESCRIPTION is obsolete. Use OBJECTIVE instead"), std::string::npos);
    EXPECT_EQ(Errors(lines), "");
}

// Keeping the badge is written down (a tutorial of no screen of its own, closed with the reward
// popup), and so is, right after it, that the festival day is still to come: each ends at once
// and is stored as seen.
TEST(HarbourStoryEndToEnd, ClosingTheBadgesPopupRecordsTheBadgeThenTheFestivalStillAhead) {
    const Played played = kHarbourStory.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t hidden = FindLine(lines, {"Popup hide.", "TimelineRewardPopup"});
    const size_t badge = FindLine(lines, {"Tutorial event finished.", "TutorialId", "harbour_badge_kept"});
    const size_t festival = FindLine(lines, {"Tutorial event finished.", "TutorialId", "harbour_festival_ahead"});
    ASSERT_LT(festival, lines.size()) << played.run.output;
    EXPECT_LT(hidden, badge);
    EXPECT_LT(badge, festival) << "the second is told of the first's end";
    EXPECT_EQ(FindLine(lines, {"Tutorial event finished.", "TutorialId", "harbour_badge_kept"}, badge + 1), lines.size()) << "once";
    EXPECT_EQ(testsupport::SeenBesideFirstLooks(played.slot),
              nlohmann::json::array({"harbour_badge_kept", "harbour_festival_ahead"}));
}

}  // namespace
