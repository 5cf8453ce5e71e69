// The sample's story scripts read as script tables without a report, and each plays to its
// end as a timeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TimelineFixture.h"
#include "story/TimelineKeywordTable.h"

namespace fs = std::filesystem;

namespace {

class StoryContentTest : public storytest::TimelineFixture {};

std::vector<fs::path> StoryScripts() {
    std::vector<fs::path> out;
    for (auto& folder : fs::directory_iterator(GAME_TEST_DATA_DIR)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || (name != "cutscenes" && !name.ends_with("_story"))) continue;
        for (auto& file : fs::directory_iterator(folder.path()))
            if (file.path().extension() == ".json") out.push_back(file.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(StoryContentTest, EveryScriptReadsWithoutAReportAndPlaysToItsEnd) {
    const auto scripts = StoryScripts();
    ASSERT_FALSE(scripts.empty());
    bool workshopIntro = false, workshopOutro = false;
    for (const fs::path& file : scripts) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Root::ROOT_DebugManager::errorLog().clear();
        Root::TimelineSheet sheet(text.str(), file.stem().string());
        EXPECT_TRUE(sheet.IsSheetValid) << file;
        EXPECT_FALSE(sheet.data.empty()) << file;
        EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty()) << file << ": " << Root::ROOT_DebugManager::errorLog().front();
        workshopIntro |= file.filename() == "Intro 1.json";
        workshopOutro |= file.filename() == "Outro 1.json";

        auto* timeline = object->AddComponent<Root::ROOT_Timeline>();
        host->current.Reset(timeline);
        timeline->Init(sheet);
        const int before = host->transitions;
        timeline->Play(false);
        Frames(200);
        EXPECT_EQ(host->transitions, before + 1) << file;
    }
    EXPECT_TRUE(workshopIntro);
    EXPECT_TRUE(workshopOutro);
}

// Every keyword of the base table is written in some script of the sample: the story's and the
// game's scripts (which the test above plays to their ends) or a level's gameplay script. A
// keyword whose last row is taken out shows here.
TEST(SampleScripts, EveryBaseKeywordIsWrittenInSomeScriptOfTheSample) {
    const Root::TimelineKeywordTable& table = Root::BaseKeywords();
    std::set<std::string> keywords{"BREAK"};  // read by the timeline itself, not built
    for (const auto& [keyword, build] : table) keywords.insert(keyword);
    EXPECT_EQ(keywords.size(), 32u);

    std::set<std::string> used;
    for (auto& folder : fs::directory_iterator(GAME_TEST_DATA_DIR)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || (name != "cutscenes" && !name.ends_with("_story") && !name.ends_with("_gameplay")))
            continue;
        for (auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".json") continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const Root::TimelineSheet sheet(text.str(), file.path().stem().string());
            for (const auto& row : sheet.data) {
                std::string_view keyword = row.ev;
                // "..." before or after joins a row to its neighbour's block.
                if (keyword.starts_with("...")) keyword.remove_prefix(3);
                if (keyword.ends_with("...")) keyword.remove_suffix(3);
                used.emplace(keyword);
            }
        }
    }
    std::string missing;
    for (const std::string& keyword : keywords)
        if (!used.contains(keyword)) missing += keyword + " ";
    EXPECT_EQ(missing, "") << "keywords written in no script of the sample";
}

}  // namespace
