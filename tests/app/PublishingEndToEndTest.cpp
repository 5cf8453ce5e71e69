// The publisher's services on the stand-in SDK, as a player's run shows them: the save
// folder's publishing.jsonl (what the SDKs were asked) and the CSV log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PublishingRuns.h"
#include "support/GameRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Calls;
using testsupport::FindCall;
using testsupport::Played;

TEST(SharedRun, PublishingLevel1_1) {
    ASSERT_FALSE(testsupport::kPublishingLevel1_1.Play().lines.empty()) << "the game logged nothing";
}

class PublishingEndToEnd : public ::testing::Test {
protected:
    PublishingEndToEnd() : played(testsupport::kPublishingLevel1_1.Read()), calls(Calls(testsupport::kPublishingLevel1_1.name)) {}
    Played played;
    std::vector<nlohmann::json> calls;
};

TEST_F(PublishingEndToEnd, TheRunEndsNormally) {
    EXPECT_EQ(played.run.status, 0) << played.run.output.substr(played.run.output.size() > 4000 ? played.run.output.size() - 4000 : 0);
    EXPECT_NE(played.run.output.find("QMSDK initialized callback."), std::string::npos);
    EXPECT_EQ(played.run.output.find("goes on without the publisher's services"), std::string::npos);
}

TEST_F(PublishingEndToEnd, TheSdkIsInitialisedOnceWithAdsOnThenTheInterstitialIsAskedForAndShown) {
    const size_t init = FindCall(calls, "initialize");
    ASSERT_LT(init, calls.size()) << "no initialise in publishing.jsonl";
    EXPECT_EQ(calls[init].value("adsEnabled", false), true) << calls[init].dump();
    EXPECT_EQ(FindCall(calls, "initialize", init + 1), calls.size()) << "initialised twice";
    const size_t ready = FindCall(calls, "isInterstitialAdReady", init);
    ASSERT_LT(ready, calls.size());
    EXPECT_EQ(calls[ready].value("placement", ""), "interstitial_default");
    const size_t shown = FindCall(calls, "showInterstitialAd", ready);
    ASSERT_LT(shown, calls.size());
    EXPECT_EQ(calls[shown].value("answer", ""), "Success") << calls[shown].dump();
    // 1_1 is the third story level: episode 1 of ten levels each.
    EXPECT_EQ(calls[shown]["trackingData"].dump(), R"([["level","3"],["episode","1"],["level_type","regular"],["position","after"]])")
        << calls[shown].dump();
}

TEST_F(PublishingEndToEnd, ConsentFollowsTheAcceptedPolicyAndNoPlaceholderIsSent) {
    const std::string all = [&] {
        std::string text;
        for (const auto& c : calls) text += c.dump() + "\n";
        return text;
    }();
    // Read back as JSON: the keys of each object come sorted.
    EXPECT_NE(all.find(R"("values":{"key":"gdpr.consent","network":"network1","value":"true"})"), std::string::npos) << all;
    EXPECT_EQ(all.find("myGDPRConsentString"), std::string::npos);
    EXPECT_EQ(all.find("myCCPAConsentString"), std::string::npos);
    // The sample build has no attribution key: attribution is off, and says so.
    EXPECT_EQ(FindCall(calls, "init"), calls.size()) << all;
    EXPECT_NE(played.run.output.find("no attribution key"), std::string::npos);
}

TEST_F(PublishingEndToEnd, ThePlaceholderCoversTheScreenAfterTheSummaryAndGoesAgain) {
    const auto& lines = played.lines;
    const size_t accepted = FindLine(lines, {"Button clicked", "PrivacyAcceptButton"});
    ASSERT_LT(accepted, lines.size());
    const size_t summary = FindLine(lines, {"Popup show.", "SummaryPopup"}, accepted);
    ASSERT_LT(summary, lines.size());
    const size_t cover = FindLine(lines, {"Popup show.", "AdPlaceholderPopup"}, summary);
    ASSERT_LT(cover, lines.size()) << "no ad after the summary";
    EXPECT_LT(FindLine(lines, {"Popup hide.", "AdPlaceholderPopup"}, cover), lines.size());
    // The clock ran on after the ad: the map's lines follow it.
    EXPECT_LT(FindLine(lines, {"Popup hide.", "AdPlaceholderPopup"}, cover) + 1, lines.size());
}

}  // namespace
