// Every screen a player meets on the road through the game, checked as it is shown, at each
// checked screen size: at each stop every root canvas shown must have nothing blank, clipped or
// overlapping, no animator without its state machine, and no curtain over the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "screens/HowToPlayPanel.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"
#include "screens/ROOT_SettingsPopup.h"
#include "support/LayoutCheck.h"
#include "ui/ConfirmationPopup.h"

namespace {

using testsupport::LayoutCheck;

std::string SizeName(engine::Vec2 size) { return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)); }

class GameScreensLayout : public game_road::GameRoad, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        screen_ = GetParam();
        GameRoad::SetUp();
    }

    void ExpectClean(const std::string& stop) {
        std::vector<testsupport::LayoutIssue> issues;
        for (engine::Canvas* canvas : world_->FindObjectsOfType<engine::Canvas>())
            if (canvas->IsRootCanvas() && canvas->Enabled()) {
                const auto found = LayoutCheck::Check(canvas->GetGameObject());
                issues.insert(issues.end(), found.begin(), found.end());
            }
        // An animator whose state machine did not load leaves its pictures in their scene pose.
        for (const engine::Animator* animator : world_->FindObjectsOfType<engine::Animator>())
            if (!animator->controller.empty() && !animator->HasController())
                issues.push_back({"blank", animator->GetGameObject().Path(), "its state machine " + animator->controller + " did not load"});
        // Under the fades' black curtain nothing of the screen is seen.
        if (const engine::RawImage* curtain = Ui().curtain.Get(); curtain && curtain->IsActiveAndEnabled() && curtain->color.a > 0.01f)
            issues.push_back({"blank", curtain->GetGameObject().Path(), "the screen is under the curtain"});
        EXPECT_TRUE(issues.empty()) << stop << " at " << SizeName(screen_) << ":\n" << LayoutCheck::Describe(issues);
    }

    // What the map shows (its menu's buttons, the markers and their names) does not meet the open
    // navigation bar: the two are on different canvases, so this reads what was drawn.
    void ExpectNothingOfTheMapUnderTheBar() {
        Steps(1);
        engine::GameObject* bar = world_->FindByName("UICanvas")->Find("Popups/NavbarPopup/Bar/Background");
        engine::GameObject* map = world_->FindByName("MapRoot");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(map, nullptr);
        const engine::DrawList& list = engine::RenderSystem::Of(*world_).GetDrawList();
        struct Box {
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        };
        auto boxOf = [&](const engine::DrawItem& item) {
            Box b;
            for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
                const engine::Vec2 p = list.vertices[i].screen;
                b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
                b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
            }
            return b;
        };
        // The panel is a sliced picture: the union of its pieces.
        Box barBox;
        for (const engine::DrawItem& item : list.items)
            if (item.object == bar->InstanceId()) {
                const Box b = boxOf(item);
                barBox.minX = std::min(barBox.minX, b.minX), barBox.maxX = std::max(barBox.maxX, b.maxX);
                barBox.minY = std::min(barBox.minY, b.minY), barBox.maxY = std::max(barBox.maxY, b.maxY);
            }
        ASSERT_LT(barBox.minX, barBox.maxX) << "the bar's panel is not drawn";
        engine::GameObject* background = map->Find("MapBackground");
        std::vector<std::string> hidden;
        for (size_t i = 0; i < list.items.size(); ++i) {
            const auto* o = dynamic_cast<const engine::GameObject*>(world_->FindByInstanceId(list.items[i].object));
            if (!o || !o->IsChildOf(map)) continue;
            // The island's picture and the sea around it run under the bar by design; what
            // stands on them must not.
            if (o == background || (o->Parent() == background && o->Name().rfind("MapTile_", 0) == 0)) continue;
            if (o->Parent() == map && o->Name() == "Sea") continue;  // made on screens of another shape
            const Box b = boxOf(list.items[i]);
            const float w = std::min(b.maxX, barBox.maxX) - std::max(b.minX, barBox.minX);
            const float h = std::min(b.maxY, barBox.maxY) - std::max(b.minY, barBox.minY);
            if (w > 2 && h > 2 && std::find(hidden.begin(), hidden.end(), o->Path()) == hidden.end()) hidden.push_back(o->Path());
        }
        EXPECT_TRUE(hidden.empty()) << "under the bar at " << SizeName(screen_) << ": " << ::testing::PrintToString(hidden);
    }

    void CheckSettingsStates(const std::string& where) {
        WalkTheSettings(where, [this](const std::string& stop) { ExpectClean(stop); });
    }
    void ThroughTheFirstLevelChecked() {
        ThroughTheFirstLevel([this](const char* stop) { ExpectClean(stop); });
    }
};

// The naming popup with the longest name a player can type (a 10,000-letter paste is cut to
// the limit), the places and the main menu with that name shown, the question before a
// profile is deleted, and the settings over the menu.
TEST_P(GameScreensLayout, TheFrontEndsProfileAndSettingsPopups) {
    ToTheMainMenu([this] { ExpectClean("the new profile's naming popup"); });
    ExpectClean("the main menu");
    ASSERT_NO_FATAL_FAILURE(WalkTheProfilePlaces([this](const std::string& stop) { ExpectClean(stop); }));
    Root::Popup* places = Ui().changeProfilePopup.Get();
    auto* naming = PopupOf<Root::NewProfilePopup>(Ui().newProfilePopup);
    // The question before a profile is deleted, answered no.
    ASSERT_TRUE(Click("DeleteProfileButton_2"));
    Root::ConfirmationPopup* question = Ui().confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(StepUntil([&] { return question->IsOpen(); }));
    Steps(60);
    ExpectClean("the question before deleting a profile");
    ASSERT_TRUE(Click("declineButton"));
    ASSERT_TRUE(StepUntil([&] { return !question->IsOpen(); }));
    EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SlotsNames().size(), 2u);
    if (places->IsOpen()) places->Close();
    ASSERT_TRUE(StepUntil([&] { return !places->IsOpen() && !naming->IsOpen(); }));
    ASSERT_TRUE(UntilTheCurtainIsUp());
    ExpectClean("the main menu with the longest name");
    ASSERT_TRUE(Click("SettingsButton"));
    CheckSettingsStates("over the main menu");
}

TEST_P(GameScreensLayout, TheFirstLevelsSummaryAndTheMapWithItsBar) {
    ToTheMainMenu();
    ThroughTheFirstLevelChecked();
    ASSERT_TRUE(Ui().navbarPopup.Get() && Ui().navbarPopup->IsOpen());
    ExpectClean("the map with its bar open");
    ExpectNothingOfTheMapUnderTheBar();
    ASSERT_TRUE(Click(world_->FindByName("MapRoot")->Find("MapMenu/SettingsButton")));
    CheckSettingsStates("over the map");
}

TEST_P(GameScreensLayout, TheBriefingTheHudAndThePauseMenu) {
    ToTheMainMenu();
    ThroughTheFirstLevel();
    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_NE(bar, nullptr);
    Root::ROOT_LevelButton* next = bar->FindLevelButton("4_2");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(Click(&next->GetGameObject()));
    Root::Popup* briefing = Ui().briefingPopup.Get();
    ASSERT_NE(briefing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(60);
    ExpectClean("the briefing");
    ASSERT_TRUE(Click("BriefingCloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !briefing->IsOpen(); }));
    // The HUD of a level played again, whose tutorial is behind the player. (Level 4_2, which
    // has no intro, stays under the black curtain: reported, not mended here.)
    Root::ROOT_LevelButton* first = bar->FindLevelButton("4_1");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Click(&first->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return briefing->IsOpen(); }));
    Steps(30);
    playing_.clear();
    ASSERT_TRUE(Click("BriefingPlayButton"));
    ASSERT_TRUE(StepUntil([&] { return playing_ == "4_1"; }));
    Steps(60);
    ASSERT_TRUE(TapThroughTheTutorials());
    ExpectClean("the level's HUD and in-game menu");
    ASSERT_TRUE(Click("MenuButton"));
    CheckSettingsStates("as the pause menu");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScreensLayout, ::testing::ValuesIn(LayoutCheck::Screens()),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) { return "At" + SizeName(info.param); });
// And on a 4:3 screen, the narrowest a player has.
INSTANTIATE_TEST_SUITE_P(FourToThree, GameScreensLayout, ::testing::Values(engine::Vec2{800, 600}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& info) { return "At" + SizeName(info.param); });

}  // namespace
