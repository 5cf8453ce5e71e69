#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "boot/CoreComponents.h"
#include "core/ROOT_DebugManager.h"
#include "boot/ROOT_MainManager.h"
#include "core/Switches.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/io/FileRequest.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace coretest {

// A fresh save folder, a world, and the game's class-wide state put back to its start.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        saveDir_ = std::filesystem::temp_directory_path() / ("core_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(saveDir_);
        Root::RegisterCoreComponents();
        NewWorld();
        engine::SceneFiles::Of(*world_).SetSceneFolder(std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes");
        engine::SceneFiles::Of(*world_).SetTemplateFolder(std::filesystem::path(GAME_TEST_DATA_DIR) / "templates");
        ResetGlobals();
    }
    void TearDown() override {
        world_.reset();
        ResetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
    // A new world_ in place of the last one (which ends first: one world is current at a time),
    // on the test's folders. Files are read inline, as in headless runs, so the frame a read
    // ends on is always the same.
    void NewWorld() {
        world_.reset();
        world_ = std::make_unique<engine::World>();
        engine::FileRequest::SetSynchronous(*world_, true);
        UseTestFolders();
    }
    // The test's save and data folders in world_ (a world made in place of the first one
    // starts from the defaults).
    void UseTestFolders() {
        engine::Paths& paths = engine::Paths::Of(*world_);
        paths.SetSaveFolder(saveDir_);
        paths.SetDataFolder(dataDir_);
    }
    static void ResetGlobals() {
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::timelineErrorLog().clear();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world_->Step(1.0f / 60.0f);
    }
    // Steps until `done` holds or the frames run out; true when it held.
    template <class Done>
    bool StepUntil(Done done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world_->Step(1.0f / 60.0f);
        }
        return done();
    }
    std::filesystem::path LogFolder() const { return saveDir_ / "log"; }
    // The log's records as a CSV reader sees them: a line break inside quotes stays in its record.
    std::vector<std::string> LogLines() const {
        std::ifstream in(LogFolder() / Root::Reach<Root::Switches>().logFileName, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::vector<std::string> records;
        std::string current;
        bool quoted = false;
        for (char c : all.str()) {
            if (c == '"') quoted = !quoted;
            if (c == '\n' && !quoted) {
                records.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty()) records.push_back(current);
        return records;
    }
    // The line without its time field.
    static std::string AfterTime(const std::string& line) {
        const size_t semi = line.find(';');
        return semi == std::string::npos ? line : line.substr(semi);
    }
    std::filesystem::path WriteScene(const std::string& name, const std::string& json) {
        auto path = saveDir_ / (name + ".json");
        std::ofstream(path) << json;
        return path;
    }

    std::filesystem::path saveDir_;
    std::filesystem::path dataDir_ = GAME_TEST_DATA_DIR;
    std::unique_ptr<engine::World> world_;
};

}  // namespace coretest
