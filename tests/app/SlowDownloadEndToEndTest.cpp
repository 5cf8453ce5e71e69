// Episode 2's pack from a slow content server: the download runs over many frames
// (--background-downloads), so the download popup stays up while the bytes arrive and its bar
// grows, as a player on a slow line sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/HttpTestServer.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

constexpr int kShots = 500;
// The game clock stands still while the popup is up, so no wait could time a picture. A key
// that nothing uses takes a frame to press and release: a small picture then a press, from the
// start, cover the splash and the popup.
std::string Screenshots() {
    std::string lines;
    for (int i = 0; i < kShots; ++i) lines += "screenshot shot" + std::to_string(1000 + i) + ".png\nkey F13\n";
    return lines;
}

const std::string kArgs = "--level 5_1 --fixed-dt 0.05 --frames 1600 --width 320 --height 180 --background-downloads";

TEST(SharedRun, SlowDownload5_1) {
    testsupport::HttpTestServer server(fs::path(GAME_TEST_DATA_DIR) / "packs");
    // About 175 KB in 8 KB pieces 40 ms apart: close to a second.
    for (const char* file : {"/ep2_pack/ab_ep2", "/ep2_pack/ab_scene_5_harbour"})
        server.SetFault(file, testsupport::HttpTestServer::Fault::Throttle, 8 * 1024, 0.04);
    const testsupport::SharedRun run{"SlowDownload5_1", kArgs + " --content-url " + server.BaseUrl(), Screenshots()};
    ASSERT_FALSE(run.Play().lines.empty()) << "the game logged nothing";
}

Played Read() { return testsupport::SharedRun{"SlowDownload5_1", kArgs, Screenshots()}.Read(); }

// Pixels of the bar's fill colour in the band across the middle of the screen, where the
// popup's bar lies.
int FillShown(const fs::path& shot) {
    const testsupport::PngImage image(shot);
    if (!image.Loaded()) return -1;
    const int w = image.Width(), h = image.Height();
    return image.CountNear({77, 191, 89}, 8, w / 5, h * 46 / 100, w * 4 / 5, h * 62 / 100);
}

TEST(SlowDownloadEndToEnd, ThePopupStaysUpWhileThePackArrivesAndItsBarGrows) {
    const Played played = Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t shown = FindLine(lines, {"Popup show.", "DownloadManagerPopup"});
    const size_t hidden = FindLine(lines, {"Popup hide.", "DownloadManagerPopup"}, shown);
    ASSERT_LT(hidden, lines.size()) << testsupport::Tail(lines);
    EXPECT_LT(FindLine(lines, {"Level started", "5_1"}, hidden), lines.size()) << testsupport::Tail(lines);
    const std::string& out = played.run.output;
    EXPECT_NE(out.find("Tags ep2_pack, ep2_pack download success"), std::string::npos) << out;

    std::vector<int> fills;
    for (int i = 0; i < kShots; ++i) {
        const int fill = FillShown(testsupport::SharedRunFolder("SlowDownload5_1") / "save" / ("shot" + std::to_string(1000 + i) + ".png"));
        ASSERT_GE(fill, 0) << "picture " << i << " is missing";
        if (fill > 0) fills.push_back(fill);
    }
    ASSERT_FALSE(fills.empty()) << "no picture shows the popup's bar";
    std::vector<int> steps = fills;
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    EXPECT_GE(steps.size(), 4u) << "the bar grew in steps while the pieces came";
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the bar never moves back";
}

}  // namespace
