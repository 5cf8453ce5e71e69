// The café's second day plays itself at three screen shapes while the run writes what each
// frame shows every quarter of a second through the guests' payments at the till: no bubble,
// as drawn, covers the head of anyone behind or before the counter (the cook at the till under
// a paying guest's row of hearts). Heads and bubbles come from the layout the game wrote, not
// from the picture: a head is the box under an actor's bubble point, a bubble the union of
// what its object draws but its tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LayoutBoxes.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;

using Box = testsupport::LayoutBox;

// From 17 s, when the first guests come to pay, to 31 s.
constexpr int kLayouts = 56;
constexpr float kFirstLayout = 17, kLayoutStep = 0.25f;

std::string Script() {
    std::ostringstream script;
    script << "wait " << kFirstLayout << "\n";
    for (int i = 0; i < kLayouts; ++i) script << "layout till" << i << ".json\nwait " << kLayoutStep << "\n";
    return script.str();
}

testsupport::SharedRun Run(const std::string& name, int width, int height) {
    return {name, "--level 1_2 --autoplay --seed 3 --frames 2000 --width " + std::to_string(width) + " --height " + std::to_string(height),
            Script()};
}

const testsupport::SharedRun k4To3 = Run("CafeTill800x600", 800, 600);
const testsupport::SharedRun k16To9 = Run("CafeTill1280x720", 1280, 720);
const testsupport::SharedRun k20To9 = Run("CafeTill2400x1080", 2400, 1080);

TEST(SharedRun, CafeTill800x600) { ASSERT_FALSE(k4To3.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeTill1280x720) { ASSERT_FALSE(k16To9.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeTill2400x1080) { ASSERT_FALSE(k20To9.Play().lines.empty()) << "the game logged nothing"; }

struct Frame {
    std::map<std::string, Box> heads;    // by actor
    std::map<std::string, Box> bubbles;  // by bubble object
};

// Bubbles are the canvas's objects named "Bubble_" and a number; their tips aim at their
// speakers and may touch their heads, so they are left out.
Frame Read(const nlohmann::json& layout) {
    Frame frame;
    frame.heads = testsupport::LayoutHeads(layout);
    for (const auto& e : layout["entries"]) {
        const std::string path = e["path"].get<std::string>();
        const size_t at = path.find("/Bubble_");
        if (e["kind"] != "ui" || at == std::string::npos || path.find("Tip", at) != std::string::npos) continue;
        const std::string bubble = path.substr(0, path.find('/', at + 1));
        const Box b = testsupport::LayoutBoxOf(e["rect"]);
        auto [it, fresh] = frame.bubbles.try_emplace(bubble, b);
        if (!fresh) it->second = it->second.Union(b);
    }
    return frame;
}

class CafeTillBubbles : public ::testing::TestWithParam<const testsupport::SharedRun*> {};

TEST_P(CafeTillBubbles, NoBubbleCoversAHead) {
    const testsupport::Played played = GetParam()->Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    int read = 0, bubblesNearHeads = 0;
    for (int i = 0; i < kLayouts; ++i) {
        const fs::path file = GetParam()->Folder() / "save" / ("till" + std::to_string(i) + ".json");
        const nlohmann::json layout = nlohmann::json::parse(testsupport::FileText(file), nullptr, false);
        ASSERT_TRUE(layout.is_object()) << file;
        ++read;
        const Frame frame = Read(layout);
        for (const auto& [bubble, box] : frame.bubbles)
            for (const auto& [actor, head] : frame.heads) {
                EXPECT_FALSE(box.Overlaps(head)) << "at " << kFirstLayout + kLayoutStep * i << " s " << bubble << " " << box << " covers the head of "
                                                 << actor << " " << head;
                // Within a head's width of it: the till's case, a bubble beside a face.
                const float w = head.x1 - head.x0;
                bubblesNearHeads += Box{box.x0 - w, box.y0 - w, box.x1 + w, box.y1 + w}.Overlaps(head) ? 1 : 0;
            }
    }
    EXPECT_EQ(read, kLayouts);
    EXPECT_GT(bubblesNearHeads, 0) << "no bubble came near anyone's head: the run no longer shows the till's case";
}

INSTANTIATE_TEST_SUITE_P(Screens, CafeTillBubbles, ::testing::Values(&k4To3, &k16To9, &k20To9), [](const auto& info) {
    return info.index == 0 ? std::string("At4To3") : info.index == 1 ? std::string("At16To9") : std::string("At20To9");
});

}  // namespace
