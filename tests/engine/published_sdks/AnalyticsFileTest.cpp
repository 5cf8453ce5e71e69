// The analytics file as readers meet it: every text escaped so each line parses back to what
// was sent, the file kept open across events yet emptied by truncating, and a new save
// folder getting a file of its own.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/published_sdks/PublishedSdks.h"
#include "support/TempFolder.h"

namespace {

// Parses one JSON value per line. A malformed or blank line throws and so fails the test, while a
// file that can't be opened gives an empty list.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(AnalyticsFile, EveryTextReadsBackAsSent) {
    testsupport::TempFolder saves("analytics-file");
    engine::World world;
    engine::Paths::Of(world).SetSaveFolder(saves.Path());
    // The control character literal is split after \x07 because the hex escape would otherwise
    // take the following "a" as another digit.
    const std::vector<std::string> texts = {"plain", "say \"hi\"", "back\\slash", "two\nlines\ttab\rreturn",
                                            std::string("bell\x07" "and\x1f"), "Zürich 東京", ""};
    // Each text goes out as event name, key and value, so the escaping is tried in all three
    // places.
    for (const std::string& text : texts) engine::AttributionSdk::SendEvent(world, text, {{text, text}, {"k", text}});
    const auto lines = Lines(saves.Path() / "analytics.jsonl");
    // Seven events must give seven lines: a line break written unescaped would split its event in
    // two.
    ASSERT_EQ(lines.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["event"], texts[i]);
        EXPECT_EQ(lines[i]["values"][texts[i]], texts[i]);
        EXPECT_EQ(lines[i]["values"]["k"], texts[i]);
        EXPECT_TRUE(lines[i]["time"].is_number());
    }
}

TEST(AnalyticsFile, AReaderEmptiesTheOpenFileByTruncatingItAndANewSaveFolderGetsItsOwn) {
    testsupport::TempFolder first("analytics-file"), second("analytics-file");
    engine::World world;
    engine::Paths::Of(world).SetSaveFolder(first.Path());
    engine::AttributionSdk::SendEvent(world, "one", {});
    // Truncates through a second handle, closed again at the end of this statement, while the
    // world that wrote "one" lives on.
    std::ofstream(first.Path() / "analytics.jsonl", std::ios::trunc);
    engine::AttributionSdk::SendEvent(world, "two", {});
    auto lines = Lines(first.Path() / "analytics.jsonl");
    // A writer going on from its old offset would leave a gap of zero bytes before "two", and the
    // line would not parse.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "two") << "written at the new end, after no gap";

    // The same world changes folder between two events, so the next one must not go to the file
    // already in use.
    engine::Paths::Of(world).SetSaveFolder(second.Path());
    engine::AttributionSdk::SendEvent(world, "three", {});
    lines = Lines(second.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "three");
    // Still just "two": the third event left the first folder's file alone.
    EXPECT_EQ(Lines(first.Path() / "analytics.jsonl").size(), 1u);
}

}  // namespace
