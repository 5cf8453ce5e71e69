// The publisher's services answering badly in a player's run: an ad with no fill is reported,
// and the level's summary and the map go on. (A lost start-up answer or ad close is given up
// after a wait of the wall clock, which a headless run's frames outpace: those are the unit
// tests' to show, on a clock of their own.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PublishingRuns.h"
#include "support/GameRun.h"

namespace {

using testsupport::Calls;
using testsupport::FindCall;
using testsupport::FindLine;
using testsupport::Played;

TEST(SharedRun, PublishingNoFill1_1) {
    ASSERT_FALSE(testsupport::kPublishingNoFill1_1.Play().lines.empty()) << "the game logged nothing";
}

// The level was completed and the map came up after its summary.
void ExpectTheGameWentOn(const Played& played) {
    ASSERT_EQ(played.run.status, 0) << played.run.output.substr(played.run.output.size() > 4000 ? played.run.output.size() - 4000 : 0);
    const size_t complete = FindLine(played.lines, {"Level complete.", "1_1"});
    ASSERT_LT(complete, played.lines.size()) << testsupport::Tail(played.lines);
    const size_t summary = FindLine(played.lines, {"Popup show.", "SummaryPopup"}, complete);
    ASSERT_LT(summary, played.lines.size()) << testsupport::Tail(played.lines);
    EXPECT_LT(FindLine(played.lines, {"Menu shown", "MapMenu"}, summary), played.lines.size()) << testsupport::Tail(played.lines);
}

TEST(PublishingBadInputEndToEnd, AnAdWithNoFillIsReportedAndTheMapFollowsTheSummary) {
    const Played played = testsupport::kPublishingNoFill1_1.Read();
    ExpectTheGameWentOn(played);
    const std::vector<nlohmann::json> calls = Calls(testsupport::kPublishingNoFill1_1.name);
    const size_t shown = FindCall(calls, "showInterstitialAd");
    ASSERT_LT(shown, calls.size()) << "the interstitial was never asked for";
    EXPECT_EQ(calls[shown].value("answer", ""), "NoFill") << calls[shown].dump();
    EXPECT_NE(played.run.output.find("Publishing: the interstitial was not shown ("), std::string::npos) << played.run.output;
    // No placeholder covers the screen for an ad that never showed.
    EXPECT_EQ(FindLine(played.lines, {"Popup show.", "AdPlaceholderPopup"}), played.lines.size());
}

}  // namespace
