/*
 * Each selectable wrapper is placed on an object with its widget, sent button or direction input,
 * and checked both for its return value and for the effect on the widget. WidgetWorld adds the
 * camera manager that visibility is judged by, so a widget can be put on or off screen by position
 * alone. Buttons and checkboxes act on a press, a slider moves one step per push, and a scroll bar
 * moves for as long as the stick is held. Each kind is also tried without its widget, where it has
 * to refuse input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectableTestWorld.h"
#include "core/ROOT_CameraManager.h"
#include "engine/ui/Slider.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/InputEnums.h"
#include "ui/SelectableButton.h"
#include "ui/SelectableCheckbox.h"
#include "ui/SelectableScrollRect.h"
#include "ui/SelectableSlider.h"
#include "ui/Slider.h"

namespace {

using Root::ActionButtonEventType;
using Root::ActionButtonType;
using Root::AxisDirection;
using B = Root::ActionButtonType;
using E = Root::ActionButtonEventType;
using D = Root::AxisDirection;

// The widgets' visibility is judged by the camera manager's gameplay camera; this one sees
// the whole canvas, so only a widget placed far off it counts as off screen.
struct WidgetWorld : uitest::SelectableWorld {
    // The manager is given its gameplay camera by hand. In the base world a size of 5 shows y from
    // -5 to 5 and x from -10 to 10, so a size of 2000 shows 2000 units up and down and 4000 to
    // each side, more than the 1280 by 640 canvas needs.
    WidgetWorld() {
        engine::GameObject* cams = world.CreateObject("Cameras");
        auto* manager = cams->AddComponent<Root::ROOT_CameraManager>();
        auto* gameplay = world.CreateObject("GameplayCamera", cams)->AddComponent<engine::Camera>();
        gameplay->orthographicSize = 2000;
        manager->gameplayCamera.Reset(gameplay);
    }
    // An offset in canvas units, far beyond the 4000 units the gameplay camera sees to each side.
    static constexpr engine::Vec2 kOffScreen{100000, 0};
};

// --- Button ---

struct ButtonCase {
    const char* label;
    ActionButtonType button;
    ActionButtonEventType event;
    bool interactable;
    // offScreen moves the box out of view; dontRequireVisibility tells the selectable to accept
    // input even so.
    bool offScreen, dontRequireVisibility;
    bool handled;
};

class SelectableButtonEvents : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SelectableButtonEvents, DefaultFaceButtonsClickOnPressOnly) {
    const ButtonCase& c = GetParam();
    WidgetWorld w;
    engine::GameObject* o = w.Box("Play", c.offScreen ? WidgetWorld::kOffScreen : engine::Vec2{0, 0}, {100, 50});
    auto* button = o->AddComponent<Root::Button>();
    button->interactable = c.interactable;
    auto* s = o->AddComponent<Root::SelectableButton>();
    s->DontRequireVisibility = c.dontRequireVisibility;
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    EXPECT_EQ(s->Selectable(), button);
    EXPECT_EQ(s->TryHandleButtonEvent(c.button, c.event), c.handled);
    // The return value and the click must agree: handled input clicks exactly once, and refused
    // input must not click at all.
    EXPECT_EQ(clicks, c.handled ? 1 : 0);
}

// Every refused row differs from RightPressed in one respect, so each names a single reason for
// refusal. The last row repeats OffScreen with the visibility requirement lifted, which is enough
// to get the click through.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectableButtonEvents,
    ::testing::Values(ButtonCase{"RightPressed", B::ButtonRight, E::ButtonDown, true, false, false, true},
                      ButtonCase{"LeftPressed", B::ButtonLeft, E::ButtonDown, true, false, false, true},
                      ButtonCase{"UpPressed", B::ButtonUp, E::ButtonDown, true, false, false, true},
                      ButtonCase{"DownIsNotInTheDefaults", B::ButtonDown, E::ButtonDown, true, false, false, false},
                      ButtonCase{"RightHeld", B::ButtonRight, E::ButtonHold, true, false, false, false},
                      ButtonCase{"RightReleased", B::ButtonRight, E::ButtonUp, true, false, false, false},
                      ButtonCase{"NotInteractable", B::ButtonRight, E::ButtonDown, false, false, false, false},
                      ButtonCase{"OffScreen", B::ButtonRight, E::ButtonDown, true, true, false, false},
                      ButtonCase{"OffScreenNeedNotShow", B::ButtonRight, E::ButtonDown, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SelectableButtonKind, TakesTheButtonOnItsObjectAndIsInactiveWithoutOne) {
    WidgetWorld w;
    engine::GameObject* bare = w.Box("Bare", {0, 0}, {100, 50});
    auto* lonely = bare->AddComponent<Root::SelectableButton>();
    // With no Button on the object the wrapper has nothing to drive, so it is inactive and refuses
    // the press instead of failing on a null.
    EXPECT_EQ(lonely->Selectable(), nullptr);
    EXPECT_FALSE(lonely->CheckIfActive());
    EXPECT_FALSE(lonely->TryHandleButtonEvent(B::ButtonRight, E::ButtonDown));
    EXPECT_EQ(lonely->GetInteractionSceneObject(B::ButtonDown), bare);  // a button gives itself for every face button

    engine::GameObject* o = w.Box("Play", {0, 0}, {100, 50});
    auto* button = o->AddComponent<Root::Button>();
    auto* s = o->AddComponent<Root::SelectableButton>();
    // Nothing assigned _button here; the wrapper found the component on its own object.
    EXPECT_EQ(s->_button.Get(), button);
    EXPECT_TRUE(s->CheckIfActive());
    // Disabling the component is enough to make the wrapper inactive, though its object stays
    // active and on screen.
    button->SetEnabled(false);
    EXPECT_FALSE(s->CheckIfActive());
}

// The stick bound to a button clicks it once per push.
TEST(SelectableButtonKind, BoundDirectionClicksOncePerPush) {
    WidgetWorld w;
    engine::GameObject* o = w.Box("Next", {0, 0}, {100, 50});
    auto* button = o->AddComponent<Root::Button>();
    auto* s = o->AddComponent<Root::SelectableButton>();
    // North becomes the only bound direction, which is why the last frame below, a push to the
    // east, is refused.
    s->directionButtons = {D::N};
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    struct Frame {
        D direction, previous;
        bool handled;
        int clicks;
    };
    // Whether a push is new is decided by the previous direction passed in: north after None
    // clicks, north after north does not. No frame with a released stick is sent before the fourth
    // row; its previous value of None is what stands for the release.
    const Frame frames[] = {
        {D::N, D::None, true, 1},   // pushed up
        {D::N, D::N, false, 1},     // held
        {D::N, D::N, false, 1},     // still held
        {D::N, D::None, true, 2},   // pushed again after release
        {D::E, D::None, false, 2},  // not bound
    };
    for (const Frame& f : frames) {
        EXPECT_EQ(s->TryHandleDirection(f.direction, f.previous, E::None), f.handled);
        // Checked after every frame and not just at the end, so an extra click while held cannot
        // be hidden by a missing one later.
        EXPECT_EQ(clicks, f.clicks);
    }
}

// --- Checkbox ---

struct CheckboxCase {
    ActionButtonType button;
    ActionButtonEventType event;
    // Serves as both the expected return value and the expected final state, which works because
    // the toggle starts off.
    bool flips;
};

class SelectableCheckboxEvents : public ::testing::TestWithParam<CheckboxCase> {};

TEST_P(SelectableCheckboxEvents, FlipsOnRightPressedOnly) {
    const CheckboxCase& c = GetParam();
    WidgetWorld w;
    engine::GameObject* o = w.Box("Music", {0, 0}, {60, 60});
    auto* toggle = o->AddComponent<Root::Checkbox>();
    // Fixes the starting state, so that IsOn() afterwards equals whether the event flipped it.
    toggle->SetIsOnWithoutNotify(false);
    auto* s = o->AddComponent<Root::SelectableCheckbox>();
    EXPECT_EQ(s->TryHandleButtonEvent(c.button, c.event), c.flips);
    EXPECT_EQ(toggle->IsOn(), c.flips);
    EXPECT_EQ(s->Selectable(), toggle);
}

// Only a right press flips it. The left and up presses that click a button by default are refused
// here.
INSTANTIATE_TEST_SUITE_P(Cases, SelectableCheckboxEvents,
                         ::testing::Values(CheckboxCase{B::ButtonRight, E::ButtonDown, true},
                                           CheckboxCase{B::ButtonRight, E::ButtonHold, false},
                                           CheckboxCase{B::ButtonRight, E::ButtonUp, false},
                                           CheckboxCase{B::ButtonDown, E::ButtonDown, false},
                                           CheckboxCase{B::ButtonLeft, E::ButtonDown, false},
                                           CheckboxCase{B::ButtonUp, E::ButtonDown, false}));

TEST(SelectableCheckboxKind, ActiveOnlyWhileTheToggleCanBeUsedOnScreen) {
    WidgetWorld w;
    engine::GameObject* o = w.Box("Music", {0, 0}, {60, 60});
    // The wrapper is added before its toggle on purpose, to show that a failed lookup is not
    // final.
    auto* s = o->AddComponent<Root::SelectableCheckbox>();
    EXPECT_FALSE(s->CheckIfActive());  // no toggle yet
    auto* toggle = o->AddComponent<Root::Checkbox>();
    EXPECT_TRUE(s->CheckIfActive());  // taken on first use after it came
    toggle->interactable = false;
    EXPECT_FALSE(s->CheckIfActive());
    // Made usable again first, so that the position is the only reason for the next check to fail.
    toggle->interactable = true;
    // The box is moved after it has already been judged visible, so visibility has to be worked
    // out again on each check.
    o->GetRectTransform()->SetAnchoredPosition(WidgetWorld::kOffScreen);
    EXPECT_FALSE(s->CheckIfActive());
}

// --- Slider ---

struct SliderCase {
    const char* label;
    engine::SliderDirection orientation;
    D direction, previous;
    bool handled;
    // The value is expected to stay 0.5 where the direction is refused, and also where it is
    // accepted but held.
    float value;  // from 0.5 with 6 steps
};

class SelectableSliderSteps : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SelectableSliderSteps, OnePushOneStepAlongItsAxis) {
    const SliderCase& c = GetParam();
    WidgetWorld w;
    engine::GameObject* o = w.Box("Volume", {0, 0}, {300, 40});
    auto* slider = o->AddComponent<Root::Slider>();
    slider->direction = c.orientation;
    // Halfway is three of six steps, so one step either way lands on about 0.667 or 0.333, clear
    // of both ends, and no clamping can hide a wrong step.
    slider->SetValueWithoutNotify(0.5f);
    auto* s = o->AddComponent<Root::SelectableSlider>();
    EXPECT_EQ(s->TryHandleDirection(c.direction, c.previous, E::None), c.handled);
    EXPECT_NEAR(slider->Value(), c.value, 1e-5f);
}

// Relies on a range of 0 to 1 and on the selectable's own default of six steps, which these cases
// leave alone; a different default would need a different value here.
constexpr float kStep = 1.0f / 6.0f;
using SD = engine::SliderDirection;
// The orientation only picks the axis: east raises and west lowers any horizontal slider, and
// north raises any vertical one, even when it is drawn reversed. A held direction returns true
// without moving the value, so it counts as taken, while a direction off the axis returns false.
// Going straight from west to east is a new push, because the previous direction differs.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectableSliderSteps,
    ::testing::Values(SliderCase{"RightRaises", SD::LeftToRight, D::E, D::None, true, 0.5f + kStep},
                      SliderCase{"LeftLowers", SD::LeftToRight, D::W, D::None, true, 0.5f - kStep},
                      SliderCase{"HeldMovesNothing", SD::LeftToRight, D::E, D::E, true, 0.5f},
                      SliderCase{"TurnedFromLeftToRight", SD::LeftToRight, D::E, D::W, true, 0.5f + kStep},
                      SliderCase{"UpLeavesAHorizontalOne", SD::LeftToRight, D::N, D::None, false, 0.5f},
                      SliderCase{"DiagonalLeavesIt", SD::LeftToRight, D::NE, D::None, false, 0.5f},
                      SliderCase{"ReversedKeepsTheKeys", SD::RightToLeft, D::E, D::None, true, 0.5f + kStep},
                      SliderCase{"UpRaisesAVerticalOne", SD::BottomToTop, D::N, D::None, true, 0.5f + kStep},
                      SliderCase{"DownLowersAVerticalOne", SD::BottomToTop, D::S, D::None, true, 0.5f - kStep},
                      SliderCase{"TopToBottomKeepsTheKeys", SD::TopToBottom, D::N, D::None, true, 0.5f + kStep},
                      SliderCase{"RightLeavesAVerticalOne", SD::TopToBottom, D::E, D::None, false, 0.5f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SelectableSliderKind, ClampsAtTheEndAndIgnoresFaceButtons) {
    WidgetWorld w;
    engine::GameObject* o = w.Box("Volume", {0, 0}, {300, 40});
    auto* slider = o->AddComponent<Root::Slider>();
    // One step from here would give about 1.117, past the end, so the value has to stop at 1. The
    // push still counts as handled.
    slider->SetValueWithoutNotify(0.95f);
    auto* s = o->AddComponent<Root::SelectableSlider>();
    EXPECT_TRUE(s->TryHandleDirection(D::E, D::None, E::None));
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(s->TryHandleButtonEvent(B::ButtonRight, E::ButtonDown));
    EXPECT_EQ(s->Selectable(), slider);
    EXPECT_TRUE(s->CheckIfActive());
    slider->interactable = false;
    EXPECT_FALSE(s->CheckIfActive());
}

TEST(SelectableSliderKind, WithoutASliderOrStepsItTakesNothing) {
    WidgetWorld w;
    auto* lonely = w.Box("Lonely", {0, 0}, {300, 40})->AddComponent<Root::SelectableSlider>();
    EXPECT_FALSE(lonely->CheckIfActive());
    EXPECT_FALSE(lonely->TryHandleDirection(D::E, D::None, E::None));
    // A held direction is accepted when there is a slider, so this makes sure that the missing
    // slider is noticed before that shortcut.
    EXPECT_FALSE(lonely->TryHandleDirection(D::E, D::E, E::None));

    engine::GameObject* o = w.Box("Volume", {0, 0}, {300, 40});
    auto* slider = o->AddComponent<Root::Slider>();
    slider->SetValueWithoutNotify(0.5f);
    auto* s = o->AddComponent<Root::SelectableSlider>();
    // With zero steps there is no step size to divide out, so the push is refused and the value
    // stays where it was.
    s->numberOfSteps = 0;
    EXPECT_FALSE(s->TryHandleDirection(D::E, D::None, E::None));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST(SelectableSliderKind, DirectionsAsUnitAxes) {
    // One over the square root of two, which gives the diagonals a length of 1 like the straight
    // directions.
    const float d = 0.70710678f;
    struct Case {
        D direction;
        engine::Vec2 axis;
    };
    for (const Case& c : {Case{D::None, {0, 0}}, Case{D::N, {0, 1}}, Case{D::NE, {d, d}}, Case{D::E, {1, 0}},
                          Case{D::SE, {d, -d}}, Case{D::S, {0, -1}}, Case{D::SW, {-d, -d}}, Case{D::W, {-1, 0}},
                          Case{D::NW, {-d, d}}}) {
        const engine::Vec2 got = Root::SelectableSlider::DirectionToNormalizedAxis(c.direction);
        // The enum is printed as a number so that a failure tells which direction of the loop it
        // belongs to.
        EXPECT_NEAR(got.x, c.axis.x, 1e-5f) << static_cast<int>(c.direction);
        EXPECT_NEAR(got.y, c.axis.y, 1e-5f) << static_cast<int>(c.direction);
    }
}

// --- Scroll bar ---

struct ScrollCase {
    const char* label;
    engine::SliderDirection orientation;
    D direction;
    // Used twice: any value but 0 means the input is handled, and the value itself scales the
    // expected change.
    float sign;  // +1 raises, -1 lowers, 0 not handled
};

class SelectableScrollBar : public ::testing::TestWithParam<ScrollCase> {};

// A held stick for one second of real time at speed 0.1, while the game clock stands still.
TEST_P(SelectableScrollBar, HeldStickScrollsAtItsSpeedInRealTime) {
    const ScrollCase& c = GetParam();
    WidgetWorld w;
    // Stops the game clock before the first step, so a scroll that used scaled time would not move
    // at all and the final check would fail.
    w.world.GetTime().SetTimeScale(0);
    engine::GameObject* o = w.Box("List", {0, 0}, {20, 300});
    auto* bar = o->AddComponent<engine::Scrollbar>();
    bar->direction = c.orientation;
    bar->SetValueWithoutNotify(0.5f);
    auto* s = o->AddComponent<Root::SelectableScrollRect>();
    // Stops the test if the bar was not found, since the loop would then say nothing about
    // scrolling.
    ASSERT_EQ(s->ScrollBar(), bar);
    // Sixty steps of 1/60 second make one second, and at speed 0.1 that moves the bar from 0.5 to
    // 0.6 or 0.4, or leaves it at 0.5 when the direction is refused.
    for (int frame = 0; frame < 60; ++frame) {
        w.Step();
        // The previous direction equals the current one in each frame. A slider would not move on
        // that, but here every held frame has to add its share.
        EXPECT_EQ(s->TryHandleDirection(c.direction, c.direction, E::ButtonHold), c.sign != 0) << frame;
    }
    EXPECT_NEAR(bar->value, 0.5f + c.sign * 0.1f, 1e-4f);
    EXPECT_FALSE(s->TryHandleButtonEvent(B::ButtonRight, E::ButtonDown));
}

// Unlike the slider, the bar follows its orientation: west raises a right-to-left bar and lowers a
// left-to-right one, and south raises a top-to-bottom bar. A direction across the axis or a
// diagonal is refused and leaves the value alone.
INSTANTIATE_TEST_SUITE_P(Cases, SelectableScrollBar,
                         ::testing::Values(ScrollCase{"RightToLeftWestRaises", SD::RightToLeft, D::W, 1},
                                           ScrollCase{"RightToLeftEastLowers", SD::RightToLeft, D::E, -1},
                                           ScrollCase{"LeftToRightEastRaises", SD::LeftToRight, D::E, 1},
                                           ScrollCase{"LeftToRightWestLowers", SD::LeftToRight, D::W, -1},
                                           ScrollCase{"BottomToTopNorthRaises", SD::BottomToTop, D::N, 1},
                                           ScrollCase{"BottomToTopSouthLowers", SD::BottomToTop, D::S, -1},
                                           ScrollCase{"TopToBottomSouthRaises", SD::TopToBottom, D::S, 1},
                                           ScrollCase{"TopToBottomNorthLowers", SD::TopToBottom, D::N, -1},
                                           ScrollCase{"OffTheAxis", SD::BottomToTop, D::E, 0},
                                           ScrollCase{"Diagonal", SD::LeftToRight, D::NE, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SelectableScrollBarKind, ClampsAndNeedsItsBar) {
    WidgetWorld w;
    auto* lonely = w.Box("Lonely", {0, 0}, {20, 300})->AddComponent<Root::SelectableScrollRect>();
    w.Step();
    // Without a bar even a fresh push is refused.
    EXPECT_FALSE(lonely->TryHandleDirection(D::N, D::None, E::ButtonDown));

    engine::GameObject* o = w.Box("List", {0, 0}, {20, 300});
    auto* bar = o->AddComponent<engine::Scrollbar>();
    bar->direction = SD::BottomToTop;
    bar->SetValueWithoutNotify(0.999f);
    auto* s = o->AddComponent<Root::SelectableScrollRect>();
    // At this speed one frame moves about 0.167, so from 0.999 the bar would reach about 1.166 and
    // has to be clamped to 1.
    s->_scrollSpeed = 10;
    w.Step();
    // A fresh push scrolls in its first frame too, without waiting for the hold event, and it is
    // handled although the bar reaches its end.
    EXPECT_TRUE(s->TryHandleDirection(D::N, D::None, E::ButtonDown));
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
}

}  // namespace
