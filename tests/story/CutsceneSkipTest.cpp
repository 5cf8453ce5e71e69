// The sample level intro played headless and skipped by the player at several points: every
// skip leaves the scene as the end of the script does, with the decorative parts dropped.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/Theme.h"
#include "story/SimpleTogglable.h"

namespace {

using Root::ROOT_Timeline;
using storytest::Cells;

// The rows of a committed story sheet, header left out.
std::vector<Cells> SheetRows(const std::string& file) {
    std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/" + file);
    const nlohmann::json sheet = nlohmann::json::parse(in);
    std::vector<Cells> rows;
    for (size_t i = 1; i < sheet["values"].size(); ++i) rows.push_back(sheet["values"][i].get<Cells>());
    return rows;
}

class CutsceneSkipTest : public storytest::PresentationFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        scene = world->CreateObject("4_workshop")->AddComponent<Root::SimpleTogglable>();
        scene->initState = false;
        scene->Init();
        world->CreateObject("workshop_day")->AddComponent<Root::Theme>();
        AddClip("audio/chime.wav");
    }
    Root::SimpleTogglable* scene = nullptr;
};

TEST_P(CutsceneSkipTest, SkippingTheWorkshopIntroAtAnyPointLeavesItsEndState) {
    ROOT_Timeline* intro = Build(SheetRows("workshop_story/Intro 1.json"));
    intro->Play(false);
    Frames(GetParam());
    ASSERT_FALSE(Destroyed(intro)) << "the intro ended before the skip";
    // The skip button: to the next break, of which the intro has none, so to the end.
    intro->SkipToBreak(true, false);
    Frames(3);

    EXPECT_TRUE(Destroyed(intro));
    ASSERT_EQ(finishedTimelines.size(), 1u);
    EXPECT_TRUE(finishedTimelines[0].second) << "ended through its skipped last step";
    EXPECT_EQ(host->transitions, 1);
    // Effects the story relies on are applied...
    EXPECT_TRUE(scene->GetGameObject().ActiveSelf());
    EXPECT_EQ(cameras->ScenePosition, (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(cameras->SceneScale, 1);
    ASSERT_NE(themes->CurrentTheme(), nullptr);
    EXPECT_EQ(themes->CurrentTheme()->GetGameObject().Name(), "workshop_day");
    EXPECT_FALSE(ui->CurtainLocked());
    EXPECT_FLOAT_EQ(ui->curtainOpacity, 0);
    // ...and what only decorates is gone.
    EXPECT_FALSE(textPopup->IsOpen());
}

// Before anything played, during the opening block, the walks, the dialogue and the text.
INSTANTIATE_TEST_SUITE_P(Points, CutsceneSkipTest, ::testing::Values(0, 1, 3, 12, 20),
                         [](const ::testing::TestParamInfo<int>& info) { return "AfterFrame" + std::to_string(info.param); });


}  // namespace
