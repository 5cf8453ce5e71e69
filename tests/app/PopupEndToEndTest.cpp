// The built game runs headless from its base scene to the main menu, driven by an input
// script: the back key asks before quitting, and the back key again closes the question; yes
// ends the run, whether clicked or reached and pressed with the keyboard or a gamepad alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string output;
};

fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("game-popup-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    return dir;
}

// Frames enough for the fresh save's preamble, played before each test's own script.
constexpr int kPreambleFrames = 13 * 60;

// "Input script line N" of the test's own script, whose lines follow the preamble's.
std::string ScriptLine(int n) { return "Input script line " + std::to_string(testsupport::kFreshSavePreambleLines + n); }

GameRun RunGame(const fs::path& folder, const std::string& script, int frames) {
    const fs::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << testsupport::kFreshSavePreamble << script;
    frames += kPreambleFrames;
    const fs::path out = folder / "output.txt";
    const std::string cmd = std::string(GAME_BINARY) + " --data " GAME_TEST_DATA_DIR " --headless --save-dir " +
                            (folder / "save").string() + " --frames " + std::to_string(frames) + " --input-script " +
                            scriptFile.string() + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string LogText(const fs::path& folder) {
    std::string all;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder / "save" / "log", ec)) {
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

constexpr const char* kShow = ";Root;Popup show.;Popup;ConfirmationPopup";
constexpr const char* kHide = ";Root;Popup hide.;Popup;ConfirmationPopup";

TEST(PopupEndToEnd, TheBackKeyOnTheMainMenuOpensTheQuitQuestionAndTheSecondClosesIt) {
    // From the keyboard and from the pad.
    for (const std::string back : {"key back", "pad back"}) {
        SCOPED_TRACE(back);
        const fs::path folder = FreshFolder(back == "key back" ? "back" : "pad-back");
        // The main menu is up after about 6.5 s of game time; the frame limit ends the run.
        const GameRun run = RunGame(folder, "wait 8\n" + back + "\nwait 1\n" + back + "\nwait 1\n", 900);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
        const std::string log = LogText(folder);
        ASSERT_EQ(Count(log, kShow), 1u) << log;
        ASSERT_EQ(Count(log, kHide), 1u) << log;
        EXPECT_LT(log.find(kShow), log.find(kHide));
        fs::remove_all(folder);
    }
}

TEST(PopupEndToEnd, YesOnTheQuitQuestionEndsTheRun) {
    const fs::path folder = FreshFolder("quit");
    // Without the quit, line 6 would be played long before the frame limit; the run ends
    // in the frame of the click, before the player reports line 4.
    const GameRun run = RunGame(folder, "wait 8\nkey back\nwait 1\nclick confirmButton\nwait 5\nkey back\n", 1500);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(ScriptLine(2) + ": key back"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(ScriptLine(6)), std::string::npos) << run.output;
    EXPECT_EQ(Count(LogText(folder), kShow), 1u);
    fs::remove_all(folder);
}

TEST(PopupEndToEnd, TheKeyboardAloneOrAGamepadAloneAnswersYesAndEndsTheRun) {
    struct Walk {
        const char* label;
        const char* script;
    };
    // The question opens with "no" selected; one step right selects "yes".
    const std::vector<Walk> walks = {
        {"keyboard", "wait 8\nkey back\nwait 1\nkey Right\nwait 0.5\nkey Return\nwait 5\nkey back\n"},
        {"gamepad", "wait 8\npad back\nwait 1\npad dpright\nwait 0.5\npad a\nwait 5\nkey back\n"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("yes-") + walk.label);
        const GameRun run = RunGame(folder, walk.script, 1500);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(ScriptLine(6)), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(ScriptLine(8)), std::string::npos) << run.output;
        const std::string log = LogText(folder);
        EXPECT_EQ(Count(log, kShow), 1u) << log;
        EXPECT_EQ(Count(log, ";Button clicked;Button;confirmButton\n"), 1u) << log;
        EXPECT_EQ(Count(log, ";Button clicked;Button;declineButton\n"), 0u) << log;
        fs::remove_all(folder);
    }
}

}  // namespace
