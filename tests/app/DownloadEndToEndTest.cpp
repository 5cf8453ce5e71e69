// The built game downloads its base packs from a content server started by the test, as a
// player's first start would, and finds them in its save folder on the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/HttpTestServer.h"
#include "support/PackSource.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FilesUnder;
using testsupport::HttpTestServer;
using testsupport::ReadFile;

struct GameRun {
    int status = -1;
    std::string output;  // what the game printed
    std::string log;     // its CSV log
};

// Ten seconds of game time at the fixed frame time reach the main menu with room to spare;
// headless runs download inline, so the frames do not depend on the machine's speed.
GameRun RunGame(const fs::path& save, const std::string& contentUrl) {
    const fs::path out = save.parent_path() / (save.filename().string() + "-output.txt");
    const std::string cmd = std::string(GAME_BINARY) + " --headless --frames 900 --data " GAME_TEST_DATA_DIR " --save-dir " +
                            save.string() + " --content-url " + contentUrl + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    GameRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), {}};
    if (fs::is_directory(save / "log")) {
        for (const auto& entry : fs::directory_iterator(save / "log")) run.log += ReadFile(entry.path());
    }
    return run;
}

bool ReachedTheMainMenu(const GameRun& run) {
    // The main scene's content is loaded with no level.
    return run.log.find(";Root;Application started;") != std::string::npos &&
           run.log.find(";Root;Content loaded.;Level ID;\n") != std::string::npos;
}

// The pack that delivers a bundle, as the shipped settings say.
std::string PackOf(const std::string& bundle) {
    const nlohmann::json settings =
        nlohmann::json::parse(ReadFile(fs::path(GAME_TEST_DATA_DIR) / "resources/Settings/AssetBundlesSettings.json"));
    for (const char* list : {"nonSceneBundlesSettings", "sceneBundlesSettings"}) {
        for (const auto& setting : settings.at(list)) {
            if (setting.at("assetBundleName") == bundle) return setting.at("providerTag").get<std::string>();
        }
    }
    ADD_FAILURE() << bundle << " is in no pack";
    return "<none>";
}

class DownloadEndToEndTest : public testing::Test {
protected:
    testsupport::TempFolder folder_{"game-download"};
    HttpTestServer server_{fs::path(GAME_TEST_DATA_DIR) / "packs"};
    const std::string basePack_ = PackOf("ab_default_assets");
    const std::string themePack_ = PackOf("ab_theme_assets");
};

TEST_F(DownloadEndToEndTest, AFirstStartDownloadsTheBasePacksAndTheNextRequestsNone) {
    const fs::path save = folder_.Path() / "save";
    const GameRun first = RunGame(save, server_.BaseUrl());
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Downloading AssetBundles for: ab_default_assets and ab_theme_assets"), std::string::npos)
        << first.output;
    EXPECT_TRUE(ReachedTheMainMenu(first)) << first.log;
    EXPECT_EQ(server_.RequestCount("/" + basePack_ + "/ab_default_assets"), 1);
    EXPECT_EQ(server_.RequestCount("/" + themePack_ + "/ab_theme_assets"), 1);
    const fs::path downloaded = save / "packs" / basePack_ / "ab_default_assets";
    EXPECT_TRUE(ReadFile(downloaded) == ReadFile(fs::path(GAME_TEST_DATA_DIR) / "packs" / basePack_ / "ab_default_assets"));

    const int baseRequests = server_.RequestCountUnder("/" + basePack_ + "/");
    const int themeRequests = server_.RequestCountUnder("/" + themePack_ + "/");
    const GameRun second = RunGame(save, server_.BaseUrl());
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(ReachedTheMainMenu(second)) << second.log;
    EXPECT_EQ(server_.RequestCountUnder("/" + basePack_ + "/"), baseRequests) << "the second start requests no pack";
    EXPECT_EQ(server_.RequestCountUnder("/" + themePack_ + "/"), themeRequests) << "the second start requests no pack";
}

// A server that serves a tampered bundle: the game goes on with what it has, shows the
// error, and keeps nothing of the tampered file.
TEST_F(DownloadEndToEndTest, ATamperedPackLeavesTheGameRunningWithTheErrorShown) {
    server_.SetFault("/" + themePack_ + "/ab_theme_assets", HttpTestServer::Fault::Tamper);
    const fs::path save = folder_.Path() / "save";
    const GameRun run = RunGame(save, server_.BaseUrl());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("IntegrityError"), std::string::npos) << run.output;
    EXPECT_NE(run.log.find(";Root;Popup show.;Popup;ConfirmationPopup"), std::string::npos) << "the download error popup\n" << run.log;
    EXPECT_TRUE(ReachedTheMainMenu(run)) << run.log;
    for (const std::string& file : FilesUnder(save)) {
        EXPECT_EQ(file.find("ab_theme_assets"), std::string::npos) << file;
        EXPECT_EQ(file.find(".partial"), std::string::npos) << file;
    }
}

}  // namespace
