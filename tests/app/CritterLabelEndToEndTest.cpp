// The café's third day plays itself at three screen shapes. At 29.3 s the autoplay finds the
// critter by the counter: its "Critter Found +100" label rises from beside the cook at the
// coffee machine (it was written over her face), and the find unlocks two achievements whose
// notices follow one another until 34 s. From the layouts the run writes through both: the
// label starts with its words on nobody's head, and no notice is drawn over the level's HUD.
// (The label takes its place when it shows: at 16:9 the cook walks under it later, as it rises.)
#include <gtest/gtest.h>

#include <filesystem>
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

INSTANTIATE_TEST_SUITE_P(Screens, CritterLabel, ::testing::Values(&k4To3, &k16To9, &k20To9), [](const auto& info) {
    return info.index == 0 ? std::string("At4To3") : info.index == 1 ? std::string("At16To9") : std::string("At20To9");
});

}  // namespace
