/*
 * Runs the built game as a child process and judges it from outside, by its exit code and the
 * files it leaves in its save folder. A test that plays the game takes a temporary folder of its
 * own, passes it as the save folder and deletes it at the end. Input scripts are written to disk
 * before the run that reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int RunGame(const std::string& args) {
    std::string cmd = std::string(GAME_BINARY) + " --data " GAME_TEST_DATA_DIR " " + args + " > /dev/null 2>&1";
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512
    // and is unpacked below. A shell that did not exit normally gives -1, which no test expects.
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The process id keeps test processes running side by side apart; within one process each name
// must differ. The folder is only cleared, not created.
std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("game-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(GameBinary, HeadlessRunForFixedFramesExitsCleanly) {
    auto save = FreshFolder("headless");
    EXPECT_EQ(RunGame("--headless --frames 600 --seed 7 --save-dir " + save.string()), 0);
    EXPECT_TRUE(std::filesystem::exists(save / "settings.sqlite"));
    std::filesystem::remove_all(save);
}

// A wrong number of files comes back as a message in place of the log, so the caller's comparison
// fails with the count in view.
std::string OnlyLogFile(const std::filesystem::path& save) {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(save / "log")) files.push_back(e.path());
    if (files.size() != 1) return "expected one log file, found " + std::to_string(files.size());
    std::ifstream in(files[0]);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GameBinary, HeadlessRunsWithTheSameSeedLogTheSameEvents) {
    auto first = FreshFolder("seed-a");
    auto second = FreshFolder("seed-b");
    ASSERT_EQ(RunGame("--headless --frames 400 --seed 11 --save-dir " + first.string()), 0);
    ASSERT_EQ(RunGame("--headless --frames 400 --seed 11 --save-dir " + second.string()), 0);
    const std::string log = OnlyLogFile(first);
    // Two runs with the same wrong file count would return equal messages; this check rules that
    // out before the comparison.
    EXPECT_NE(log.find("Application started"), std::string::npos);
    EXPECT_EQ(log, OnlyLogFile(second));  // times are game time, so equal to the digit
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

TEST(GameBinary, BadArgumentsAndUnknownScenesFail) {
    auto save = FreshFolder("bad");
    EXPECT_EQ(RunGame("--frames -3"), 2);
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_EQ(RunGame("--headless --frames 5 --scene no_such_scene --save-dir " + save.string()), 1);
    std::filesystem::remove_all(save);
}

std::filesystem::path WriteScript(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "script.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(file) << text;
    return file;
}

TEST(GameBinary, InputScriptsThatCannotBePlayedEndAHeadlessRunWithOne) {
    auto save = FreshFolder("script-bad");
    const auto broken = WriteScript(save / "broken", "wait 1\njump over\n");
    EXPECT_EQ(RunGame("--headless --frames 30 --save-dir " + save.string() + " --input-script " + broken.string()), 1);
    EXPECT_EQ(RunGame("--headless --frames 30 --save-dir " + save.string() + " --input-script " + (save / "none.txt").string()), 1);
    // Nothing of that name ever shows: reported after a minute of game time.
    const auto lost = WriteScript(save / "lost", "click noSuchObjectAnywhere\n");
    // 400 frames of 0.5 s make 200 s of game time, well past that minute.
    EXPECT_EQ(RunGame("--headless --fixed-dt 0.5 --frames 400 --save-dir " + save.string() + " --input-script " + lost.string()), 1);
    std::filesystem::remove_all(save);
}

TEST(GameBinary, InputScriptThatEndsLeavesTheRunGoingOn) {
    auto save = FreshFolder("script-ok");
    const auto script = WriteScript(save / "s", "# short\nwait 0.5\nkey back\ntap 10 10\n");
    EXPECT_EQ(RunGame("--headless --frames 200 --save-dir " + save.string() + " --input-script " + script.string()), 0);
    std::filesystem::remove_all(save);
}

}  // namespace
