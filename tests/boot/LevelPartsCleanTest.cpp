// What a level's part leaves on screen is gone when the next part starts, and what its scripts
// toggled is back as the scene had it when the content is torn down.
#include "LevelLauncherTestSupport.h"
#include "engine/ui/Canvas.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/Togglable.h"
#include "support/QuietIngameMenu.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::LevelLauncherFixture;

// The mechanic's menu with its in-game briefing (switched off as the base menu does) and its
// objectives panel, which a side objective keeps through the level's parts.
class BriefingMenu : public testsupport::QuietIngameMenu {
public:
    Root::ROOT_ObjectivesUI* briefing = nullptr;
    Root::ROOT_ObjectivesUI* panel = nullptr;
    Root::ROOT_ObjectivesUI* objectives() const override { return panel; }
    void DisableIngameBriefing(std::function<void()>) override { briefing->GetGameObject().SetActive(false); }
};

class LevelPartsCleanTest : public LevelLauncherFixture {
protected:
    void SetUp() override {
        LevelLauncherFixture::SetUp();
        ui_ = world_->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        ui_->clickToContinuePopup.Reset(world_->CreateObject("ClickToContinuePopup", nullptr, true)->AddComponent<Root::Popup>());
        ui_->clickToContinueTutorialPopup.Reset(
            world_->CreateObject("ClickToContinueTutorialPopup", nullptr, true)->AddComponent<Root::Popup>());
        engine::GameObject* canvasObject = world_->CreateObject("BubbleCanvas", nullptr, true);
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::Canvas>();
        bubbles_ = canvasObject->AddComponent<Root::BubbleCanvas>();
        bubbles_->isMainCanvas = true;
        canvasObject->SetActive(true);
        menu_.briefing = world_->CreateObject("IngameBriefing", nullptr, true)->AddComponent<Root::ROOT_ObjectivesUI>();
        menu_.panel = world_->CreateObject("ObjectivesPanel", nullptr, true)->AddComponent<Root::ROOT_ObjectivesUI>();
        Steps(1);
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->IngameMenu.Set(nullptr, nullptr);
        LevelLauncherFixture::TearDown();
    }

    Root::ROOT_UIManager* ui_ = nullptr;
    Root::BubbleCanvas* bubbles_ = nullptr;
    BriefingMenu menu_;
};

// The intro's last line left its bubble, its tap-to-continue popups and the briefing up as the
// gameplay ended: the clear sub-state starts without them, so the player's first tap on the
// result is not spent on closing a line of the script.
TEST_F(LevelPartsCleanTest, ASubStatesStartHidesBubblesTapToContinueAndTheBriefing) {
    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    ConnectMechanic();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->IngameMenu.Set(&menu_, nullptr);
    probe_.completed = true;
    launcher_->Init();
    Steps(1);
    ASSERT_EQ(SubState(), "LevelGameplayState");

    Root::Bubble* bubble = bubbles_->ShowBubble(nullptr, std::string("Tap!"), Root::Bubble::BubbleType::Simple,
                                                Root::Bubble::TipType::Simple, false, false, nullptr, {0, 0, 0}, true, false);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->IsActive);
    ui_->clickToContinuePopup->Open();
    ui_->clickToContinueTutorialPopup->Open();
    EXPECT_FALSE(menu_.briefing->GetGameObject().ActiveSelf()) << "hidden as the earlier sub-states started";
    menu_.briefing->GetGameObject().SetActive(true);  // as a mechanic's gameplay shows it

    launcher_->OnTransition();  // the gameplay ended
    ASSERT_EQ(SubState(), "LevelClearState");
    EXPECT_FALSE(bubble->IsActive);
    EXPECT_FALSE(ui_->clickToContinuePopup->IsOpen());
    EXPECT_FALSE(ui_->clickToContinueTutorialPopup->IsOpen());
    EXPECT_FALSE(menu_.briefing->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu_.panel->GetGameObject().ActiveSelf());
}

TEST_F(LevelPartsCleanTest, TearingTheContentDownTurnsItsTogglablesBackToTheirFirstLook) {
    engine::GameObject* sign = world_->CreateObject("Sign");
    engine::GameObject* closed = world_->CreateObject("Closed", sign);
    engine::GameObject* open = world_->CreateObject("Open", sign);
    auto* togglable = sign->AddComponent<Root::Togglable>();
    ASSERT_TRUE(launcher_->TrySetIDs("4_1"));
    ConnectMechanic();
    launcher_->Init();
    Steps(1);
    togglable->Toggle("");  // as a script's line does
    ASSERT_TRUE(open->ActiveSelf());

    launcher_->Clear(false);

    EXPECT_EQ(togglable->state, 0);
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    bool listed = false;
    EXPECT_EQ(launcher_->FindTogglable("Sign", listed), togglable);
    EXPECT_TRUE(listed);
}

}  // namespace
