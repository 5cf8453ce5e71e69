/*
 * Loads the popups' scene file into a world and works them through the UI manager, so a reference
 * that is not set in the file shows up as a failed test. SetUp loads the scene, initialises the
 * manager and listens on the event hub, which records shows and hides by object name. The tests
 * then open popups, press their buttons or send the back key through the manager, and check which
 * callbacks ran and what stayed open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/CodePopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ContinuePopup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace {

// The generic popups and the blocker as tools/scenes/generic_popups.py hands them to the base
// scene, loaded from its test copy beside a UI manager that points at them.
class GenericPopupsSceneTest : public ::testing::Test {
protected:
    // The assertions here are fatal, and Google Test skips the test body after a fatal failure in
    // SetUp, so the tests may use ui_ and hub_ without checking them.
    void SetUp() override {
        Root::RegisterCoreComponents();
        // The fixtures macro is a string literal, joined to the folder name at compile time.
        engine::SceneFiles::Of(world_).SetSceneFolder(GAME_TEST_FIXTURES_DIR "/scenes");
        ASSERT_NE(engine::SceneFiles::Of(world_).LoadScene("generic_popups"), nullptr);
        world_.Step(0.02f);
        ui_ = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui_, nullptr);
        ui_->Init();
        hub_ = Root::Reach<Root::ROOT_EventManager>();
        ASSERT_NE(hub_, nullptr);
        // Shows and hides go into one list, so a test can check their order as well as their
        // number.
        hub_->PopupShow.Add([this](Root::Popup* p) { events_.push_back("show " + p->gameObject()->Name()); });
        hub_->PopupHide.Add([this](Root::Popup* p) { events_.push_back("hide " + p->gameObject()->Name()); });
    }

    engine::World world_;
    Root::ROOT_UIManager* ui_ = nullptr;
    Root::ROOT_EventManager* hub_ = nullptr;
    std::vector<std::string> events_;
};

// The quit question: the back key presses "no", which closes it.
TEST_F(GenericPopupsSceneTest, TheQuitQuestionClosesOnTheBackKeyThroughItsNoButton) {
    Root::ConfirmationPopup* popup = ui_->confirmationPopup.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->confirmButton.Get(), nullptr);
    ASSERT_NE(popup->okText.Get(), nullptr);
    int quit = 0, stayed = 0;
    popup->Open([&quit] { ++quit; }, [&stayed] { ++stayed; }, "Quit the game?", "Leave now?", "Yes", "No", {}, {},
                Root::ButtonSkinType::normal, Root::ButtonSkinType::normal, false, false);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->okText->text, "Yes");
    EXPECT_EQ(popup->cancelText->text, "No");
    // With answers to press, the return button stays hidden; the form without answers further down
    // shows it.
    EXPECT_FALSE(popup->_retrunBtn->gameObject()->ActiveSelf());
    EXPECT_TRUE(ui_->TryHandlingEscapeByOpenedPopups());
    // The key took the same path as a click on "no": its callback ran once and the "yes" callback
    // did not run.
    EXPECT_EQ(stayed, 1);
    EXPECT_EQ(quit, 0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->IsVisible());
    // One show and one hide: the button's click and the back key must not both report the closing.
    EXPECT_EQ(events_, (std::vector<std::string>{"show ConfirmationPopup", "hide ConfirmationPopup"}));

    // Without answers only the return button is there, and it closes.
    popup->Open("Saved", "Your game is saved.", false);
    // ActiveInHierarchy also looks at the parents, so this fails if the button is on but the popup
    // around it is off.
    ASSERT_TRUE(popup->_retrunBtn->gameObject()->ActiveInHierarchy());
    popup->_retrunBtn->Press();
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(GenericPopupsSceneTest, TheContinuePopupLetsTheBackKeyPassToThePopupBelow) {
    Root::ConfirmationPopup* confirmation = ui_->confirmationPopup.Get();
    // The manager's field has a more general type, so the cast proves which component the scene
    // holds.
    auto* tap = dynamic_cast<Root::ContinuePopup*>(ui_->clickToContinuePopup.Get());
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(dynamic_cast<Root::ContinuePopup*>(ui_->clickToContinueTutorialPopup.Get()), nullptr);
    int confirmed = 0;
    confirmation->Open([&confirmed] { ++confirmed; }, "Done", "Well played", "OK", {}, false, false);
    // Opened after the question, so it is the one the back key meets first. It declines, and the
    // manager goes on to the question, whose confirm button takes the key.
    tap->Open();
    EXPECT_TRUE(tap->_text->gameObject()->ActiveSelf());
    EXPECT_EQ(tap->_text->text, "ui_tap_to_continue");
    EXPECT_TRUE(ui_->TryHandlingEscapeByOpenedPopups());
    EXPECT_TRUE(tap->IsOpen()) << "not its key";
    EXPECT_EQ(confirmed, 1) << "the OK-only question below took it";
    EXPECT_FALSE(confirmation->IsOpen());
}

TEST_F(GenericPopupsSceneTest, TheCodePopupAndTheBlockerAreWired) {
    auto* code = dynamic_cast<Root::CodePopup*>(ui_->codePopup.Get());
    ASSERT_NE(code, nullptr);
    // Called before Open, so that the confirm button has its listener when it is pressed.
    code->Init();
    int opened = 0;
    code->Open("Code", "Type it", "1234", [&opened] { ++opened; }, nullptr);
    code->inputField->SetText("1234");
    code->confirmButton->Press();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(code->IsOpen());

    auto* blocker = dynamic_cast<Root::ROOT_ButtonBlocker*>(ui_->buttonBlocker.Get());
    ASSERT_NE(blocker, nullptr);
    blocker->Init();
    ASSERT_NE(blocker->Button(), nullptr);
    EXPECT_EQ(blocker->Button()->gameObject()->Name(), "Blocker");
    EXPECT_FALSE(blocker->blockerShown);
    // The blocker is shown for one button. Pressing the blocker's own button must not reach that
    // one, so the counter stays at 1.
    blocker->Show(code->confirmButton.Get());
    EXPECT_TRUE(blocker->gameObject()->ActiveInHierarchy());
    blocker->Button()->Press();  // the pointer is elsewhere: swallowed
    EXPECT_EQ(opened, 1);
}

}  // namespace
