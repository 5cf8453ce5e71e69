#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

TEST(StartUpBinary, LevelsValidationErrorExitsWithOne) {
    const fs::path root = Folder("broken");
    const fs::path data = root / "data";
    fs::create_directories(data);
    for (const char* folder : {"main", "lang_project", "lang_common", "scenes", "templates"})
        fs::copy(fs::path(GAME_TEST_DATA_DIR) / folder, data / folder, fs::copy_options::recursive);
    fs::copy_file(fs::path(GAME_TEST_FIXTURES_DIR) / "startup_broken_levels" / "main" / "StoryLevels.json",
                  data / "main" / "StoryLevels.json", fs::copy_options::overwrite_existing);
    EXPECT_EQ(RunGame(data, root / "save"), 1);
    const std::string log = LogText(root / "save");
    EXPECT_NE(log.find(";Error;Levels validation error."), std::string::npos);
    EXPECT_EQ(log.find("Application started"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
