// A player's run on the stand-in SDK as its analytics show it: analytics.jsonl of the save
// folder, beside the level's saved record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PublishingRuns.h"
#include "support/GameRun.h"

namespace {

// Compares the analytics events of one level run with the save slot of the same run. The
// constructor loads both afresh for each test, so neither test depends on the other's order. One
// test checks the form of every event, the other follows a single level from its start event
// through its played event to its saved record.
class PublishingAnalyticsEndToEnd : public ::testing::Test {
protected:
    PublishingAnalyticsEndToEnd()
        : played(testsupport::kPublishingLevel1_1.Read()), events(testsupport::AnalyticsEvents(testsupport::kPublishingLevel1_1.name)) {}
    std::vector<const nlohmann::ordered_json*> Named(const std::string& name) const {
        return testsupport::EventsNamed(events, name);
    }
    testsupport::Played played;
    std::vector<nlohmann::ordered_json> events;
};

TEST_F(PublishingAnalyticsEndToEnd, TheFirstEventIsTheAppOpenedAndEveryLineIsTimeEventValues) {
    ASSERT_FALSE(events.empty()) << "no analytics.jsonl";
    EXPECT_EQ(events.front().value("event", ""), "app_opened");
    for (const auto& event : events) {
        ASSERT_TRUE(event.is_object()) << "a line that is not JSON";
        std::vector<std::string> keys;
        for (const auto& item : event.items()) keys.push_back(item.key());
        // ordered_json keeps the keys as written, so this checks their order too; plain json would
        // sort them to event, time, values.
        EXPECT_EQ(keys, (std::vector<std::string>{"time", "event", "values"})) << event.dump();
    }
}

TEST_F(PublishingAnalyticsEndToEnd, TheLevelStartsOnceAndIsPlayedOnceWithItsSavedScoreAndStars) {
    const auto started = Named("level_started");
    const auto playedEvents = Named("level_played");
    // Both counts are asserted before element 0 is read below.
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(playedEvents.size(), 1u);
    const nlohmann::ordered_json& values = (*playedEvents[0])["values"];
    EXPECT_EQ((*started[0])["values"]["level"], values["level"]);
    EXPECT_EQ(values["won"], "True");
    // Indexing a missing key would insert null, and value() throws on null.
    ASSERT_TRUE(played.slot.contains("levelsDatas") && played.slot["levelsDatas"].contains("1_1"));
    const nlohmann::json& record = played.slot["levelsDatas"]["1_1"]["_levelData"]["Item1"];
    // Event values are text; a record without bestScore gives "-1", not a plausible 0.
    EXPECT_EQ(values["score"], std::to_string(record.value("bestScore", -1)));
    int stars = 0;
    // Negative entries are not counted: 5, 0, -1 gives 2 stars.
    for (const auto& star : record["stars"]) stars += star.get<int>() >= 0;
    EXPECT_EQ(values["stars_achieved"], std::to_string(stars));
}

}  // namespace
