#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "engine/io/Paths.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "progress/ProgressFixture.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "story/ROOT_Timeline.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "support/FakeLevelManager.h"
#include "support/TempFolder.h"

namespace publishing_test {

// The launcher with a content id of its own (a game cutscene has no level id) and a cutscene
// that may be playing.
class ContentLauncher : public testsupport::FakeLevelLauncher {
public:
    std::string contentID;
    bool cutsceneRunning = false;
    const std::string& ContentID() const override { return contentID; }
    bool IsCutsceneRunning() const override { return cutsceneRunning; }
};

// A level's main gameplay as the level end reads it: score, stars, side objective, critter.
class PlayedCore : public Mechanics::BaseGameplayCore {
public:
    bool critter = false;
    bool CritterFound() const override { return critter; }
    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}
};

class PlayedLevel : public testsupport::FakeLevelManager {
public:
    PlayedCore* core = nullptr;
    Mechanics::BaseGameplayCore* MainGameplay() const override { return core; }
};

// The app root that may say the map was entered from gameplay.
class PublishingAppRoot : public testsupport::FakeAppRoot {
public:
    bool cameFromGameplay = false;
    bool CameFromGameplay() const override { return cameFromGameplay; }
};

using Line = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;

// The publisher's manager subscribed to a hub, with a story of levels: "1_1" (number "1",
// position 1), "2_2" (number "12", position 12) and the mystery-location level "ml_1"
// (number "13", position 13). Its analytics go to a save folder of the test's own.
class PublishingWorld : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Paths::Of(*world).SetSaveFolder(saves.Path());
        sheets = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        sheets->StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>(
            R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], ["1_1", "1", "10", "20", "30"],
                           ["2_2", "12", "10", "20", "30"], ["ml_1", "13", "10", "20", "30"]]})",
            "StoryLevels");
        for (auto& [id, position] : std::vector<std::pair<std::string, int>>{{"1_1", 1}, {"2_2", 12}, {"ml_1", 13}})
            sheets->StoryLevelsSheet->rows.find(std::string_view(id))->second.levelNumber = position;
        app = world->CreateObject("App")->AddComponent<PublishingAppRoot>();
        app->mainSheets = sheets.get();
        app->mysteryLevels = {"ml_1"};
        launcher = world->CreateObject("Launcher")->AddComponent<ContentLauncher>();
        launcher->levelID = "";
        manager = config->gameObject()->AddComponent<Root::QuillmoorPublishingManager>();
        manager->SubscribeToEvents();
    }

    // Every analytics line written since the last call, as (event, values in order); the
    // time is checked to be there and dropped.
    std::vector<Line> TakeLines() {
        std::vector<Line> lines;
        const auto file = saves.Path() / "analytics.jsonl";
        {
            std::ifstream in(file);
            for (std::string text; std::getline(in, text);) {
                const auto json = nlohmann::ordered_json::parse(text);
                EXPECT_TRUE(json.contains("time") && json["time"].is_number()) << text;
                Line line{json["event"].get<std::string>(), {}};
                for (const auto& item : json["values"].items()) line.second.emplace_back(item.key(), item.value().get<std::string>());
                lines.push_back(std::move(line));
            }
        }
        // Emptied, not removed: the analytics SDK keeps its file open.
        std::ofstream(file, std::ios::trunc);
        return lines;
    }
    std::string AnalyticsText() {
        std::ifstream in(saves.Path() / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    testsupport::TempFolder saves{"publishing"};
    std::unique_ptr<Root::ROOT_MainSpreadSheet> sheets;
    PublishingAppRoot* app = nullptr;
    ContentLauncher* launcher = nullptr;
    Root::QuillmoorPublishingManager* manager = nullptr;
};

}  // namespace publishing_test
