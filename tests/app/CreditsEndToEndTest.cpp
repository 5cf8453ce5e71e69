// The built game, headless on a fresh save: Credits opened from the settings popup of the main
// menu, once watched to their end and once skipped. Either way the main menu comes back
// uncovered (its picture is no black screen) and its Play button can be clicked: the run
// exits 0, where a button that cannot be clicked within 60 seconds ends it with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;

const std::string kArgs = "--frames 2400 --width 1280 --height 640";
const std::string kOpenCredits = std::string(testsupport::kFreshSavePreamble) + "click SettingsButton\nclick CreditsButton\n";
// The credits last about 15 s from the click, their loading included.
const testsupport::SharedRun kWatched{"CreditsWatched", kArgs,
                                      kOpenCredits + "wait 20\nscreenshot menu.png\nclick PlayButton\nwait 1\n"};
const testsupport::SharedRun kSkipped{"CreditsSkipped", kArgs,
                                      kOpenCredits + "click SkipButton\nwait 4\nscreenshot menu.png\nclick PlayButton\nwait 1\n"};

TEST(SharedRun, CreditsWatched) { ASSERT_FALSE(kWatched.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CreditsSkipped) { ASSERT_FALSE(kSkipped.Play().lines.empty()) << "the game logged nothing"; }

struct Case {
    const char* name;
    const testsupport::SharedRun& run;
    bool skipped;
};
const Case kCases[] = {{"watched", kWatched, false}, {"skipped", kSkipped, true}};

TEST(CreditsEndToEnd, AfterTheCreditsTheMainMenuIsBackAndItsPlayButtonIsClicked) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const testsupport::Played played = c.run.Read();
        EXPECT_EQ(played.run.status, 0) << played.run.output;
        const std::vector<LogLine>& lines = played.lines;
        const size_t started = FindLine(lines, {"Credits Started"});
        ASSERT_LT(started, lines.size()) << "the credits button starts the credits";
        const size_t finished = FindLine(lines, {"Credits Finished"}, started);
        ASSERT_LT(finished, lines.size());
        const size_t skip = FindLine(lines, {"Button clicked", "SkipButton"}, started);
        if (c.skipped) EXPECT_LT(skip, finished) << "skipped before their end";
        else EXPECT_EQ(skip, lines.size());
        const size_t menu = FindLine(lines, {"Menu shown", "Menu", "MainMenuRoot"}, finished);
        ASSERT_LT(menu, lines.size()) << "the main menu follows the credits";
        EXPECT_EQ(FindLine(lines, {"Menu shown", "Menu", "MapMenu"}, finished), lines.size()) << "started from the main menu";
        EXPECT_LT(FindLine(lines, {"Button clicked", "PlayButton"}, menu), lines.size()) << played.run.output;
    }
}

TEST(CreditsEndToEnd, TheMainMenuAfterTheCreditsIsNoBlackScreen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const testsupport::PngImage picture(c.run.Folder() / "save" / "menu.png");
        ASSERT_TRUE(picture.Loaded());
        const int pixels = picture.Width() * picture.Height();
        EXPECT_LT(picture.CountNear({0, 0, 0}, 12), pixels / 20) << "the curtain still covers the menu";
        EXPECT_GT(picture.DistinctColours(16), 8u);
    }
}

}  // namespace
