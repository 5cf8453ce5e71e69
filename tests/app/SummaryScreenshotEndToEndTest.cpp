// The built game plays the café's first day and the arena's first duel by themselves to their
// end, headless, on a 4:3 screen, a 16:9 one and a wide phone, and keeps a picture and the
// layout of each level's summary. On the picture the panel stands whole and centred on the
// screen, and its rim is unbroken along its bottom, where the HUD's bar sits. From the layout:
// nothing of the HUD lies in the popup's rectangle, the characters stand inside the screen and
// off the panel's buttons and words, the row shows the level's own stars, and no wide empty
// band is left on the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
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

// The autoplay closes a summary as it opens. The scripts let it play the level and switch it
// off (debug key A) when the outro's first line asks for a tap, which only a won level shows,
// then play the rest of the level's end as a player does. The café's outro then asks for its
// bell: the minigame popup, tapped in its middle (its bell is drawn by a camera of its own, out
// of a click's reach by name). Each script waits for the summary's continue button, lets the
// opening play and keeps its picture and layout.
const std::string kTheLevelWon = "wait-for ClickToContinuePopup 150\nkey A\nclick ClickToContinuePopup\n";
const std::string kTheSummary = "wait-for SummaryContinueButton 30\n";
const std::string kKeep = "screenshot summary.png\nlayout summary.json\n";

std::string CafeScript(int width, int height) {
    return kTheLevelWon + "wait-for CloseButton 10\nwait 0.5\ntap " + std::to_string(width / 2) + " " + std::to_string(height / 2) +
           "\n" + kTheSummary + StillFrames(60) + kKeep;
}

// Two seconds at the run's 60 frames a second.
std::string DuelScript() { return kTheLevelWon + kTheSummary + StillFrames(120) + kKeep; }

std::string Size(int width, int height) { return " --width " + std::to_string(width) + " --height " + std::to_string(height); }

const testsupport::SharedRun kCafe800{"CafeSummary1_1At800x600", "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2600" + Size(800, 600),
                                      CafeScript(800, 600)};
const testsupport::SharedRun kCafe1280{"CafeSummary1_1At1280x720",
                                       "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2600" + Size(1280, 720), CafeScript(1280, 720)};
const testsupport::SharedRun kCafe2400{"CafeSummary1_1At2400x1080",
                                       "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 2600" + Size(2400, 1080), CafeScript(2400, 1080)};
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
    int stars;  // the main rewards the level gives: the café's three, a won duel's one
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

const Shot kShots[] = {
    {"CafeAt800x600", "1_1", &kCafe800, 800, 600, 3},      {"CafeAt1280x720", "1_1", &kCafe1280, 1280, 720, 3},
    {"CafeAt2400x1080", "1_1", &kCafe2400, 2400, 1080, 3}, {"DuelAt800x600", "3_1", &kDuel800, 800, 600, 1},
    {"DuelAt1280x720", "3_1", &kDuel1280, 1280, 720, 1},    {"DuelAt2400x1080", "3_1", &kDuel2400, 2400, 1080, 1},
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

// A rectangle of the layout, in screen pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 - x0 < 0.5f || y1 - y0 < 0.5f; }
    // More than a pixel in common.
    bool Overlaps(const Box& o) const { return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 && std::min(y1, o.y1) - std::max(y0, o.y0) > 1; }
    void Add(const Box& o) {
        if (Empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};
std::ostream& operator<<(std::ostream& out, const Box& b) { return out << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")"; }

// A shown UI graphic of the layout; a text knows its words' width.
struct Drawn {
    std::string path;
    Box box;
    bool text = false;
};

const std::string kPopups = "UICanvas/Popups/";
const std::string kSummary = kPopups + "SummaryPopup/";
const std::string kPanel = kSummary + "Panel";

bool Under(const std::string& path, const std::string& root) { return path.rfind(root, 0) == 0; }

class SummaryScreenshotEndToEnd : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        played_ = GetParam().run->Read();
        ASSERT_EQ(played_.run.status, 0) << played_.run.output;
    }
    PngImage Picture() const { return PngImage(GetParam().run->Folder() / "save" / "summary.png"); }
    // The UI graphics the summary's frame shows, empty ones (a star at scale 0) left out.
    std::vector<Drawn> Layout() const {
        const nlohmann::json layout =
            nlohmann::json::parse(testsupport::FileText(GetParam().run->Folder() / "save" / "summary.json"), nullptr, false);
        std::vector<Drawn> drawn;
        if (!layout.is_object()) return drawn;
        for (const auto& e : layout["entries"]) {
            if (e["kind"] != "ui") continue;
            const auto r = e["rect"].get<std::vector<float>>();
            Drawn d{e["path"].get<std::string>(), {r[0], r[1], r[0] + r[2], r[1] + r[3]}, e.contains("textWidth")};
            if (!d.box.Empty()) drawn.push_back(std::move(d));
        }
        return drawn;
    }
    static std::optional<Box> Find(const std::vector<Drawn>& drawn, const std::string& path) {
        for (const Drawn& d : drawn)
            if (d.path == path) return d.box;
        return std::nullopt;
    }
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

// The popup's rectangle, its panel round all it holds (the header's ribbon over its top edge),
// holds nothing of the UI under the popups, and neither does any other graphic the popup draws
// (the characters beside the panel, the rays behind it): the level's HUD and the game's menu
// buttons stay clear.
TEST_P(SummaryScreenshotEndToEnd, NoHudElementLiesInThePopupsRectangle) {
    const std::vector<Drawn> drawn = Layout();
    Box popup;
    std::vector<Drawn> beside;
    for (const Drawn& d : drawn) {
        if (!Under(d.path, kSummary)) continue;
        if ((d.path == kPanel || Under(d.path, kPanel + "/")) && !Under(d.path, kPanel + "/Character")) popup.Add(d.box);
        else beside.push_back(d);
    }
    ASSERT_FALSE(popup.Empty()) << "the layout shows no summary";
    std::vector<std::string> over;
    for (const Drawn& d : drawn) {
        if (Under(d.path, kPopups)) continue;
        if (d.box.Overlaps(popup)) over.push_back(d.path);
        for (const Drawn& b : beside)
            if (d.box.Overlaps(b.box)) over.push_back(d.path + " over " + b.path);
    }
    EXPECT_TRUE(over.empty()) << "the popup's rectangle " << popup << ": " << ::testing::PrintToString(over);
}

// Each character stands inside the screen with room to spare, and over none of the panel's
// buttons and words.
TEST_P(SummaryScreenshotEndToEnd, TheCharactersStandInsideTheScreenOffTheButtonsAndWords) {
    const std::vector<Drawn> drawn = Layout();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height), margin = h / 100;
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const std::optional<Box> figure = Find(drawn, kPanel + "/Character" + side + "/Figure");
        ASSERT_TRUE(figure.has_value()) << "no character drawn";
        EXPECT_TRUE(figure->x0 >= margin && figure->x1 <= w - margin && figure->y0 >= margin && figure->y1 <= h - margin)
            << *figure << " on a screen of " << w << " x " << h;
        for (const Drawn& d : drawn) {
            if (Under(d.path, kPanel + "/") && (d.text || d.path.ends_with("Button"))) {
                EXPECT_FALSE(d.box.Overlaps(*figure)) << "over " << d.path;
            }
        }
    }
}

// The row shows the stars the level gives, no more, centred over the panel: a won duel's lone
// star stands in the middle, without a plate, since no score earns it.
TEST_P(SummaryScreenshotEndToEnd, TheRowShowsTheLevelsOwnStarsCentred) {
    const std::vector<Drawn> drawn = Layout();
    const std::optional<Box> panel = Find(drawn, kPanel);
    ASSERT_TRUE(panel.has_value());
    Box row;
    int stars = 0, plates = 0;
    for (int i = 1; i <= 3; ++i) {
        const std::string star = kPanel + "/Stars/Star" + std::to_string(i);
        if (const std::optional<Box> slot = Find(drawn, star + "/Slot")) {
            ++stars;
            row.Add(*slot);
        }
        plates += Find(drawn, star + "/Threshold").has_value() ? 1 : 0;
    }
    EXPECT_EQ(stars, GetParam().stars);
    EXPECT_EQ(plates, GetParam().stars > 1 ? GetParam().stars : 0);
    ASSERT_FALSE(row.Empty());
    EXPECT_NEAR((row.x0 + row.x1) / 2, (panel->x0 + panel->x1) / 2, 2 + GetParam().width / 200.0f) << "the stars stand off centre";
}

// Down the panel from its header to its buttons, no band wider than a seventh of the panel is
// left empty of what the panel shows (the characters, beside it, left out).
TEST_P(SummaryScreenshotEndToEnd, NoWideEmptyBandIsLeftOnThePanel) {
    const std::vector<Drawn> drawn = Layout();
    const std::optional<Box> panel = Find(drawn, kPanel);
    const std::optional<Box> header = Find(drawn, kPanel + "/Header");
    const std::optional<Box> replay = Find(drawn, kPanel + "/SummaryReplayButton");
    ASSERT_TRUE(panel && header && replay);
    std::vector<std::pair<float, float>> taken;
    for (const Drawn& d : drawn)
        if (Under(d.path, kPanel + "/") && !Under(d.path, kPanel + "/Character")) taken.push_back({d.box.y0, d.box.y1});
    std::sort(taken.begin(), taken.end());
    // Walking up from the buttons' foot, the widest stretch nothing covers before the header.
    float reached = replay->y0, widest = 0, from = reached;
    for (const auto& [y0, y1] : taken) {
        if (y1 <= reached) continue;
        if (y0 > reached && y0 - reached > widest) widest = y0 - reached, from = reached;
        reached = std::max(reached, y1);
        if (reached >= header->y0) break;
    }
    EXPECT_LT(widest, (panel->y1 - panel->y0) / 7) << "an empty band from y " << from << " on a panel " << *panel;
}

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryScreenshotEndToEnd, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
