/*
 * Exercises the full-screen button blocker: what gets past it while it is shown, and what showing
 * and hiding do to its state. Most tests share one small world in which the blocker has been
 * initialised and is hidden. They show it with an exception or with none, place the pointer, run
 * one blocker frame and press its button by hand, then look at click counts and the selection. The
 * drawing test asks the render system what a screen point hits instead, and the last test checks
 * exception rectangles in a world of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_MainConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::ROOT_ButtonBlocker;

// The blocker with its full-screen button, a UI button and a world target it may let
// through, the input manager (no camera: world points are screen points), the main
// configuration and an event system. The UI manager's marker of the buttons above the
// blocker sits in "AboveBlocker".
class ButtonBlockerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        config_ = world_.CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
        // Makes this configuration the one in use, so that tests can switch useController through
        // config_.
        Root::ROOT_MainConfig::Use(config_);
        engine::GameObject* managers = world_.CreateObject("MainManager");
        managers->AddComponent<Root::InputManager>();
        ui_ = managers->AddComponent<Root::ROOT_UIManager>();
        engine::GameObject* canvas = world_.CreateObject("UICanvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* blockerObject = world_.CreateObject("ButtonBlocker", canvas, true);
        world_.CreateObject("Blocker", blockerObject, true)->AddComponent<engine::Button>();
        blocker_ = blockerObject->AddComponent<ROOT_ButtonBlocker>();
        target_ = world_.CreateObject("Target", canvas, true)->AddComponent<engine::Button>();
        // Counts the clicks that really reach the target, whether pressed directly or passed on by
        // the blocker.
        target_->onClick.Add([this] { ++targetClicks_; });
        engine::GameObject* above = world_.CreateObject("AboveBlocker", canvas, true);
        ui_->buttonsAboveButtonBlockerParent.Reset(world_.CreateObject("Marker", above, true));
        // A sibling of the marker, not its child: sharing the marker's parent is what places a
        // button above the blocker.
        aboveButton_ = world_.CreateObject("AboveButton", above, true)->AddComponent<engine::Button>();
        // Comes last, since Init takes the button from the blocker's children and that child has
        // to exist by then.
        blocker_->Init();
    }

    void PointerAt(engine::Vec2 p) { engine::Input::Of(world_).OnMouseMove(p); }
    engine::GameObject* Selected() { return engine::EventSystem::Current(world_)->CurrentSelected(); }
    // The blocker's frame, then a click on its full-screen button.
    void FrameAndClick() {
        // No test steps the world, so the frame is run by hand. It goes before the press so that
        // the blocker has seen the pointer and controller state the test has just set.
        blocker_->Update();
        blocker_->Button()->Press();
    }

    // Holds the objects and components that the raw pointers below refer to, so they are valid
    // only as long as this world is.
    engine::World world_;
    Root::ROOT_MainConfig* config_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    ROOT_ButtonBlocker* blocker_ = nullptr;
    engine::Button* target_ = nullptr;
    engine::Button* aboveButton_ = nullptr;
    int targetClicks_ = 0;
};

TEST_F(ButtonBlockerTest, InitTakesTheChildButtonAndHides) {
    ASSERT_NE(blocker_->Button(), nullptr);
    EXPECT_EQ(blocker_->Button()->gameObject()->Name(), "Blocker");
    EXPECT_FALSE(blocker_->gameObject()->ActiveSelf());
    EXPECT_FALSE(blocker_->blockerShown);
    // SetUp has already called Init once. If the second call added another listener to the
    // blocker's button, the single press below would count two clicks.
    blocker_->Init();
    blocker_->Show(target_);
    // Set after Show, which works out a rectangle of its own from the target and would overwrite
    // this one.
    blocker_->_buttonBlockerExceptionRect = {0, 0, 10, 10};
    PointerAt({5, 5});
    FrameAndClick();
    EXPECT_EQ(targetClicks_, 1) << "initialised twice, the click passes once";
}

// The exception passes when the pointer is over it or a controller is used; the first
// episode's target needs the pointer. It shows selected while it is the way on.
TEST_F(ButtonBlockerTest, TheExceptionButtonPassesOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool controller, pointerOver;
        int clicks;
        bool selected;
    };
    // For a plain name, clicks and selected go together: either the pointer or the controller is
    // enough. The fourth row is the one where they part: with a controller and the pointer
    // elsewhere, TutorialEpisode1Click is selected but gets 0 clicks.
    const Case cases[] = {
        {"Target", false, true, 1, true},
        {"Target", false, false, 0, false},
        {"Target", true, false, 1, true},
        {"TutorialEpisode1Click", true, false, 0, true},
        {"TutorialEpisode1Click", false, true, 1, true},
        {"TutorialEpisode1Click", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " controller " << c.controller << " over " << c.pointerOver);
        // The same button plays both roles; its object's name alone decides which rule applies, so
        // it must be set before the blocker is shown.
        target_->gameObject()->SetName(c.name);
        config_->useController = c.controller;
        targetClicks_ = 0;
        // Starts from another button's selection, so the result has to come from the blocker: the
        // target when it is the way on, and nullptr when the old selection was cleared.
        engine::EventSystem::Current(world_)->SetSelectedGameObject(aboveButton_->gameObject());
        blocker_->Show(target_);
        EXPECT_TRUE(blocker_->blockerShown);
        EXPECT_TRUE(blocker_->gameObject()->ActiveSelf());
        blocker_->_buttonBlockerExceptionRect = {0, 0, 10, 10};
        // (5, 5) lies inside the 10 x 10 rectangle set above, (50, 50) well outside it.
        PointerAt(c.pointerOver ? engine::Vec2{5, 5} : engine::Vec2{50, 50});
        FrameAndClick();
        EXPECT_EQ(targetClicks_, c.clicks);
        EXPECT_EQ(Selected(), c.selected ? target_->gameObject() : nullptr);
        // Hidden again so that the next case's checks of blockerShown and ActiveSelf prove that
        // Show itself turned them on.
        blocker_->Hide();
    }
}

TEST_F(ButtonBlockerTest, WithNoExceptionEveryClickIsSwallowedAndTheSelectionLeftAlone) {
    // With a controller an exception button would pass wherever the pointer is, so the 0 clicks
    // below come from there being no exception.
    config_->useController = true;
    engine::EventSystem::Current(world_)->SetSelectedGameObject(aboveButton_->gameObject());
    // Show takes a button or a click callback, so a bare nullptr would be ambiguous; the cast
    // picks the button form.
    blocker_->Show(static_cast<engine::Button*>(nullptr));
    EXPECT_EQ(blocker_->_buttonBlockerExceptionRect, (engine::Rect{}));
    int blockerClicks = 0;
    blocker_->Button()->onClick.Add([&blockerClicks] { ++blockerClicks; });  // as a tutorial step listens
    PointerAt({5, 5});
    FrameAndClick();
    EXPECT_EQ(targetClicks_, 0);
    // Swallowing concerns the target only: listeners on the blocker's own button still hear the
    // press.
    EXPECT_EQ(blockerClicks, 1);
    // Differs from an exception that is not allowed through, where the selection is cleared to
    // nullptr.
    EXPECT_EQ(Selected(), aboveButton_->gameObject());
}

TEST_F(ButtonBlockerTest, AWorldTargetGetsAPressAndAReleaseWhenThePointerIsOverItsCollider) {
    engine::GameObject* object = world_.CreateObject("Crate");
    object->GetTransform().SetPosition({20, 30, 0});
    object->AddComponent<engine::BoxCollider2D>()->size = {4, 2};
    auto* callback = object->AddComponent<Root::ClickCallback>();
    std::vector<std::string> got;
    using Root::ActionButtonEventType;
    callback->AddAction(ActionButtonEventType::ButtonDown, Root::ClickCallback::MakeAction([&got] { got.push_back("down"); }));
    callback->AddAction(ActionButtonEventType::ButtonUp, Root::ClickCallback::MakeAction([&got] { got.push_back("up"); }));
    blocker_->Show(callback);
    // The box is 4 x 2 around (20, 30), so its corner is at 20 - 2 = 18 and 30 - 1 = 29. Here the
    // rectangle from Show is used as it is, not replaced by hand.
    EXPECT_EQ(blocker_->_buttonBlockerExceptionRect, (engine::Rect{18, 29, 4, 2}));

    PointerAt({40, 40});
    FrameAndClick();
    EXPECT_TRUE(got.empty()) << "pointer elsewhere: swallowed";
    // Inside the box, which spans 18 to 22 across and 29 to 31 up; (40, 40) above was outside it.
    PointerAt({21, 30});
    FrameAndClick();
    // One click on the blocker gives the callback both halves, press first. The list would also
    // hold entries from the earlier click had it not been swallowed.
    EXPECT_EQ(got, (std::vector<std::string>{"down", "up"}));

    // Each Show keeps the other kind of exception; Hide forgets both.
    blocker_->Show(target_);
    EXPECT_EQ(blocker_->_exceptionClickCallback.Get(), callback);
    blocker_->Hide();
    EXPECT_EQ(blocker_->_exceptionClickCallback.Get(), nullptr);
    EXPECT_EQ(blocker_->_exceptionButton.Get(), nullptr);
    EXPECT_FALSE(blocker_->blockerShown);
    EXPECT_FALSE(blocker_->gameObject()->ActiveSelf());
}

TEST_F(ButtonBlockerTest, OnlyTheExceptionAndWhatSitsAboveTheBlockerGetThrough) {
    engine::GameObject* crate = world_.CreateObject("Crate");
    auto* exception = crate->AddComponent<Root::ClickCallback>();
    auto* other = world_.CreateObject("Other")->AddComponent<Root::ClickCallback>();
    // Placed under the same parent as the marker, so it passes without being an exception.
    auto* above = world_.CreateObject("AboveTarget", aboveButton_->gameObject()->Parent())->AddComponent<Root::ClickCallback>();
    blocker_->Show(exception);
    // The second Show keeps the callback from the first, so both kinds of exception are in force
    // for the checks below.
    blocker_->Show(target_);
    EXPECT_EQ(blocker_->GetCallbackByCaller(exception), exception);
    EXPECT_EQ(blocker_->GetCallbackByCaller(other), nullptr);
    EXPECT_EQ(blocker_->GetCallbackByCaller(above), above);
    auto* blockedButton = world_.CreateObject("Elsewhere", nullptr, true)->AddComponent<engine::Button>();
    EXPECT_EQ(blocker_->GetButtonByCaller(target_), target_);
    EXPECT_EQ(blocker_->GetButtonByCaller(aboveButton_), aboveButton_);
    // A blocked button is answered with the blocker's own button, while a blocked callback, as for
    // other above, is answered with nullptr.
    EXPECT_EQ(blocker_->GetButtonByCaller(blockedButton), blocker_->Button());
    EXPECT_TRUE(blocker_->IsExceptionButton(target_));
    EXPECT_FALSE(blocker_->IsExceptionButton(blockedButton));
}

// Drawn on one screen canvas, the blocker covers the exception button, yet a tap where the
// button is drawn reaches the button itself (whichever canvas holds it), and only there: the
// hole follows the button as it moves and closes when the blocker hides.
TEST_F(ButtonBlockerTest, TheBlockerLetsHitsThroughWhereTheExceptionButtonIsDrawn) {
    engine::RenderSystem& render = engine::RenderSystem::Of(world_);
    render.SetScreenSize({1280, 640});
    auto* cover = blocker_->Button()->gameObject()->AddComponent<engine::Image>();
    // Stretches the blocker and its button over their parents: anchors at opposite corners and no
    // extra size make each as large as what holds it, here the whole 1280 x 640 screen.
    for (engine::RectTransform* full : {blocker_->gameObject()->GetRectTransform(), cover->Rect()}) {
        full->SetAnchorMin({0, 0});
        full->SetAnchorMax({1, 1});
        full->SetSizeDelta({0, 0});
    }
    // Gives the button something drawn, so that a raycast has an image to return for it.
    auto* drawn = target_->gameObject()->AddComponent<engine::Image>();
    target_->gameObject()->GetRectTransform()->SetSizeDelta({200, 100});
    // Last among the canvas's children, so the blocker is drawn over the button.
    blocker_->gameObject()->SetAsLastSibling();
    blocker_->Show(target_);
    render.Build();
    EXPECT_EQ(render.Raycast({640, 320}), drawn);
    EXPECT_EQ(render.Raycast({100, 100}), cover);
    // The button is 200 x 100 around the screen's centre (640, 320), so it spans 540 to 740
    // across; 745 is just past its right edge and hits the cover.
    EXPECT_EQ(render.Raycast({745, 320}), cover);

    target_->gameObject()->GetRectTransform()->SetAnchoredPosition({300, 0});
    // Built again after the move, before the raycasts. The button now spans 840 to 1040, so the
    // old centre is covered and 940 is its new middle.
    render.Build();
    EXPECT_EQ(render.Raycast({640, 320}), cover);
    EXPECT_EQ(render.Raycast({940, 320}), drawn);

    blocker_->Hide();
    // Shown again without an exception, because a hidden blocker would have no cover to hit; the
    // point tried is where the hole was last.
    blocker_->Show(static_cast<engine::Button*>(nullptr));
    render.Build();
    EXPECT_EQ(render.Raycast({940, 320}), cover) << "a blocker without exception keeps no hole";
}

// A 200 x 100 button at (300, 200) with its pivot at the bottom left, in a screen canvas and
// then in a world canvas scaled by 0.5.
TEST(ROOT_ButtonBlocker, TheExceptionRectangleOfAButtonIsItsRectangleInWorldUnits) {
    engine::World world;
    engine::GameObject* canvasObject = world.CreateObject("Canvas", nullptr, true);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* buttonObject = world.CreateObject("Button", canvasObject, true);
    auto* button = buttonObject->AddComponent<engine::Button>();
    engine::RectTransform* rect = buttonObject->GetRectTransform();
    rect->SetSizeDelta({200, 100});
    rect->SetPivot({0, 0});
    rect->SetPosition({300, 200, 0});
    // In a screen canvas 100 units of button size make one world unit, so 200 x 100 becomes 2 x 1,
    // while the position is taken as it is. With the pivot at the bottom left, the corner is the
    // position itself.
    EXPECT_EQ(ROOT_ButtonBlocker::ExceptionRectOf(*button), (engine::Rect{300, 200, 2, 1}));
    rect->SetPivot({0.5f, 0.5f});
    // Set again after each change of pivot or scale, so that every expectation is about a pivot
    // standing at (300, 200).
    rect->SetPosition({300, 200, 0});
    // With a centred pivot the corner lies half the size back: 300 - 1 = 299 and 200 - 0.5 =
    // 199.5.
    EXPECT_EQ(ROOT_ButtonBlocker::ExceptionRectOf(*button), (engine::Rect{299, 199.5f, 2, 1}));
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvasObject->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    rect->SetPosition({300, 200, 0});
    // The expected size is now 4 x 2, still centred on the pivot, so the corner is 300 - 2 = 298
    // and 200 - 1 = 199.
    EXPECT_EQ(ROOT_ButtonBlocker::ExceptionRectOf(*button), (engine::Rect{298, 199, 4, 2}));
}

}  // namespace
