#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/SettingsStore.h"
#include "support/SceneBundles.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("game-startup-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Headless runs read files inline, so start-up takes the same frames every run; ten
// seconds of game time reach the main menu with room to spare.
int RunGame(const fs::path& data, const fs::path& save) {
    const std::string cmd = std::string(GAME_BINARY) + " --headless --frames 600 --data " + data.string() +
                            " --save-dir " + save.string() + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LogText(const fs::path& save) {
    std::string all;
    if (!fs::is_directory(save / "log")) return all;
    for (auto& entry : fs::directory_iterator(save / "log")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

TEST(StartUpBinary, SampleDataStartsAndLogsTheStart) {
    const fs::path save = Folder("good");
    EXPECT_EQ(RunGame(GAME_TEST_DATA_DIR, save), 0);
    EXPECT_NE(LogText(save).find(";Root;Application started;"), std::string::npos);
    fs::remove_all(save);
}

// Folders named relative to where the game is started work as absolute ones do: every bundle
// of the sample opens and the start is logged.
TEST(StartUpBinary, RelativeDataAndSaveFoldersStart) {
    const fs::path root = Folder("relative");
    const fs::path data = fs::path(GAME_TEST_DATA_DIR).lexically_normal();
    const fs::path from = data.parent_path().parent_path();
    const fs::path relativeData = data.lexically_relative(from);
    const std::string cmd = "cd " + from.string() + " && " + std::string(GAME_BINARY) + " --headless --frames 600 --data " +
                            relativeData.string() + " --save-dir " + fs::relative(root / "save", from).string() + " > " +
                            (root / "output.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(root / "output.txt");
    std::stringstream output;
    output << in.rdbuf();
    EXPECT_EQ(output.str().find("is refused"), std::string::npos) << output.str();
    EXPECT_NE(LogText(root / "save").find(";Root;Application started;"), std::string::npos) << output.str();
    fs::remove_all(root);
}

// The parts of the sample data that start-up reads, copied so that a test may break one.
fs::path CopyOfData(const fs::path& root) {
    const fs::path data = root / "data";
    fs::create_directories(data);
    for (const char* folder : {"main", "lang_project", "lang_common", "scenes", "templates"})
        fs::copy(fs::path(GAME_TEST_DATA_DIR) / folder, data / folder, fs::copy_options::recursive);
    testsupport::CopyBundleFolders(GAME_TEST_DATA_DIR, data);
    return data;
}

TEST(StartUpBinary, LevelsValidationErrorExitsWithOne) {
    const fs::path root = Folder("broken");
    const fs::path data = CopyOfData(root);
    fs::copy_file(fs::path(GAME_TEST_FIXTURES_DIR) / "startup_broken_levels" / "main" / "StoryLevels.json",
                  data / "main" / "StoryLevels.json", fs::copy_options::overwrite_existing);
    EXPECT_EQ(RunGame(data, root / "save"), 1);
    const std::string log = LogText(root / "save");
    EXPECT_NE(log.find(";Error;Levels validation error."), std::string::npos);
    EXPECT_EQ(log.find("Application started"), std::string::npos);
    fs::remove_all(root);
}

std::string StoredProfile(const fs::path& save) {
    engine::SettingsStore store;
    if (!store.Open(save)) return "<no store>";
    return store.GetString("PlayerProfile0", "<none>");
}

struct BrokenScene {
    const char* label;
    const char* file;  // under scenes/
    const char* text;
    const char* logLine;  // as the CSV log holds it: quoted when it holds quotes
};

void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.label; }

std::string CaseName(const BrokenScene& c) {
    std::string name = c.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class BrokenSceneBinaryTest : public ::testing::TestWithParam<BrokenScene> {};

// After a good run has stored a profile, a run on data with a broken start-up scene ends
// with status 1, says why in its log and leaves the profile as it was.
TEST_P(BrokenSceneBinaryTest, ExitsWithOneAndKeepsTheProfile) {
    const BrokenScene& c = GetParam();
    const fs::path root = Folder(CaseName(c));
    const fs::path data = CopyOfData(root);
    ASSERT_EQ(RunGame(data, root / "good-save"), 0);
    const std::string profile = StoredProfile(root / "good-save");
    ASSERT_NE(profile, "<none>");
    fs::copy(root / "good-save", root / "save", fs::copy_options::recursive);
    fs::remove_all(root / "save" / "log");

    // The app scene is a loose file; every other scene comes from its bundle.
    if (std::string(c.file) == "base") std::ofstream(data / "scenes" / "base.json", std::ios::trunc) << c.text;
    else testsupport::WriteSceneBundle(data, c.file, c.text);
    EXPECT_EQ(RunGame(data, root / "save"), 1) << c.label;
    const std::string log = LogText(root / "save");
    EXPECT_NE(log.find(std::string(";Error;") + c.logLine), std::string::npos) << c.label << "\n" << log;
    EXPECT_EQ(log.find("Application started"), std::string::npos) << c.label;
    EXPECT_EQ(StoredProfile(root / "save"), profile) << c.label;
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BrokenSceneBinaryTest,
    ::testing::Values(BrokenScene{"config not JSON", "config", "not json",
                                  "Scene 'config' could not be loaded. Game will not start!"},
                      BrokenScene{"config without a list", "config", R"({"objects": {}})",
                                  R"("ROOT_ConfigManager is missing from the scene ""config"". Game will not start!")"},
                      BrokenScene{"base not JSON", "base", "{", "Scene 'base' could not be loaded. Game will not start!"},
                      BrokenScene{"base without a list", "base", R"({"objects": {"name": "MainManager"}})",
                                  "Scene 'base' holds no ROOT_MainManager. Game will not start!"}),
    [](const ::testing::TestParamInfo<BrokenScene>& info) { return CaseName(info.param); });

}  // namespace
