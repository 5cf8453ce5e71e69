// In debug mode the tools' control panel may stand open while a level ends: the unlock notice
// that comes up then stands where the panel is not, and a panel opened over a notice draws
// above it, on a 4:3 screen, a 16:9 one and a wide phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnBox.h"
#include "GameRoad.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "screens/AchievementsMessagePopup.h"
#include "screens/ROOT_AchievementsPopupRow.h"

namespace notice_beside_debug_panel {

std::string SizeName(engine::Vec2 size) { return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)); }

using Box = game_road::DrawnBox;

class NoticeBesideDebugPanel : public game_road::GameRoad, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        screen_ = GetParam();
        GameRoad::SetUp();
    }

    // Every drawn part of the panel comes after every drawn part of the banner; false when
    // either is not drawn.
    bool PanelDrawnAbove(const engine::GameObject& panel, const engine::GameObject& banner) {
        const engine::DrawList& list = engine::RenderSystem::Of(*world_).GetDrawList();
        size_t lastBanner = 0, firstPanel = list.items.size();
        for (size_t i = 0; i < list.items.size(); ++i) {
            const auto* o = dynamic_cast<const engine::GameObject*>(world_->FindByInstanceId(list.items[i].object));
            if (!o) continue;
            if (o == &banner || o->IsChildOf(&banner)) lastBanner = std::max(lastBanner, i + 1);
            if ((o == &panel || o->IsChildOf(&panel)) && firstPanel == list.items.size()) firstPanel = i;
        }
        return lastBanner > 0 && firstPanel < list.items.size() && firstPanel >= lastBanner;
    }

    engine::GameObject* ControlPanel() const { return world_->FindByName("ControlPanel", true); }

    // The first level played to its win with the complete button pressed by code (the panel
    // may stand over it), until the unlock notice that follows is up.
    Root::AchievementsMessagePopup* WinTheFirstLevelUntilTheNotice() {
        auto* notice = PopupOf<Root::AchievementsMessagePopup>(Ui().achievementsMessagePopup);
        engine::GameObject* complete = world_->FindByName("completeButton");
        if (!notice || !complete) return nullptr;
        complete->GetComponent<engine::Button>()->onClick.Raise();
        if (!StepUntil([&] { return notice->IsOpen() && notice->Shown(); }, 1200)) return nullptr;
        Steps(40);  // the banner's opening clip
        return notice;
    }
};

TEST_P(NoticeBesideDebugPanel, ANoticeComingUpWhileThePanelIsOpenStandsBesideIt) {
    const std::string at = SizeName(screen_);
    ToTheMainMenu();
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(30);
    engine::GameObject* panel = ControlPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Steps(2);
    Root::AchievementsMessagePopup* notice = WinTheFirstLevelUntilTheNotice();
    ASSERT_NE(notice, nullptr) << at << ": no unlock notice after the win";
    ASSERT_TRUE(panel->ActiveInHierarchy());
    const Box panelBox = game_road::DrawnTreeOf(*world_, *panel);
    const Box noticeBox = game_road::DrawnTreeOf(*world_, *notice->achievementRow->GetGameObject().Parent());
    ASSERT_FALSE(panelBox.Empty()) << at << ": the panel is not drawn";
    ASSERT_FALSE(noticeBox.Empty()) << at << ": the notice is not drawn";
    const std::string where = "the notice (" + std::to_string(noticeBox.minX) + "," + std::to_string(noticeBox.minY) + ")-(" +
                              std::to_string(noticeBox.maxX) + "," + std::to_string(noticeBox.maxY) + "), the panel (" +
                              std::to_string(panelBox.minX) + "," + std::to_string(panelBox.minY) + ")-(" +
                              std::to_string(panelBox.maxX) + "," + std::to_string(panelBox.maxY) + ")";
    if (screen_.x - panelBox.maxX >= noticeBox.maxX - noticeBox.minX) {
        EXPECT_FALSE(panelBox.Overlaps(noticeBox)) << at << ": room beside the panel, yet " << where;
    } else {
        // No room beside it: the notice takes the side away from the panel, under it.
        EXPECT_GE(noticeBox.maxX, screen_.x - 1) << at << ": " << where;
        EXPECT_TRUE(PanelDrawnAbove(*panel, *notice->achievementRow->GetGameObject().Parent())) << at << ": " << where;
    }
}

// Opened over a notice already up, the panel is drawn above it: the notice never hides a
// button of the tools.
TEST_P(NoticeBesideDebugPanel, APanelOpenedOverANoticeDrawsAboveIt) {
    ToTheMainMenu();
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(30);
    Root::AchievementsMessagePopup* notice = WinTheFirstLevelUntilTheNotice();
    ASSERT_NE(notice, nullptr);
    engine::GameObject* panel = ControlPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Steps(2);
    EXPECT_TRUE(PanelDrawnAbove(*panel, *notice->achievementRow->GetGameObject().Parent()))
        << SizeName(screen_) << ": part of the notice is drawn after the panel, or either is not drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoticeBesideDebugPanel,
                         ::testing::Values(engine::Vec2{800, 600}, engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) { return "At" + SizeName(info.param); });

}  // namespace notice_beside_debug_panel
