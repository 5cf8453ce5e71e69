// The workshop's first level played again: its tip about the day's score waits for the level
// to play and points at the score on the shown HUD, not at a closed popup's label of the same
// kind nor at the toolbox the intro shows, on a 4:3 screen, a 16:9 one and a wide phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawnBox.h"
#include "GameRoad.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "screens/ROOT_HUD.h"

namespace replay_tutorial {

std::string SizeName(engine::Vec2 size) { return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)); }

using Box = game_road::DrawnBox;

class ReplayTutorial : public game_road::GameRoad, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        screen_ = GetParam();
        GameRoad::SetUp();
    }

    // A UI object's rectangle on the screen, in pixels.
    static Box OnScreen(const engine::GameObject& object) {
        Box box;
        if (const engine::RectTransform* rect = object.GetRectTransform())
            for (engine::Vec2 corner : rect->WorldCorners()) {
                const engine::Vec2 p = engine::WorldToScreenPointFor(object, corner);
                box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
                box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
            }
        return box;
    }

    // The marker the tip shows, when one is up.
    engine::GameObject* ShownMarker() const {
        const Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
        if (!tutorials) return nullptr;
        for (const auto& light : tutorials->AvailableSpotLights)
            if (engine::GameObject* marker = light.Get(); marker && marker->ActiveInHierarchy()) return marker;
        return nullptr;
    }
};

TEST_P(ReplayTutorial, TheScoreTipWaitsForTheLevelAndPointsAtTheShownHudsScore) {
    const std::string at = SizeName(screen_);
    ToTheMainMenu();
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    // The first play's tip points at the button that wins.
    ASSERT_TRUE(Click("completeButton"));
    Root::Popup* summary = Ui().summaryPopup.Get();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(StepUntil([&] { return summary->IsOpen(); }));
    Steps(45);
    playing_.clear();
    ASSERT_TRUE(Click("SummaryReplayButton"));
    Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    // The intro plays first; the tip comes up only once the level does.
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialActive() && tutorials->CurrentTutorial; }, 6000)) << at << ": the replay showed no tip";
    ASSERT_NE(tutorials->CurrentTutorial, nullptr);
    EXPECT_EQ(tutorials->CurrentTutorial->ID(), "workshop_replay_hud") << at;
    EXPECT_EQ(playing_, "4_1") << at << ": the tip came up before the level played";
    Steps(2);
    engine::GameObject* score = world_->FindByName("HudScoreLabel");
    ASSERT_NE(score, nullptr) << at << ": no HUD score is shown";
    const auto* hud = score->GetComponentInParent<Root::ROOT_HUD>();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* marker = ShownMarker();
    ASSERT_NE(marker, nullptr) << at << ": the tip shows no marker";
    const Box markerBox = OnScreen(*marker);
    const Box scoreBox = OnScreen(*score);
    // The HUD slides in as the level starts: the tip waits until it stands.
    EXPECT_TRUE(scoreBox.minX >= 0 && scoreBox.minY >= 0 && scoreBox.maxX <= screen_.x && scoreBox.maxY <= screen_.y)
        << at << ": the score is not on the screen yet, at (" << scoreBox.minX << "," << scoreBox.minY << ")-(" << scoreBox.maxX
        << "," << scoreBox.maxY << ")";
    EXPECT_TRUE(markerBox.Contains(scoreBox.Centre()))
        << at << ": the marker (" << markerBox.minX << "," << markerBox.minY << ")-(" << markerBox.maxX << "," << markerBox.maxY
        << ") misses the score at " << scoreBox.Centre().x << "," << scoreBox.Centre().y;
    engine::GameObject* toolbox = world_->FindByName("Toolbox");
    ASSERT_NE(toolbox, nullptr);
    const Box toolboxBox = game_road::DrawnOf(*world_, *toolbox);
    ASSERT_FALSE(toolboxBox.Empty()) << at << ": the toolbox is not drawn";
    EXPECT_FALSE(markerBox.Contains(toolboxBox.Centre())) << at << ": the marker is over the toolbox";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReplayTutorial,
                         ::testing::Values(engine::Vec2{800, 600}, engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) { return "At" + SizeName(info.param); });

}  // namespace replay_tutorial
