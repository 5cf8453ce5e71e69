// The café's third day plays itself at three screen shapes. At 29.3 s the autoplay finds the
// critter by the counter: its "Critter Found +100" label rises from beside the cook at the
// coffee machine (it was written over her face), and the find unlocks two achievements whose
// notices follow one another until 34 s. From the layouts the run writes through both: the
// label starts with its words on nobody's head, and no notice is drawn over the level's HUD nor
// over a guest's order bubble. (At 16:9 the cook, who found the critter, walks on under the
// rising label: a label belongs at its own speaker, so it stays with her.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
using testsupport::LayoutBox;

// The label lives 1.4 s from the find; the notices until about 34 s. The label's start: its
// first half second.
constexpr float kFind = 29.25f, kLabelStep = 0.1f, kNoticeStep = 0.5f;
constexpr int kLabelLayouts = 16, kStartLayouts = 6, kNoticeLayouts = 7;

std::string Script() {
    std::ostringstream script;
    script << "wait " << kFind << "\n";
    for (int i = 0; i < kLabelLayouts; ++i) script << "layout label" << i << ".json\nwait " << kLabelStep << "\n";
    for (int i = 0; i < kNoticeLayouts; ++i) script << "layout notice" << i << ".json\nwait " << kNoticeStep << "\n";
    return script.str();
}

testsupport::SharedRun Run(const std::string& name, int width, int height) {
    return {name, "--level 1_3 --autoplay --seed 3 --frames 2200 --width " + std::to_string(width) + " --height " + std::to_string(height),
            Script()};
}

const testsupport::SharedRun k4To3 = Run("CritterLabel800x600", 800, 600);
const testsupport::SharedRun k16To9 = Run("CritterLabel1280x720", 1280, 720);
const testsupport::SharedRun k20To9 = Run("CritterLabel2400x1080", 2400, 1080);

TEST(SharedRun, CritterLabel800x600) { ASSERT_FALSE(k4To3.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CritterLabel1280x720) { ASSERT_FALSE(k16To9.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CritterLabel2400x1080) { ASSERT_FALSE(k20To9.Play().lines.empty()) << "the game logged nothing"; }

class CritterLabel : public ::testing::TestWithParam<const testsupport::SharedRun*> {
protected:
    nlohmann::json Layout(const std::string& name) const {
        return nlohmann::json::parse(testsupport::FileText(GetParam()->Folder() / "save" / (name + ".json")), nullptr, false);
    }
};

TEST_P(CritterLabel, ItStartsWithItsWordsOnNobodysHead) {
    const testsupport::Played played = GetParam()->Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    ASSERT_LT(testsupport::FindLine(played.lines, {"Earned bonus.", "Critter"}), played.lines.size())
        << "the autoplay found no critter: the run no longer shows the label";
    int seen = 0;
    for (int i = 0; i < kStartLayouts; ++i) {
        const nlohmann::json layout = Layout("label" + std::to_string(i));
        ASSERT_TRUE(layout.is_object()) << i;
        const auto heads = testsupport::LayoutHeads(layout);
        for (const auto& e : layout["entries"]) {
            const std::string path = e["path"].get<std::string>();
            if (e["kind"] != "ui" || !path.starts_with("UICanvas/ScoreLabelCanvas/BonusLabel")) continue;
            ++seen;
            const LayoutBox words = testsupport::LayoutWordsOf(e);
            for (const auto& [actor, head] : heads)
                EXPECT_FALSE(words.Overlaps(head)) << "at " << kFind + kLabelStep * i << " s " << path << " " << words
                                                    << " covers the head of " << actor << " " << head;
        }
    }
    EXPECT_GT(seen, 0) << "no bonus label was on show after the find";
}

TEST_P(CritterLabel, TheNoticesItUnlocksStandOffTheHud) {
    const testsupport::Played played = GetParam()->Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    int notices = 0;
    std::vector<std::string> names;
    for (int i = 0; i < kLabelLayouts; ++i) names.push_back("label" + std::to_string(i));
    for (int i = 0; i < kNoticeLayouts; ++i) names.push_back("notice" + std::to_string(i));
    for (const std::string& name : names) {
        const nlohmann::json layout = Layout(name);
        ASSERT_TRUE(layout.is_object()) << name;
        std::vector<std::pair<std::string, LayoutBox>> hud, banners;
        for (const auto& e : layout["entries"]) {
            if (e["kind"] != "ui") continue;
            const std::string path = e["path"].get<std::string>();
            if (path.find("/IngameMenu/HUD") != std::string::npos || path.find("IngameBriefing") != std::string::npos)
                hud.push_back({path, testsupport::LayoutBoxOf(e["rect"])});
            if (path == "UICanvas/Popups/AchievementsMessagePopup/Banner") banners.push_back({path, testsupport::LayoutBoxOf(e["rect"])});
        }
        EXPECT_FALSE(hud.empty()) << name << ": no HUD on show";
        for (const auto& [banner, box] : banners) {
            ++notices;
            for (const auto& [part, at] : hud) EXPECT_FALSE(box.Overlaps(at)) << name << ": the notice " << box << " is over " << part << " " << at;
        }
    }
    EXPECT_GE(notices, 2) << "the notices of the find were not on show";
}

// Nor is a notice's place over a guest's order bubble or its hearts: at 16:9 and 20:9 the
// notice's own place at the top covers the hearts of the guest by the cake stand, and the top
// band has room beside or above them. Its place is judged at its full size, not at the bounce
// of its opening.
TEST_P(CritterLabel, TheNoticesLeaveTheGuestsOrderBubblesInSight) {
    const testsupport::Played played = GetParam()->Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    std::vector<std::string> names;
    for (int i = 0; i < kLabelLayouts; ++i) names.push_back("label" + std::to_string(i));
    for (int i = 0; i < kNoticeLayouts; ++i) names.push_back("notice" + std::to_string(i));
    struct Frame {
        std::string name;
        LayoutBox banner;
        std::map<std::string, LayoutBox> bubbles;
    };
    std::vector<Frame> frames;
    std::map<std::pair<int, int>, int> sizes;
    for (const std::string& name : names) {
        const nlohmann::json layout = Layout(name);
        ASSERT_TRUE(layout.is_object()) << name;
        Frame frame{name, {}, {}};
        bool shown = false;
        for (const auto& e : layout["entries"]) {
            if (e["kind"] != "ui") continue;
            const std::string path = e["path"].get<std::string>();
            const LayoutBox box = testsupport::LayoutBoxOf(e["rect"]);
            if (path == "UICanvas/Popups/AchievementsMessagePopup/Banner") {
                frame.banner = box;
                shown = true;
            }
            // A bubble is all its parts: body, items, tip and the hearts above it.
            const size_t at = path.find("/Bubble_");
            if (at == std::string::npos) continue;
            auto [it, fresh] = frame.bubbles.try_emplace(path.substr(0, path.find('/', at + 1)), box);
            if (!fresh) it->second = it->second.Union(box);
        }
        if (!shown) continue;
        ++sizes[{static_cast<int>(frame.banner.x1 - frame.banner.x0 + 0.5f), static_cast<int>(frame.banner.y1 - frame.banner.y0 + 0.5f)}];
        frames.push_back(std::move(frame));
    }
    ASSERT_GE(frames.size(), 2u) << "the notices of the find were not on show";
    // The banner's size at rest: the one it shows in most frames.
    const auto rest = std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    int bubbles = 0;
    for (const Frame& f : frames) {
        const float cx = (f.banner.x0 + f.banner.x1) / 2, cy = (f.banner.y0 + f.banner.y1) / 2;
        const LayoutBox banner{cx - rest.first / 2.0f, cy - rest.second / 2.0f, cx + rest.first / 2.0f, cy + rest.second / 2.0f};
        for (const auto& [bubble, box] : f.bubbles) {
            ++bubbles;
            EXPECT_FALSE(banner.Overlaps(box)) << f.name << ": the notice " << banner << " covers " << bubble << " " << box;
        }
    }
    EXPECT_GT(bubbles, 0) << "no guest's bubble was on show with the notices: the run no longer shows what this reads";
}

INSTANTIATE_TEST_SUITE_P(Screens, CritterLabel, ::testing::Values(&k4To3, &k16To9, &k20To9), [](const auto& info) {
    return info.index == 0 ? std::string("At4To3") : info.index == 1 ? std::string("At16To9") : std::string("At20To9");
});

}  // namespace
