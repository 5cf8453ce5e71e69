// The map turns from the first chapter to the second as a player comes to it: the orchard's
// first level won (its outro by the debug jump), the map offers the orchard's second one in the
// first chapter; that one started from the map and won, the map offers the arena's first level,
// the second chapter's, and changes its sea to that chapter's picture. A screenshot of the map
// is taken each time.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const std::string kLeaveLevel = "click-if SkipButton 30\nwait 3\nkey O\nclick SummaryContinueButton\nwait 4\n";
const testsupport::SharedRun kChapterTwo{
    "MapChapterTwo", "--level 2_1 --seed 3 --fixed-dt 0.05 --frames 3000 --width 640 --height 360",
    kLeaveLevel + "screenshot chapter1.png\nclick LevelButton_2_2\nclick BriefingPlayButton\n" + kLeaveLevel +
        "screenshot chapter2.png\n"};
TEST(SharedRun, MapChapterTwo) { ASSERT_FALSE(kChapterTwo.Play().lines.empty()) << "the game logged nothing"; }

TEST(MapChapterEndToEnd, TheMapChangesFromTheFirstChapterToTheSecondOnceWhenItOffersTheArena) {
    const Played played = kChapterTwo.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const size_t firstMap = FindLine(lines, {"Menu shown", "MapMenu"}, FindLine(lines, {"Level complete.", "2_1", "True"}));
    const size_t secondMap = FindLine(lines, {"Menu shown", "MapMenu"}, FindLine(lines, {"Level complete.", "2_2", "True"}));
    ASSERT_LT(secondMap, lines.size()) << testsupport::Tail(lines);
    EXPECT_LT(firstMap, secondMap);
    const size_t changed = FindLine(lines, {"Map chapter changed."});
    EXPECT_EQ(changed, FindLine(lines, {"Map chapter changed.", "Previous chapter / Chapter", "ch1", "ch2"}, secondMap))
        << "the orchard's map changed its chapter, or the arena's did not";
    EXPECT_EQ(FindLine(lines, {"Map chapter changed."}, changed + 1), lines.size()) << "changed twice";
    EXPECT_EQ(played.run.output.find("Input script failed"), std::string::npos) << played.run.output;
}

// The sea at the screen's right edge, below the settings buttons and beside the level bar,
// is nearest in colour to the shown chapter's sea picture of the three.
TEST(MapChapterEndToEnd, EachMapShowsTheSeaOfItsChapter) {
    const Played played = kChapterTwo.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    auto mean = [](const testsupport::PngImage& image, int x0, int y0, int x1, int y1) {
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                const testsupport::PngImage::Rgb c = image.At(x, y);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            }
        for (double& v : sum) v /= n;
        return sum;
    };
    std::vector<std::array<double, 3>> seas;
    for (const char* chapter : {"ch1", "ch2", "ch3"}) {
        const testsupport::PngImage sea(fs::path(GAME_TEST_DATA_DIR) / "art/map" / (std::string("sea_") + chapter + ".png"));
        ASSERT_TRUE(sea.Loaded()) << chapter;
        seas.push_back(mean(sea, 0, 0, sea.Width(), sea.Height()));
    }
    const struct {
        const char* shot;
        size_t chapter;
    } shots[] = {{"chapter1.png", 0}, {"chapter2.png", 1}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.shot);
        const testsupport::PngImage shot(kChapterTwo.Folder() / "save" / s.shot);
        ASSERT_TRUE(shot.Loaded()) << played.run.output;
        const std::array<double, 3> edge = mean(shot, shot.Width() - 14, shot.Height() * 16 / 25, shot.Width(), shot.Height() * 18 / 25);
        size_t nearest = 0;
        double best = 1e9;
        for (size_t i = 0; i < seas.size(); ++i) {
            double d = 0;
            for (int k = 0; k < 3; ++k) d += (edge[k] - seas[i][k]) * (edge[k] - seas[i][k]);
            if (d < best) best = d, nearest = i;
        }
        EXPECT_EQ(nearest, s.chapter) << "edge colour " << edge[0] << " " << edge[1] << " " << edge[2];
    }
}

}  // namespace
