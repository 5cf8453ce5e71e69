// Popups a player answers with the back key alone, from the keyboard or the pad: the level
// summary goes on to the map as its continue button does. Without the key, the summary stays.
// The first profile's naming popup takes the key and stays: there is nothing to go back to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;

struct BackRun {
    fs::path folder;
    testsupport::GameRun run;
    std::vector<LogLine> lines;

    // level: empty for a start from the splash, on the fresh save.
    BackRun(const std::string& name, const std::string& script, int frames, const std::string& level = "4_1") : folder(fs::temp_directory_path() / ("game-back-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "save");
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        const std::string start = level.empty() ? "" : "--level " + level + " ";
        run = testsupport::RunGame(folder, start + "--frames " + std::to_string(frames) + " --input-script " + file.string());
        lines = testsupport::LogLines(folder);
    }
    ~BackRun() { fs::remove_all(folder); }
    BackRun(const BackRun&) = delete;
    BackRun& operator=(const BackRun&) = delete;
};

// The workshop's first level, finished at once; its outro plays, then the summary comes up.
constexpr const char* kToTheSummary = "click-if SkipButton 15\nclick completeButton\nwait 9\n";

TEST(BackKeyPopupsEndToEnd, TheBackKeyAloneGoesOnFromTheSummaryToTheMap) {
    struct Case {
        const char* name;
        const char* press;  // empty: no key, the summary stays
        bool goesOn;
    };
    for (const Case c : {Case{"key", "key back\n", true}, Case{"pad", "pad back\n", true}, Case{"none", "", false}}) {
        SCOPED_TRACE(c.name);
        const BackRun r(std::string("summary-") + c.name, std::string(kToTheSummary) + c.press + "wait 3\n", 3000);
        ASSERT_EQ(r.run.status, 0) << r.run.output;
        const auto& lines = r.lines;
        const size_t shown = FindLine(lines, {"Popup show.", "SummaryPopup"});
        ASSERT_LT(shown, lines.size()) << testsupport::Tail(lines);
        const size_t pressed = FindLine(lines, {"Button clicked", "SummaryContinueButton"}, shown);
        EXPECT_EQ(pressed < lines.size(), c.goesOn) << testsupport::Tail(lines);
        if (!c.goesOn) continue;
        const size_t hidden = FindLine(lines, {"Popup hide.", "SummaryPopup"}, pressed);
        EXPECT_LT(hidden, lines.size()) << testsupport::Tail(lines);
        EXPECT_LT(FindLine(lines, {"Menu shown", "MapMenu"}, hidden), lines.size()) << testsupport::Tail(lines);
    }
}

TEST(BackKeyPopupsEndToEnd, TheFirstProfilesNamingPopupStaysOnTheBackKeyAndTheNameStillGoesIn) {
    struct Case {
        const char* name;
        const char* press;
    };
    for (const Case c : {Case{"key", "key back"}, Case{"pad", "pad back"}}) {
        SCOPED_TRACE(c.name);
        // The privacy popup answered; then the back key, twice, on the naming popup.
        const std::string back = std::string(c.press) + "\nwait 1\n";
        const BackRun r(std::string("first-profile-") + c.name,
                        "click-if PrivacyAcceptButton 10\nclick-if NewProfileNameInput 3\n" + back + back +
                            "click NewProfileNameInput\ntype Mia\nclick NewProfileOkButton\nwait 2\n",
                        1500, "");
        ASSERT_EQ(r.run.status, 0) << r.run.output;
        EXPECT_EQ(r.run.output.find("Input script failed"), std::string::npos) << r.run.output;
        const auto& lines = r.lines;
        const size_t shown = FindLine(lines, {"Popup show.", "NewProfilePopup"});
        ASSERT_LT(shown, lines.size()) << testsupport::Tail(lines);
        const size_t ok = FindLine(lines, {"Button clicked", "NewProfileOkButton"}, shown);
        ASSERT_LT(ok, lines.size()) << testsupport::Tail(lines);
        // Open until the name is given: it hides in the OK's frame (the click is logged after
        // what it does), and no other popup comes up before.
        const size_t hidden = FindLine(lines, {"Popup hide.", "NewProfilePopup"}, shown);
        ASSERT_LT(hidden, lines.size()) << testsupport::Tail(lines);
        EXPECT_EQ(lines[hidden][0], lines[ok][0]) << "hidden before the OK: " << testsupport::Tail(lines);
        EXPECT_GT(FindLine(lines, {"Popup show."}, shown + 1), ok) << testsupport::Tail(lines);
    }
}

}  // namespace
