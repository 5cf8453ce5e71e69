/*
 * Drives the SDK facades on a World whose save folder is a scratch folder, then reads back the
 * JSON lines they leave there. Mediation, crash reporter and attribution set-up calls are looked
 * for in publishing.jsonl, analytics events in analytics.jsonl. The checks compare dumped text or
 * key lists, so the order of keys counts as much as their values.
 */
#include "engine/published_sdks/PublishedSdks.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

namespace {

// Parses with ordered_json because plain json sorts its keys and would hide a wrong order. A file
// that can't be opened gives an empty list; a line that isn't valid JSON throws and fails the
// test.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

class PublishedSdksTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::Of(world).SetSaveFolder(saves.Path()); }
    // Declared before the world, so it is destroyed after it and the folder object outlives
    // whatever the world still holds.
    testsupport::TempFolder saves{"published-sdks"};
    engine::World world;
};

TEST_F(PublishedSdksTest, CallsAreRecordedInOrderWithTheirValuesInOrder) {
    engine::MediationConsent::Set(world, "network3", "do_not_sell", "true");
    engine::CrashReporter::SetCustomKey(world, "MyKey", "TheValue");
    const auto lines = Lines(saves.Path() / "publishing.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"sdk":"mediation","call":"consent","values":{"network":"network3","key":"do_not_sell","value":"true"}})");
    EXPECT_EQ(lines[1].dump(), R"({"sdk":"crash_reporter","call":"set_custom_key","values":{"key":"MyKey","value":"TheValue"}})");
}

TEST_F(PublishedSdksTest, AnalyticsEventsGoToTheirOwnFileWithTimeEventAndValuesInGivenOrder) {
    // "z" before "a": the order given, not the sorted one.
    engine::AttributionSdk::SendEvent(world, "level_started", {{"z", "1"}, {"a", "2"}});
    const auto lines = Lines(saves.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& item : lines[0].items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "event", "values"}));
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[0]["values"].dump(), R"({"z":"1","a":"2"})");
    // An event on its own must not even create the other file.
    EXPECT_FALSE(std::filesystem::exists(saves.Path() / "publishing.jsonl"));
}

TEST_F(PublishedSdksTest, TheAttributionKeyIsNeverWrittenOut) {
    engine::AttributionSdk::Init(world, "ABCDEFGHIJKLMNOPQRSTUV", "");
    engine::AttributionSdk::Init(world, "", "");
    // The raw text is searched, not the parsed fields, so the key would be found under whatever
    // name it was written.
    std::ifstream in(saves.Path() / "publishing.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("ABCDEFGHIJKLMNOPQRSTUV"), std::string::npos);
    const auto lines = Lines(saves.Path() / "publishing.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["values"]["devKey"], "set");
    EXPECT_EQ(lines[1]["values"]["devKey"], "missing");
}

TEST_F(PublishedSdksTest, AnUnwritableFolderIsReportedAndTheCallerGoesOn) {
    // A file where the save folder should be: nothing can be made inside it.
    const auto blocked = saves.Path() / "blocked";
    std::ofstream(blocked) << "x";
    engine::Paths::Of(world).SetSaveFolder(blocked);
    EXPECT_NO_THROW(engine::CrashReporter::Log(world, "This is a log message."));
    // The second call covers the state left behind by a first write that failed.
    EXPECT_NO_THROW(engine::CrashReporter::Log(world, "again"));
}

}  // namespace
