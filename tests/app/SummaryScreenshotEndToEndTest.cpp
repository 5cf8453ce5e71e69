// The built game plays the café's first day and the arena's first duel by themselves to their
// end, headless, on a 4:3 screen, a 16:9 one and a wide phone, and keeps a picture of each
// level's summary. On it the panel stands whole and centred on the screen, and its rim is
// unbroken along its bottom, where the HUD's bar sits: nothing of the HUD is drawn over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::PngImage;

// Frames that pass no game time while the summary holds the clock still: a key no binding
// takes, pressed once a frame, so the summary's own (real-time) opening plays out.
std::string StillFrames(int frames) {
    std::string lines;
    for (int i = 0; i < frames; ++i) lines += "key J\n";
    return lines;
}

// The autoplay closes a summary as it opens; the scripts switch it off (debug key A) once the
// level is won and play the rest of the level's end as a player does. The café's outro asks for
// a tap, then for its bell (the minigame in the middle of the screen).
std::string CafeScript(int width, int height) {
    return "wait 73\nkey A\nclick-if ClickToContinuePopup 6\nwait 1.5\ntap " + std::to_string(width / 2) + " " +
           std::to_string(height / 2) + "\nwait 1.2\n" + StillFrames(60) + "screenshot summary.png\n";
}

// The duel is won about 19 s in; its outro asks for one tap.
std::string DuelScript() { return "wait 19.3\nkey A\nclick-if ClickToContinuePopup 6\n" + StillFrames(60) + "screenshot summary.png\n"; }

std::string Size(int width, int height) { return " --width " + std::to_string(width) + " --height " + std::to_string(height); }

const testsupport::SharedRun kCafe800{"CafeSummary1_1At800x600", "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2100" + Size(800, 600),
                                      CafeScript(800, 600)};
const testsupport::SharedRun kCafe1280{"CafeSummary1_1At1280x720",
                                       "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2100" + Size(1280, 720), CafeScript(1280, 720)};
const testsupport::SharedRun kCafe2400{"CafeSummary1_1At2400x1080",
                                       "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2100" + Size(2400, 1080), CafeScript(2400, 1080)};
const testsupport::SharedRun kDuel800{"DuelSummary3_1At800x600", "--level 3_1 --autoplay --seed 5 --frames 2400" + Size(800, 600), DuelScript()};
const testsupport::SharedRun kDuel1280{"DuelSummary3_1At1280x720", "--level 3_1 --autoplay --seed 5 --frames 2400" + Size(1280, 720), DuelScript()};
const testsupport::SharedRun kDuel2400{"DuelSummary3_1At2400x1080", "--level 3_1 --autoplay --seed 5 --frames 2400" + Size(2400, 1080), DuelScript()};

TEST(SharedRun, CafeSummary1_1At800x600) { ASSERT_FALSE(kCafe800.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeSummary1_1At1280x720) { ASSERT_FALSE(kCafe1280.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeSummary1_1At2400x1080) { ASSERT_FALSE(kCafe2400.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, DuelSummary3_1At800x600) { ASSERT_FALSE(kDuel800.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, DuelSummary3_1At1280x720) { ASSERT_FALSE(kDuel1280.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, DuelSummary3_1At2400x1080) { ASSERT_FALSE(kDuel2400.Play().lines.empty()) << "the game logged nothing"; }

struct Shot {
    const char* name;
    const char* level;
    const testsupport::SharedRun* run;
    int width, height;
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

const Shot kShots[] = {
    {"CafeAt800x600", "1_1", &kCafe800, 800, 600},      {"CafeAt1280x720", "1_1", &kCafe1280, 1280, 720},
    {"CafeAt2400x1080", "1_1", &kCafe2400, 2400, 1080}, {"DuelAt800x600", "3_1", &kDuel800, 800, 600},
    {"DuelAt1280x720", "3_1", &kDuel1280, 1280, 720},    {"DuelAt2400x1080", "3_1", &kDuel2400, 2400, 1080},
};

// The panel's golden rim, lighter at its top than at its foot, and its cream face.
bool Rim(PngImage::Rgb c) {
    return c.r >= 185 && c.r <= 245 && c.g >= 115 && c.g <= 190 && c.b >= 30 && c.b <= 100 && c.r - c.b >= 110;
}
bool Face(PngImage::Rgb c) { return c.r >= 230 && c.g >= 215 && c.b >= 180 && c.r - c.b >= 25; }

// Where the panel's rim is met coming in from one side along a row or a column; -1 if never.
int FirstRim(const PngImage& picture, int fixed, bool alongRow, bool fromEnd) {
    const int length = alongRow ? picture.Width() : picture.Height();
    for (int i = 0; i < length; ++i) {
        const int at = fromEnd ? length - 1 - i : i;
        if (Rim(alongRow ? picture.At(at, fixed) : picture.At(fixed, at))) return at;
    }
    return -1;
}

// The panel's rim where the middle row meets it on the left and the right, and where the
// middle column meets it from the screen's foot; -1 where it is not met.
struct Rims {
    int left, right, bottom;
};
Rims FindRims(const PngImage& picture) {
    const int w = picture.Width(), h = picture.Height();
    return {FirstRim(picture, h / 2, true, false), FirstRim(picture, h / 2, true, true), FirstRim(picture, w / 2, false, true)};
}

class SummaryScreenshotEndToEnd : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        played_ = GetParam().run->Read();
        ASSERT_EQ(played_.run.status, 0) << played_.run.output;
    }
    PngImage Picture() const { return PngImage(GetParam().run->Folder() / "save" / "summary.png"); }
    testsupport::Played played_;
};

// The picture is of the level's own summary, open: shown after the level was completed and
// not closed before the run ended.
TEST_P(SummaryScreenshotEndToEnd, ThePictureShowsTheLevelsSummaryOpen) {
    const std::vector<LogLine>& lines = played_.lines;
    const size_t complete = FindLine(lines, {"Level complete.", GetParam().level});
    ASSERT_LT(complete, lines.size()) << testsupport::Tail(lines);
    const size_t shown = FindLine(lines, {"Popup show.", "SummaryPopup"}, complete);
    ASSERT_LT(shown, lines.size()) << testsupport::Tail(lines);
    EXPECT_EQ(FindLine(lines, {"Popup hide.", "SummaryPopup"}, shown), lines.size()) << "closed before the picture";
    EXPECT_NE(played_.run.output.find("screenshot"), std::string::npos) << played_.run.output;
    const PngImage picture = Picture();
    ASSERT_TRUE(picture.Loaded()) << played_.run.output.substr(played_.run.output.size() > 3000 ? played_.run.output.size() - 3000 : 0);
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
}

// The rim on both sides of the middle row and at the foot of the middle column, inside the
// screen with room to spare, the panel centred and its face between the rims.
TEST_P(SummaryScreenshotEndToEnd, ThePanelStandsWholeAndCentredOnTheScreen) {
    const PngImage picture = Picture();
    ASSERT_TRUE(picture.Loaded());
    const int w = picture.Width(), h = picture.Height();
    const auto [left, right, bottom] = FindRims(picture);
    ASSERT_GE(left, 0) << "no panel rim on the middle row";
    ASSERT_GT(right, left);
    ASSERT_GE(bottom, h / 2) << "no panel rim below the middle";
    const int margin = h / 100;
    EXPECT_GT(left, margin) << "the screen's left edge cuts the panel";
    EXPECT_LT(right, w - 1 - margin) << "the screen's right edge cuts the panel";
    EXPECT_LT(bottom, h - 1 - margin) << "the screen's bottom edge cuts the panel";
    EXPECT_NEAR(left, w - 1 - right, 2 + w / 200) << "the panel is off centre";
    int face = 0;
    for (int x = left; x <= right; ++x) face += Face(picture.At(x, (h / 2 + bottom) / 2)) ? 1 : 0;
    EXPECT_GT(face, (right - left) / 4) << "the panel's face is not drawn";
}

// The panel's bottom rim runs unbroken from its left corner to its right one: the HUD's bar at
// the foot of the screen draws none of its slots over it.
TEST_P(SummaryScreenshotEndToEnd, NoHudPixelLiesOnThePanelsBottomRim) {
    const PngImage picture = Picture();
    ASSERT_TRUE(picture.Loaded());
    const int h = picture.Height();
    const auto [left, right, bottom] = FindRims(picture);
    ASSERT_TRUE(left >= 0 && right > left && bottom >= h / 2);
    // The rim's middle line: a few pixels in from its outer edge; the corners round off.
    const int y = bottom - std::max(1, h / 300);
    const int corner = (right - left) / 20;
    std::vector<int> broken;
    for (int x = left + corner; x <= right - corner; ++x)
        if (!Rim(picture.At(x, y))) broken.push_back(x);
    EXPECT_TRUE(broken.empty()) << broken.size() << " pixels of the rim's row " << y << " are not rim, first at x " << broken.front();
}

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryScreenshotEndToEnd, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
