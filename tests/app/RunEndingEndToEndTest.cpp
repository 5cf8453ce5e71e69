// How a headless run ends when the game cannot go on by itself: a scripted wait while the
// game is paused, and a stop signal from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/GameRun.h"
#include "support/SettingsFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The pause menu stops the game clock, so the wait's game time never passes: after sixty
// seconds of the stopped clock the run names the line and fails.
TEST(RunEndingEndToEnd, AWaitInThePausedLevelIsReportedAndEndsTheRunWithOne) {
    testsupport::TempFolder folder("game-paused-wait");
    std::ofstream(folder.Path() / "script.txt") << "click MenuButton\nwait 100\n";
    const testsupport::GameRun run =
        testsupport::RunGame(folder.Path(), "--level 1_1 --input-script " + (folder.Path() / "script.txt").string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Input script line 1: click MenuButton"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Input script line 2: the wait could not end: the game clock stood still for 60 seconds"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Headless run stopped after"), std::string::npos) << "the run did not wait for its frame cap";
}

// A game started in the background, its output in folder/output.txt.
pid_t StartGame(const fs::path& folder, const std::string& args) {
    // The sanitizer's leak scan at exit takes most of a second by itself; it is not the
    // game's quitting, which is what is timed here (the other runs check for leaks).
    const std::string cmd = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" exec " + std::string(GAME_BINARY) +
                            " --data " GAME_TEST_DATA_DIR " --headless --save-dir " + (folder / "save").string() + " " +
                            args + " > " + (folder / "output.txt").string() + " 2>&1";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits up to `limit` for the process; its exit status, or -1 when it is still running.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (Clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A new player names the profile, turns the music up in the settings (a choice the game keeps
// in memory until it saves on quitting) and leaves the game waiting; then the signal comes.
// The run must end inside that wait: the line after it never plays and no frame cap is met.
// (How fast it quits is not timed here: a loaded machine makes any wall-clock limit flaky.)
TEST(RunEndingEndToEnd, AStopSignalQuitsInsideTheWaitAndSavesThroughTheQuitRoad) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        testsupport::TempFolder folder("game-stop-signal");
        // The music slider's right end, where the settings panel shows it. A skipped click
        // after a short wait says the slider has taken the tap and its release.
        std::ofstream(folder.Path() / "script.txt") << testsupport::kFreshSavePreamble
                                                    << "click SettingsButton\nclick SettingsPanelButton\nwait 1\ntap 1000 509\n"
                                                       "wait 0.5\nclick-if NothingToClick 0\nwait 3000\nclick-if NothingToClick 0\n";
        const pid_t pid = StartGame(folder.Path(), "--input-script " + (folder.Path() / "script.txt").string());
        ASSERT_GT(pid, 0);
        const int first = testsupport::kFreshSavePreambleLines;
        const std::string settled = "Input script line " + std::to_string(first + 6) + ": no \"NothingToClick\" to click; skipped";
        const std::string afterWait = "Input script line " + std::to_string(first + 8) + ":";
        // Generous: only a run that never gets there waits this long.
        const auto givenUp = Clock::now() + std::chrono::seconds(300);
        while (testsupport::FileText(folder.Path() / "output.txt").find(settled) == std::string::npos && Clock::now() < givenUp &&
               waitpid(pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string before = testsupport::FileText(folder.Path() / "output.txt");
        ASSERT_NE(before.find(settled), std::string::npos) << before;

        const auto sent = Clock::now();
        ASSERT_EQ(kill(pid, signal), 0);
        const int status = WaitFor(pid, std::chrono::seconds(300));
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
        if (status < 0) {
            kill(pid, SIGKILL);
            WaitFor(pid, std::chrono::seconds(5));
        }
        const std::string output = testsupport::FileText(folder.Path() / "output.txt");
        EXPECT_EQ(status, 0) << "after " << took << " ms\n" << output;
        EXPECT_NE(output.find(std::string("Quitting on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT")), std::string::npos)
            << output;
        EXPECT_EQ(output.find(afterWait), std::string::npos) << "the run played on past the wait the signal came in\n" << output;
        EXPECT_EQ(output.find("Headless run stopped after"), std::string::npos) << output;

        auto rows = testsupport::ReadRows(folder.Path() / "save" / "settings.sqlite");
        ASSERT_TRUE(rows.count("PlayerProfile0")) << output;
        EXPECT_NE(rows["PlayerProfile0"].bytes.find("\"playerName\":\"Mia\""), std::string::npos);
        ASSERT_TRUE(rows.count("MUSIC_VOLUME_KEY"));
        EXPECT_GT(std::atof(rows["MUSIC_VOLUME_KEY"].bytes.c_str()), 0.8) << "the music choice was saved on the way out";
    }
}

}  // namespace
