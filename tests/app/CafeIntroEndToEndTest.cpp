// The built game plays level 1_1's intro headless in the café's own scene: the scene row
// finds the café, the actors walk its path graph to the counter and talk in bubbles, and a
// screenshot in the middle of the first line shows the bubble over the barista behind the
// counter and the guest in front of it.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/PngImage.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Find;
using testsupport::GameRun;
using testsupport::Has;
using testsupport::LogLines;
using testsupport::RunGame;

// Whether some cell of the line contains the text.
bool Mentions(const std::vector<std::string>& line, const std::string& text) {
    for (const std::string& cell : line)
        if (cell.find(text) != std::string::npos) return true;
    return false;
}

TEST(CafeIntroEndToEnd, Level1_1PlaysItsIntroInTheCafe) {
    testsupport::TempFolder folder("cafe-intro");
    fs::create_directories(folder.Path() / "save");
    const GameRun run = RunGame(folder.Path(), "--level 1_1 --frames 1800");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto lines = LogLines(folder.Path());

    const size_t introStart = Find(lines, "CutsceneStarted");
    const size_t timelineStart = Find(lines, "Timeline started.", introStart);
    const size_t introEnd = Find(lines, "CutsceneFinished", timelineStart);
    ASSERT_LT(introStart, lines.size()) << run.output;
    ASSERT_LT(timelineStart, lines.size());
    ASSERT_LT(introEnd, lines.size()) << "the intro plays to its end";
    EXPECT_EQ(lines[introStart].back(), "1_1");

    // The scene row, the spawn and the walks and talks all play.
    std::set<std::string> played;
    for (size_t i = timelineStart; i < introEnd; ++i)
        if (Has(lines[i], "Timeline event started.") && lines[i].size() >= 5) played.insert(lines[i][4]);
    for (const char* kind : {"Root::TimelineEventTOGGLE", "Root::TimelineEventSPAWN", "Root::TimelineEventACT"})
        EXPECT_TRUE(played.count(kind)) << kind;
    const size_t enabled = Find(lines, "Item enabled: ", timelineStart);
    ASSERT_LT(enabled, introEnd) << "the scene row switches the café on";
    EXPECT_TRUE(Has(lines[enabled], "1_cafe"));

    // Both actors walk from the door to the counter on the café's graph, and the guest
    // then takes his seat at the table.
    std::set<std::string> reached;
    for (size_t i = timelineStart; i < introEnd; ++i)
        if (Has(lines[i], "Path Walker reached target: ") && lines[i].size() >= 6) reached.insert(lines[i][4] + " " + lines[i][5]);
    EXPECT_TRUE(reached.count("mia_1 counter"));
    EXPECT_TRUE(reached.count("ben_1 counter"));
    EXPECT_TRUE(reached.count("mia_1 bar"));
    EXPECT_TRUE(reached.count("ben_1 table"));

    // The level's own object and the café scene are both found.
    for (const auto& line : lines) {
        EXPECT_FALSE(Mentions(line, "Togglable not found")) << line.back();
        EXPECT_FALSE(Mentions(line, "Missing level prefab")) << line.back();
    }
    EXPECT_EQ(run.output.find("Couldn't find loaded asset bundle for scene - 1_cafe"), std::string::npos) << run.output;
}

using Rgb = testsupport::PngImage::Rgb;

// The colours to look for: the bubble body's fill (tools/make_bubble_art.py) and the shirts
// of the two actors' skeletons (tools/make_actors.py).
constexpr Rgb kBubbleFill{255, 253, 246};
constexpr Rgb kMiaShirt{242, 115, 102};
constexpr Rgb kBenShirt{140, 179, 224};

TEST(CafeIntroEndToEnd, TheFirstLineShowsItsBubbleOverTheBaristaAndTheGuestBeforeTheCounter) {
    testsupport::TempFolder folder("cafe-shot");
    fs::create_directories(folder.Path() / "save");
    const fs::path shot = folder.Path() / "shot.png";
    // Frame 1080 (18 s) falls in the middle of mia's line: ben reaches the counter at 17 s
    // and her bubble stays up for two seconds.
    const GameRun run = RunGame(folder.Path(), "--level 1_1 --frames 1080 --width 1280 --height 640 --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // The run stopped inside the first line: ben is at the counter, one line is up and the
    // reply has not come.
    const auto lines = LogLines(folder.Path());
    size_t reachedCounter = 0, linesUp = 0;
    for (const auto& line : lines) {
        reachedCounter += Has(line, "Path Walker reached target: ") && Has(line, "counter") ? 1 : 0;
        linesUp += Has(line, "Popup show.") && Has(line, "ClickToContinuePopup") ? 1 : 0;
    }
    EXPECT_EQ(reachedCounter, 2u);
    EXPECT_EQ(linesUp, 1u);
    const testsupport::PngImage image(shot);
    ASSERT_TRUE(image.Loaded()) << run.output;
    ASSERT_EQ(image.Width(), 1280);
    ASSERT_EQ(image.Height(), 640);

    struct Region {
        const char* what;
        int x0, y0, x1, y1;
        Rgb colour;
        int tolerance;
        int atLeast;
    };
    // The camera holds the counter: mia's bubble above her head, mia behind the counter with
    // her shirt over its top, ben standing in front of it.
    for (const Region& r : {Region{"the bubble", 585, 160, 765, 205, kBubbleFill, 6, 2500},
                            Region{"mia behind the counter", 630, 260, 720, 330, kMiaShirt, 24, 200},
                            Region{"ben before the counter", 540, 390, 650, 500, kBenShirt, 24, 600}})
        EXPECT_GE(image.CountNear(r.colour, r.tolerance, r.x0, r.y0, r.x1, r.y1), r.atLeast) << r.what;
    // Where the other one stands, neither shirt shows: the regions tell the two apart.
    EXPECT_EQ(image.CountNear(kMiaShirt, 24, 540, 390, 650, 500), 0);
    EXPECT_EQ(image.CountNear(kBenShirt, 24, 630, 260, 720, 330), 0);
}

}  // namespace
