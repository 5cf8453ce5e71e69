// Five levels on the stand-in services, as analytics.jsonl, the saved records and the CSV log
// show them: each level starts and is played once and won, with the score and stars it saved,
// and the interstitial's placeholder covers the screen after each summary while the clock runs on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PublishingRuns.h"
#include "support/GameRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

const std::vector<std::string> kLevels = {"4_1", "4_2", "1_1", "1_2", "1_3"};

TEST(SharedRun, PublishingLevels1To5) {
    ASSERT_FALSE(testsupport::kPublishingLevels1To5.Play().lines.empty()) << "the game logged nothing";
}

class PublishingFiveLevelsEndToEnd : public ::testing::Test {
protected:
    PublishingFiveLevelsEndToEnd()
        : played(testsupport::kPublishingLevels1To5.Read()), events(testsupport::AnalyticsEvents(testsupport::kPublishingLevels1To5.name)) {}
    std::vector<const nlohmann::ordered_json*> Named(const std::string& name) const {
        return testsupport::EventsNamed(events, name);
    }
    testsupport::Played played;
    std::vector<nlohmann::ordered_json> events;
};

TEST_F(PublishingFiveLevelsEndToEnd, EachLevelStartsAndIsPlayedOnceWithItsSavedScoreAndStars) {
    ASSERT_EQ(played.run.status, 0) << played.run.output.substr(played.run.output.size() > 4000 ? played.run.output.size() - 4000 : 0);
    ASSERT_FALSE(events.empty()) << "no analytics.jsonl";
    EXPECT_EQ(events.front().value("event", ""), "app_opened");
    const auto started = Named("level_started");
    const auto playedEvents = Named("level_played");
    ASSERT_EQ(started.size(), kLevels.size());
    ASSERT_EQ(playedEvents.size(), kLevels.size());
    for (size_t i = 0; i < kLevels.size(); ++i) {
        SCOPED_TRACE(kLevels[i]);
        const nlohmann::ordered_json& values = (*playedEvents[i])["values"];
        // Analytics names a level by its story number.
        EXPECT_EQ(values["level"], std::to_string(i + 1));
        EXPECT_EQ((*started[i])["values"]["level"], values["level"]);
        const nlohmann::json& record = played.slot["levelsDatas"][kLevels[i]]["_levelData"]["Item1"];
        ASSERT_TRUE(record.is_object()) << played.slot.dump();
        EXPECT_EQ(values["score"], std::to_string(record.value("bestScore", -1)));
        int stars = 0;
        for (const auto& star : record["stars"]) stars += star.get<int>() >= 0;
        EXPECT_EQ(values["stars_achieved"], std::to_string(stars));
        // Won is the first star reached, and the autoplay reaches it on every level: the
        // workshop's by the template's autoplay, the café's on Medium.
        EXPECT_EQ(values["won"], stars > 0 ? "True" : "False");
        EXPECT_EQ(values["won"], "True") << "score " << values["score"];
        EXPECT_GE(stars, 1);
    }
}

TEST_F(PublishingFiveLevelsEndToEnd, ThePlaceholderCoversTheScreenAfterEachSummaryAndTheClockRunsOn) {
    ASSERT_EQ(played.run.status, 0);
    const std::vector<LogLine>& lines = played.lines;
    size_t at = 0;
    for (const std::string& level : kLevels) {
        SCOPED_TRACE(level);
        const size_t complete = FindLine(lines, {"Level complete.", level}, at);
        ASSERT_LT(complete, lines.size());
        const size_t summary = FindLine(lines, {"Popup show.", "SummaryPopup"}, complete);
        const size_t shown = FindLine(lines, {"Popup show.", "AdPlaceholderPopup"}, summary);
        const size_t hidden = FindLine(lines, {"Popup hide.", "AdPlaceholderPopup"}, shown);
        ASSERT_LT(summary, lines.size());
        ASSERT_LT(shown, lines.size());
        ASSERT_LT(hidden, lines.size());
        at = hidden;
    }
    // After the last ad the game goes on: the map comes up again.
    EXPECT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, at), lines.size());
}

}  // namespace
