#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "ui/LoadingDim.h"
#include "ui/Menu.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::LoadingDim;
using Root::ROOT_UIManager;

// A UI manager and a dim with its icon and message, as the base scene holds them: the dim
// second of three children of "Popups", the tutorial bubbles under "Overlay".
class LoadingDimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_ = world_.CreateObject("MainManager")->AddComponent<ROOT_UIManager>();
        engine::GameObject* canvas = world_.CreateObject("UICanvas", nullptr, true);
        popups_ = world_.CreateObject("Popups", canvas, true);
        world_.CreateObject("PopupA", popups_, true);
        engine::GameObject* dimObject = world_.CreateObject("LoadingDim", popups_, true);
        world_.CreateObject("PopupB", popups_, true);
        dim_ = dimObject->AddComponent<LoadingDim>();
        icon_ = &world_.CreateObject("LoadingIcon", dimObject, true)->GetTransform();
        message_ = world_.CreateObject("Message", dimObject, true)->AddComponent<engine::Text>();
        dim_->loadingIcon.Reset(icon_);
        dim_->message.Reset(message_);
        overlay_ = world_.CreateObject("Overlay", canvas, true);
        bubbles_ = world_.CreateObject("UITutorialBubbleCanvas", overlay_, true);
        world_.CreateObject("Other", overlay_, true);
        ui_->loadingDim.Reset(dim_);
        ui_->UITutorialBubbleCanvas.Reset(bubbles_);
        dimObject->SetActive(false);
    }

    float IconAngle() const { return icon_->LocalRotation(); }

    engine::World world_;
    ROOT_UIManager* ui_ = nullptr;
    LoadingDim* dim_ = nullptr;
    engine::Transform* icon_ = nullptr;
    engine::Text* message_ = nullptr;
    engine::GameObject *popups_ = nullptr, *overlay_ = nullptr, *bubbles_ = nullptr;
};

TEST_F(LoadingDimTest, ShowingSetsTheIconUprightAndTheMessage) {
    icon_->SetLocalRotation(-95);
    dim_->SetActive(true, "Downloading 1.5 / 3MB");
    EXPECT_TRUE(dim_->gameObject()->ActiveSelf());
    EXPECT_EQ(message_->text, "Downloading 1.5 / 3MB");
    EXPECT_FLOAT_EQ(IconAngle(), 0);
    dim_->SetMessage("Downloading 3 / 3MB");
    EXPECT_EQ(message_->text, "Downloading 3 / 3MB");
    icon_->SetLocalRotation(-47.5f);
    dim_->SetActive(false, "ignored");
    EXPECT_FALSE(dim_->gameObject()->ActiveSelf());
    EXPECT_EQ(message_->text, "Downloading 3 / 3MB");  // hiding leaves the message and the icon
    EXPECT_FLOAT_EQ(IconAngle(), -47.5f);
}

TEST_F(LoadingDimTest, IconJumpsClockwiseOncePerTickOfGameTime) {
    dim_->SetActive(true, "");
    // Quarter-second frames: the timer reaches the one-second tick after four frames, and the
    // turn comes at the start of the fifth.
    const std::vector<std::pair<int, float>> angleAfterFrame = {{1, 0}, {4, 0}, {5, -47.5f}, {8, -47.5f}, {9, -95}, {13, -142.5f}};
    int frame = 0;
    for (const auto& [until, angle] : angleAfterFrame) {
        while (frame < until) {
            world_.Step(0.25f);
            ++frame;
        }
        EXPECT_FLOAT_EQ(IconAngle(), angle) << "after frame " << until;
    }
    // Stopped game time stops the icon; so does hiding it.
    world_.GetTime().SetTimeScale(0);
    for (int i = 0; i < 8; ++i) world_.Step(0.25f);
    EXPECT_FLOAT_EQ(IconAngle(), -142.5f);
    world_.GetTime().SetTimeScale(1);
    dim_->SetActive(false, "");
    for (int i = 0; i < 8; ++i) world_.Step(0.25f);
    EXPECT_FLOAT_EQ(IconAngle(), -142.5f);
}

TEST_F(LoadingDimTest, TimerIsKeptAcrossShowingsSoTheFirstJumpMayComeSooner) {
    dim_->SetActive(true, "");
    for (int i = 0; i < 3; ++i) world_.Step(0.25f);
    EXPECT_FLOAT_EQ(dim_->Timer(), 0.75f);
    dim_->SetActive(false, "");
    dim_->SetActive(true, "");
    EXPECT_FLOAT_EQ(dim_->Timer(), 0.75f);
    world_.Step(0.25f);
    EXPECT_FLOAT_EQ(IconAngle(), 0);
    world_.Step(0.25f);  // a full tick after the first showing began, not after this one
    EXPECT_FLOAT_EQ(IconAngle(), -47.5f);
}

TEST_F(LoadingDimTest, OnTopGoesLastBesideTheTutorialBubblesAndComesBackToItsPlace) {
    ui_->Init();  // records where the dim sits
    message_->text = "left over";
    ui_->ShowLoadingDimOnTop();
    engine::GameObject* dimObject = dim_->gameObject();
    EXPECT_EQ(dimObject->Parent(), overlay_);
    EXPECT_EQ(dimObject->SiblingIndex(), 2);
    EXPECT_TRUE(dimObject->ActiveSelf());
    EXPECT_EQ(message_->text, "");
    ui_->HideLoadingDim();
    EXPECT_EQ(dimObject->Parent(), popups_);
    EXPECT_EQ(dimObject->SiblingIndex(), 1);
    EXPECT_FALSE(dimObject->ActiveSelf());
}

TEST_F(LoadingDimTest, OnTopWithoutTutorialBubblesGoesLastAmongItsOwnSiblings) {
    ui_->Init();
    bubbles_->GetWorld().Destroy(bubbles_);
    ui_->ShowLoadingDimOnTop();
    EXPECT_EQ(dim_->gameObject()->Parent(), popups_);
    EXPECT_EQ(dim_->gameObject()->SiblingIndex(), 2);
    ui_->HideLoadingDim();
    EXPECT_EQ(dim_->gameObject()->SiblingIndex(), 1);
}

TEST_F(LoadingDimTest, ShownBeforeTheUIInitialisesStillReturnsWhereItWas) {
    // The base download shows the dim before the UI manager's Init.
    ui_->ShowLoadingDimOnTop();
    EXPECT_EQ(dim_->gameObject()->Parent(), overlay_);
    ui_->HideLoadingDim();
    EXPECT_EQ(dim_->gameObject()->Parent(), popups_);
    EXPECT_EQ(dim_->gameObject()->SiblingIndex(), 1);
}

// A menu whose scene went is passed by; only an entry never set is reported.
TEST(UIManagerMenusTest, HideMenusDisablesEveryMenuAndReportsOnlyAnEntryNeverSet) {
    engine::World world;
    auto* ui = world.CreateObject("MainManager")->AddComponent<ROOT_UIManager>();
    auto* first = world.CreateObject("MainMenu")->AddComponent<Root::Menu>();
    auto* second = world.CreateObject("MapMenu")->AddComponent<Root::Menu>();
    auto* gone = world.CreateObject("Gone")->AddComponent<Root::Menu>();
    ui->menus = {first, gone, engine::Weak<Root::Menu>(), second};
    world.Destroy(gone->gameObject());
    Root::Reach<Root::Switches>().DebugMode(true);  // errors reach the console in debug mode
    engine::LogCapture capture;
    ui->HideMenus();
    Root::Reach<Root::Switches>().DebugMode(false);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(second->gameObject()->ActiveSelf());
    EXPECT_EQ(ui->CurrentMenu(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("One of the menu is not connected!", engine::LogLevel::Error));
}

}  // namespace
