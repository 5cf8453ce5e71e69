// The built game is played by the keyboard alone or by a gamepad alone. In the widget gallery
// opened by itself, the selection walks from the Play button down to Previous, right to Next,
// and Next is pressed; the run's output says what was selected and pressed, in order. In the
// whole game, from the main menu, the selection goes down to the language button, presses it,
// walks the language popup's list to German and chooses it; the CSV log shows each press, the
// popup and the language change, and the choice is stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SharedRuns.h"
#include "support/GameRun.h"
#include "support/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string output;
};

fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("game-navigation-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    return dir;
}

GameRun RunGallery(const fs::path& folder, const std::string& script) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const fs::path out = folder / "output.txt";
    const std::string cmd = std::string(GAME_BINARY) + " --data " GAME_TEST_DATA_DIR " --headless --save-dir " +
                            (folder / "save").string() + " --scene ui_gallery --frames 400 --input-script " + file.string() +
                            " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The whole game from its base scene, headless, with the fresh save's preamble (and its
// frames) before the script; out: its CSV log.
GameRun RunGame(const fs::path& folder, const std::string& script, int frames, std::string& log) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << testsupport::kFreshSavePreamble << script;
    frames += 16 * 60;
    const fs::path out = folder / "output.txt";
    const std::string cmd = std::string(GAME_BINARY) + " --data " GAME_TEST_DATA_DIR " --headless --save-dir " +
                            (folder / "save").string() + " --frames " + std::to_string(frames) + " --input-script " +
                            file.string() + " > " + out.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream text, csv;
    text << std::ifstream(out).rdbuf();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / "save" / "log", ec)) csv << std::ifstream(entry.path()).rdbuf();
    log = csv.str();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

struct Walk {
    const char* label;
    const char* script;
};

TEST(NavigationEndToEnd, TheKeyboardAloneOrAGamepadAloneWalksTheGalleryAndPressesAButton) {
    const std::vector<Walk> walks = {
        {"keyboard", "wait 0.5\nkey Down\nwait 0.5\nkey Right\nwait 0.5\nkey Return\nwait 0.5\n"},
        {"gamepad", "wait 0.5\npad dpdown\nwait 0.5\npad dpright\nwait 0.5\npad a\nwait 0.5\n"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(walk.label);
        const GameRun run = RunGallery(folder, walk.script);
        ASSERT_EQ(run.status, 0) << run.output;
        size_t at = 0;
        for (const char* line : {"Play Button selected", "Previous Button selected", "Next Button selected", "Next Button pressed"}) {
            const size_t found = run.output.find(line, at);
            EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at << "\n" << run.output;
            if (found != std::string::npos) at = found;
        }
        EXPECT_EQ(Count(run.output, "Next Button pressed"), 1) << run.output;
        EXPECT_EQ(Count(run.output, "Play Button pressed"), 0) << run.output;
        EXPECT_EQ(Count(run.output, "Previous Button pressed"), 0) << run.output;
        fs::remove_all(folder);
    }
}

TEST(NavigationEndToEnd, TheKeyboardAloneOrAGamepadAloneChoosesALanguageFromTheMainMenu) {
    // The main menu is up after about 6.5 s of game time with the play button selected.
    const std::vector<Walk> walks = {
        {"keyboard", "wait 8\nkey Down\nwait 0.5\nkey Return\nwait 1\nkey Down\nwait 0.3\nkey Down\nwait 0.3\nkey Return\nwait 2\n"},
        {"gamepad", "wait 8\npad dpdown\nwait 0.5\npad a\nwait 1\npad dpdown\nwait 0.3\npad dpdown\nwait 0.3\npad a\nwait 2\n"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("menu-") + walk.label);
        std::string log;
        const GameRun run = RunGame(folder, walk.script, 840, log);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Input script failed"), std::string::npos) << run.output;
        size_t at = 0;
        for (const char* line : {";Menu shown;Menu;MainMenuRoot\n", ";Popup show.;Popup;LanguagePopup\n",
                                 ";Button clicked;Button;LanguageButton\n", ";Button clicked;Button;LanguageButton_de\n",
                                 ";Language changed;Old / New;en;de\n", ";Popup hide.;Popup;LanguagePopup\n"}) {
            const size_t found = log.find(line, at);
            EXPECT_NE(found, std::string::npos) << line << " missing after offset " << at << "\n" << log;
            if (found != std::string::npos) at = found;
        }
        // Only the walked-to buttons were pressed, each once (the preamble's answers aside).
        const int answers = Count(log, ";Button clicked;Button;PrivacyAcceptButton\n") + Count(log, ";Button clicked;Button;NewProfileOkButton\n");
        EXPECT_EQ(Count(log, ";Button clicked;") - answers, 2) << log;
        EXPECT_EQ(Count(log, ";Button clicked;Button;PlayButton\n"), 0) << log;
        EXPECT_EQ(testsupport::ReadRows(folder / "save" / "settings.sqlite")["LANGUAGE"].bytes, "de");
        fs::remove_all(folder);
    }
}

// A new player with only keys or a pad: the privacy question comes first, then the name
// question; each takes its press (the Play button behind them does not), then the menu walks
// as usual.
TEST(NavigationEndToEnd, OnAFreshSaveKeysOrAPadAloneAnswerTheNameQuestionThenWalkTheMenu) {
    const std::vector<Walk> walks = {
        {"keyboard", "wait 9.5\nkey Return\nwait 1.5\nkey Return\nwait 1\nkey Down\nwait 0.5\nkey Return\nwait 2\n"},
        {"gamepad", "wait 9.5\npad a\nwait 1.5\npad a\nwait 1\npad dpdown\nwait 0.5\npad a\nwait 2\n"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("first-") + walk.label);
        const fs::path script = folder / "script.txt";
        std::ofstream(script) << walk.script;
        const testsupport::GameRun run = testsupport::RunGame(folder, "--frames 1080 --input-script " + script.string());
        ASSERT_EQ(run.status, 0) << run.output;
        const auto lines = testsupport::LogLines(folder);
        const size_t none = lines.size();
        const size_t policy = testsupport::FindLine(lines, {"Popup show.", "PrivacyPolicyPopup"});
        const size_t accepted = testsupport::FindLine(lines, {"Button clicked", "PrivacyAcceptButton"}, policy);
        ASSERT_LT(accepted, none) << "the privacy question was not answered";
        // The accept's click opens the name question, so its show is logged before the click.
        const size_t asked = testsupport::FindLine(lines, {"Popup show.", "NewProfilePopup"}, policy);
        const size_t answered = testsupport::FindLine(lines, {"Button clicked", "NewProfileOkButton"}, accepted);
        const size_t language = testsupport::FindLine(lines, {"Popup show.", "LanguagePopup"}, answered);
        ASSERT_LT(asked, none) << run.output;
        ASSERT_LT(answered, none) << "the name question was not answered";
        // One press, one question: the name is answered by the second press, 1.5 s after the first.
        EXPECT_GT(std::stod(lines[answered][0]), std::stod(lines[accepted][0]) + 1.0) << "one press answered both";
        EXPECT_LT(language, none) << "the menu did not take the keys after the question";
        EXPECT_EQ(testsupport::FindLine(lines, {"Button clicked", "PlayButton"}), none) << "the press went through to Play";
        EXPECT_NE(testsupport::ReadRows(folder / "save" / "settings.sqlite")["PlayerProfile0"].bytes.find("\"playerName\":\"Player\""),
                  std::string::npos);
        fs::remove_all(folder);
    }
}

// A returning player on the map with only keys or a pad: the selection walks from the map
// menu's buttons over the markers down into the navigation bar, presses level 4_1's button, and
// the briefing that opens has Play selected: one more press starts the level.
TEST(NavigationEndToEnd, OnTheMapKeysOrAPadAloneOpenALevelsBriefingAndStartIt) {
    const std::vector<Walk> walks = {
        {"keyboard", "wait 8\nkey Return\nwait 4\nkey Down\nwait 0.4\nkey Left\nwait 0.4\nkey Left\nwait 0.4\nkey Left\nwait 0.4\nkey Down\n"
                     "wait 0.4\nkey Return\nwait 1.5\nkey Return\nwait 8\n"},
        {"gamepad", "wait 8\npad a\nwait 4\npad dpdown\nwait 0.4\npad dpleft\nwait 0.4\npad dpleft\nwait 0.4\npad dpleft\nwait 0.4\npad dpdown\n"
                    "wait 0.4\npad a\nwait 1.5\npad a\nwait 8\n"},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.label);
        const fs::path folder = FreshFolder(std::string("map-") + walk.label);
        // First the mouse, on the new player's road: the profile named, the intro played and
        // 4_1 won, which ends on the map.
        const testsupport::Played first = testsupport::kFreshStartRun.Read();
        ASSERT_LT(testsupport::FindLine(first.lines, {"Menu shown", "MapMenu"}), first.lines.size()) << first.run.output;
        testsupport::kFreshStartRun.CopySaveTo(folder);

        const fs::path script = folder / "keys.txt";
        std::ofstream(script) << walk.script;
        const testsupport::GameRun run = testsupport::RunGame(folder, "--frames 1800 --input-script " + script.string());
        ASSERT_EQ(run.status, 0) << run.output;
        const auto lines = testsupport::LogLines(folder);
        const size_t none = lines.size();
        const size_t map = testsupport::FindLine(lines, {"Menu shown", "MapMenu"});
        const size_t button = testsupport::FindLine(lines, {"Button clicked", "LevelButton_4_1"}, map);
        const size_t briefing = testsupport::FindLine(lines, {"Popup show.", "BriefingPopup"}, map);
        const size_t play = testsupport::FindLine(lines, {"Button clicked", "BriefingPlayButton"}, button);
        ASSERT_LT(map, none) << run.output;
        ASSERT_LT(button, none) << "the level button was not reached";
        ASSERT_LT(briefing, none);
        ASSERT_LT(play, none) << "the briefing's Play was not selected";
        EXPECT_LT(testsupport::FindLine(lines, {"Level started", "4_1"}, play), none);
        fs::remove_all(folder);
    }
}

TEST(NavigationEndToEnd, AScriptNamingAPadButtonThatDoesNotExistEndsTheRun) {
    const fs::path folder = FreshFolder("badpad");
    const GameRun run = RunGallery(folder, "wait 0.2\npad trigger9\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    fs::remove_all(folder);
}

}  // namespace
