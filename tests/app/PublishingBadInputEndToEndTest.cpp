// The publisher's services answering badly in a player's run: an ad with no fill, a start-up
// answer or an ad close that never comes, and a library that is not there are each reported,
// and the level's summary and the map go on.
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

TEST(SharedRun, PublishingLostStartUp1_1) {
    ASSERT_FALSE(testsupport::kPublishingLostStartUp1_1.Play().lines.empty()) << "the game logged nothing";
}

TEST(SharedRun, PublishingLostAdClose1_1) {
    ASSERT_FALSE(testsupport::kPublishingLostAdClose1_1.Play().lines.empty()) << "the game logged nothing";
}

TEST(SharedRun, PublishingMissingLibrary1_1) {
    ASSERT_FALSE(testsupport::kPublishingMissingLibrary1_1.Play().lines.empty()) << "the game logged nothing";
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

TEST(PublishingBadInputEndToEnd, AStartUpThatNeverAnswersIsGivenUpAndTheLevelPlaysWithoutTheServices) {
    const Played played = testsupport::kPublishingLostStartUp1_1.Read();
    ExpectTheGameWentOn(played);
    const std::vector<nlohmann::json> calls = Calls(testsupport::kPublishingLostStartUp1_1.name);
    EXPECT_LT(FindCall(calls, "initialize"), calls.size()) << "the SDK was never asked to start";
    EXPECT_NE(played.run.output.find("Publishing: the SDK did not answer its initialise within 10 s; the game goes on "
                                     "without the publisher's services"),
              std::string::npos)
        << played.run.output;
    // The services' own start-up never ran: no consent asked, no "app_opened".
    EXPECT_EQ(FindCall(calls, "consent"), calls.size());
    EXPECT_TRUE(testsupport::EventsNamed(testsupport::AnalyticsEvents(testsupport::kPublishingLostStartUp1_1.name), "app_opened").empty());
}

TEST(PublishingBadInputEndToEnd, AnAdThatNeverClosesIsGivenUpAndTheMapFollowsWithTheClockRunning) {
    const Played played = testsupport::kPublishingLostAdClose1_1.Read();
    ExpectTheGameWentOn(played);
    const size_t summary = FindLine(played.lines, {"Popup show.", "SummaryPopup"});
    const size_t shown = FindLine(played.lines, {"Popup show.", "AdPlaceholderPopup"}, summary);
    ASSERT_LT(shown, played.lines.size()) << testsupport::Tail(played.lines);
    const size_t hidden = FindLine(played.lines, {"Popup hide.", "AdPlaceholderPopup"}, shown);
    ASSERT_LT(hidden, played.lines.size()) << testsupport::Tail(played.lines);
    EXPECT_NE(played.run.output.find("Publishing: the interstitial did not close within 60 s; the game goes on"), std::string::npos)
        << played.run.output;
    // The map came up after the cover went, and the clock ran on there.
    const size_t map = FindLine(played.lines, {"Menu shown", "MapMenu"}, hidden);
    ASSERT_LT(map, played.lines.size()) << testsupport::Tail(played.lines);
    EXPECT_GT(std::stod(played.lines.back().front()), std::stod(played.lines[map].front())) << testsupport::Tail(played.lines);
}

TEST(PublishingBadInputEndToEnd, AMissingLibraryIsReportedAndTheLevelPlaysWithoutTheServices) {
    const Played played = testsupport::kPublishingMissingLibrary1_1.Read();
    ExpectTheGameWentOn(played);
    EXPECT_NE(played.run.output.find("QMSDK: [quillmoorsdk] library not loaded, the publisher's services are off. Tried: " +
                                     testsupport::kMissingPublishingLibrary),
              std::string::npos)
        << played.run.output;
    EXPECT_NE(played.run.output.find("Publishing: the publisher's SDK library is missing; the game goes on without the "
                                     "publisher's services"),
              std::string::npos)
        << played.run.output;
    // Nothing answered for the SDK: no call recorded, no placeholder over the screen.
    EXPECT_TRUE(Calls(testsupport::kPublishingMissingLibrary1_1.name).empty());
    EXPECT_EQ(FindLine(played.lines, {"Popup show.", "AdPlaceholderPopup"}), played.lines.size());
}

}  // namespace
