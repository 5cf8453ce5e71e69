/*
 * Checks small UI components one at a time, each test building what it needs and sharing nothing
 * with the others. Most tests create an engine world, fill in a component's references by hand,
 * and then drive it by direct calls or by world steps of 0.1 s. Duration formatting and fader
 * speed are plain calculations and need no world. References are set before the call that uses
 * them, because the components work on whatever is assigned at that moment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Extensions.h"
#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CutsceneCommonFrame.h"
#include "ui/Fader.h"
#include "ui/Notification.h"
#include "ui/RadialSliderHandle.h"
#include "ui/ROOT_CoinsLabelMenu.h"
#include "ui/ROOT_FixedScrollRect.h"
#include "ui/ROOT_Greyscale.h"
#include "ui/SizeAdjuster.h"
#include "ui/ToggleHelper.h"
#include "ui/Text.h"
#include "ui/UnlockTimer.h"

namespace {

using namespace std::chrono_literals;

TEST(RadialSliderHandle, OneClockwiseTurnOverTheSlidersRange) {
    engine::World world;
    engine::GameObject* sliderObject = world.CreateObject("Slider", nullptr, true);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    engine::GameObject* handleObject = world.CreateObject("Handle", sliderObject, true);
    auto* handle = handleObject->AddComponent<Root::RadialSliderHandle>();
    handle->slider.Reset(slider);
    // Awake() runs by hand once the slider is assigned, and no world step follows. The rotation
    // therefore has to come from the slider's value change itself, not from a frame update.
    handle->Awake();
    // The angle is -360 times the slider's fraction, negative being clockwise: 0.25 gives -90. A
    // full slider reads -360 rather than 0, and the closing 0 checks that the handle turns back.
    const std::pair<float, float> cases[] = {{0.25f, -90}, {0.5f, -180}, {1, -360}, {0, 0}};
    for (const auto& [value, degrees] : cases) {
        SCOPED_TRACE(value);
        slider->SetValue(value);
        EXPECT_FLOAT_EQ(handleObject->GetTransform().LocalRotation(), degrees);
    }
}

TEST(ToggleHelper, SetsTheToggleWithoutItsListenersWhoHearLaterChanges) {
    engine::World world;
    auto* toggle = world.CreateObject("Toggle", nullptr, true)->AddComponent<engine::Toggle>();
    // The silent start at false makes the later set to true a real change, one that an ordinary
    // setter would report.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
    Root::ToggleHelper::SetIsOnValue(*toggle, true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(heard.empty());
    toggle->SetIsOn(false);
    // The single false proves two things: the listener was still attached, and the earlier true
    // was not delivered late.
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST(UnlockTimer, CountsDownASecondAtATimeThenCallsBack) {
    engine::World world;
    engine::GameObject* object = world.CreateObject("Timer", nullptr, true);
    auto* label = world.CreateObject("Label", object, true)->AddComponent<engine::Text>();
    auto* timer = object->AddComponent<Root::UnlockTimer>();
    timer->_label.Reset(label);
    int calls = 0;
    timer->Init(3s, [&calls] { ++calls; });
    // The first text is read before any frame has run. Init(3s) has already taken off one second
    // by then, so the list starts at "00:00:02" and not at "00:00:03".
    std::vector<std::string> shown{label->text};
    // Ten frames of 0.1 s per second of game time.
    for (int frame = 0; frame < 40 && calls == 0; ++frame) {
        // The loop is capped at 40 frames, about 4 s, so a timer that fails to call back ends in a
        // failed check instead of hanging.
        world.Step(0.1f);
        // A text is stored when it differs from the last one, which reduces the frames to one
        // entry per second shown.
        if (shown.back() != label->text) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(calls, 1);
}

TEST(UnlockTimer, TimeSpanTextPutsDaysBeforeTheClock) {
    // The day part appears when there is at least one full day: 93784 s is 86400 + 7384, so one
    // day and 02:03:04. A negative span keeps the same layout with a minus sign in front.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {5s, "00:00:05"}, {0s, "00:00:00"}, {3723s, "01:02:03"}, {93784s, "1.02:03:04"}, {-5s, "-00:00:05"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(Root::UnlockTimer::FormatTimeSpan(span), text) << span.count();
}

TEST(Fader, PlaysOneLoopInADrawnDurationOrAtSpeedOneWithoutTimes) {
    struct Case {
        // The speed is one over the chosen duration, and random is the position within the range.
        // For 1 to 3 at 0.5 that is 1 + 0.5 * 2 = 2 s, so speed 0.5. A draw needs a positive
        // minimum below the maximum: 0 to 4 at 0.9 ignores random and gives 1 / 4.
        float minTime, maxTime, random, speed;
    };
    const Case cases[] = {
        {1, 3, 0.5f, 0.5f},  // drawn: 2 s
        {1, 3, 0, 1},        // drawn at the low end
        {0, 4, 0.9f, 0.25f}, // no range: the positive maximum
        {2, 0, 0.9f, 0.5f},  // no range and no maximum: the minimum
        {3, 1, 0.5f, 1},     // minimum above maximum: the maximum
        {2, 2, 0.5f, 0.5f},  // an empty range is no range
        {0, 0, 0.5f, 1},     // no positive time
        {-1, -2, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minTime << ".." << c.maxTime);
        EXPECT_FLOAT_EQ(Root::Fader::SpeedFor(c.minTime, c.maxTime, c.random), c.speed);
    }
}

TEST(SizeAdjuster, TheColliderFollowsTheRectangle) {
    engine::World world;
    engine::GameObject* object = world.CreateObject("Target", nullptr, true);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->SetSizeDelta({120, 40});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    auto* adjuster = object->AddComponent<Root::SizeAdjuster>();
    // Update() is called directly while both references are empty. It must return without touching
    // the collider, which keeps its initial 1 x 1 size.
    adjuster->Update();
    EXPECT_EQ(box->size, (engine::Vec2{1, 1})) << "nothing without both ends";
    adjuster->sourceTransform.Reset(rect);
    adjuster->targetCollider.Reset(box);
    world.Step(0.1f);
    EXPECT_EQ(box->size, (engine::Vec2{120, 40}));
    // A second size shows that the collider is kept in step from frame to frame, not set once when
    // the references are filled.
    rect->SetSizeDelta({60, 30});
    world.Step(0.1f);
    EXPECT_EQ(box->size, (engine::Vec2{60, 30}));
}

TEST(Notification, TheBadgeShowsWhileNotifying) {
    engine::World world;
    engine::GameObject* button = world.CreateObject("Button", nullptr, true);
    engine::GameObject* label = world.CreateObject("Badge", button, true);
    // The badge starts hidden so that the first check can pass only through StartNotification().
    label->SetActive(false);
    auto* notification = button->AddComponent<Root::Notification>();
    notification->label.Reset(label);
    notification->StartNotification();
    EXPECT_TRUE(label->ActiveSelf());
    notification->StopNotification();
    EXPECT_FALSE(label->ActiveSelf());
}

TEST(ROOT_Greyscale, GreysTheGraphicAndGivesItsColourBack) {
    engine::World world;
    auto* image = world.CreateObject("Icon", nullptr, true)->AddComponent<engine::Image>();
    // Pure red makes the result easy to predict: grey is the red weight 0.299 times 1, with
    // nothing from green or blue. The alpha of 0.5 shows that transparency is left alone.
    const engine::Color red{1, 0, 0, 0.5f};
    image->color = red;
    auto* grey = image->gameObject()->AddComponent<Root::ROOT_Greyscale>();
    grey->SetGreyscaleEffect();
    // The repeated call must not store the already grey colour as the original. If it did,
    // clearing would bring back 0.299 grey instead of red.
    grey->SetGreyscaleEffect();
    EXPECT_FLOAT_EQ(grey->Power(), 1);
    EXPECT_FLOAT_EQ(image->color.r, 0.299f);
    EXPECT_FLOAT_EQ(image->color.g, 0.299f);
    EXPECT_FLOAT_EQ(image->color.b, 0.299f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    grey->ClearGreyscaleEffect();
    EXPECT_FLOAT_EQ(grey->Power(), 0);
    EXPECT_EQ(image->color, red) << "set twice, cleared once: the colour from before";
}

TEST(ROOT_FixedScrollRect, ScrollbarsKeepTheirHandleSizeWhateverTheContent) {
    engine::World world;
    engine::GameObject* view = world.CreateObject("View", nullptr, true);
    view->GetRectTransform()->SetSizeDelta({100, 100});
    engine::GameObject* content = world.CreateObject("Content", view, true);
    content->GetRectTransform()->SetSizeDelta({100, 1000});
    auto* bar = world.CreateObject("Bar", nullptr, true)->AddComponent<engine::Scrollbar>();
    auto* scroll = view->AddComponent<Root::ROOT_FixedScrollRect>();
    scroll->content.Reset(content->GetRectTransform());
    scroll->verticalScrollbar.Reset(bar);
    world.Step(0.1f);
    // The handle size has to hold after a second frame too. The view shows 100 of 1000 units, so a
    // size taken from the content would be 0.1, not the fixed 0.025 expected here.
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(bar->size, 0.025f);
}

// A 100 x 200 viewport over a content column 1000 high, its top at the viewport's top.
TEST(Extensions, ScrollToVerticalCentreCentresTheTargetWithinTheRange) {
    engine::World world;
    engine::GameObject* view = world.CreateObject("View", nullptr, true);
    view->GetRectTransform()->SetSizeDelta({100, 200});
    engine::GameObject* content = world.CreateObject("Content", view, true);
    engine::RectTransform* contentRect = content->GetRectTransform();
    // Anchors and pivot at the top centre line up the content's top with the view's top, so
    // distances inside the content can be counted downwards from there.
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({100, 1000});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content.Reset(contentRect);
    engine::RectTransform* row = world.CreateObject("Row", content, true)->GetRectTransform();
    row->SetAnchorMin({0.5f, 1});
    row->SetAnchorMax({0.5f, 1});
    row->SetSizeDelta({100, 20});
    // The row's centre this far below the content's top, and the position that shows it centred.
    const std::pair<float, float> cases[] = {{500, 0.5f}, {100, 1}, {900, 0}, {50, 1}, {980, 0}, {300, 0.75f}};
    for (const auto& [below, expected] : cases) {
        SCOPED_TRACE(below);
        // The row hangs from the content's top edge and y points up, so a distance below the top
        // is a negative position.
        row->SetAnchoredPosition({0, -below});
        // The content can travel 1000 - 200 = 800, and half a view is 100, so the position is 1 -
        // (below - 100) / 800. At 300 that gives 1 - 200 / 800 = 0.75. Rows too near an end cannot
        // be centred and are clamped: 50 would give 1.0625 and becomes 1.
        EXPECT_NEAR(Root::Extensions::ScrollToVerticalCeneter(*scroll, *row), expected, 1e-4f);
    }
    // Along x the content is no wider than the view: nothing scrolls.
    EXPECT_FLOAT_EQ(Root::Extensions::ScrollToHorizontalCeneter(*scroll, *row), 0);
}

// The frame of what every cutscene aspect shows: as tall as the smallest camera size of the
// configuration in force, as wide as its narrowest aspect; the narrowest aspect seen stays
// when the configuration changes, the size starts over.
TEST(AspectCommonFrame, FramesWhatEveryCutsceneAspectShows) {
    engine::World world;
    auto* cameras = world.CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
    // A scale other than 1 and a position away from the origin make it visible in the results
    // whether each of them was applied.
    cameras->SceneScale = 2;
    cameras->ScenePosition = {1, 2};
    auto* wide = world.CreateObject("Config")->AddComponent<Root::ROOT_CameraConfig>();
    wide->maxCutsceneAspect = {2960, 1440, 3.8f, {0.5f, 0.25f}, {}, {}, 0, 0};
    // This aspect is the narrower one but has the larger camera size, so height and width have to
    // come from different entries.
    wide->minCutsceneAspect = {4, 3, 5.5f, {0.75f, 1.5f}, {}, {}, 0, 0};
    cameras->SetGlobalCameraConfig(wide);
    engine::GameObject* object = world.CreateObject("Frame", nullptr, true);
    auto* frame = object->AddComponent<Root::AspectCommonFrame>();
    frame->Update();
    // The camera size is half the visible height, hence one factor of 2; the other is SceneScale.
    // The smaller size, 3.8, wins and gives 15.2.
    EXPECT_FLOAT_EQ(frame->Height, 3.8f * 2 * 2);
    // The width uses the narrow aspect's own size of 5.5, not the 3.8 behind the height: 5.5 * 2 *
    // 2 * 4 / 3 is about 29.33.
    EXPECT_FLOAT_EQ(frame->Width, 5.5f * 2 * 2 * (4.0f / 3));
    const engine::RectTransform* rect = object->GetRectTransform();
    // The rectangle is 100 times the frame's measures, so here about 2933 x 1520.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, frame->Width * 100);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, frame->Height * 100);
    // The offsets are added to ScenePosition as they are, without SceneScale: x is 1.75, not 2.5.
    EXPECT_FLOAT_EQ(rect->Position().x, 1 + 0.75f) << "x from the narrowest aspect";
    EXPECT_FLOAT_EQ(rect->Position().y, 2 + 0.25f) << "y from the widest";

    auto* other = world.CreateObject("Other")->AddComponent<Root::ROOT_CameraConfig>();
    other->maxCutsceneAspect = {16, 9, 6, {0, 0}, {}, {}, 0, 0};
    other->minCutsceneAspect = {16, 10, 7, {0, 0}, {}, {}, 0, 0};
    cameras->SetGlobalCameraConfig(other);
    // The same frame object is updated again, because the narrowest aspect it has seen is state
    // kept between updates. Height becomes 6 * 2 * 2 = 24. Width stays at about 29.33, since 1.6
    // is not narrower than 4 / 3, and the new size of 7 does not enter into it.
    frame->Update();
    EXPECT_FLOAT_EQ(frame->Height, 6.0f * 2 * 2) << "the size starts over";
    EXPECT_FLOAT_EQ(frame->Width, 5.5f * 2 * 2 * (4.0f / 3)) << "16:10 is wider than the 4:3 kept";
}

// A menu of the coins label kind, as the collectibles screen is one.
struct CountingCoinsMenu : Root::ROOT_CoinsLabelMenu {
    int backs = 0;
    // The override just counts. It does not close the menu, so the block on further presses stays
    // until the test calls Disable().
    void OnBackButtonClick() override { ++backs; }
};

TEST(ROOT_CoinsLabelMenu, ShowsTheCountAndItsBackButtonWorksAgainOnceDisabled) {
    engine::World world;
    engine::GameObject* object = world.CreateObject("Collectibles", nullptr, true);
    auto* menu = object->AddComponent<CountingCoinsMenu>();
    menu->_isInitCamera = false;
    auto* back = world.CreateObject("Back", object, true)->AddComponent<engine::Button>();
    menu->backButton.Reset(back);
    menu->coinsCount.Reset(world.CreateObject("Coins", object, true)->AddComponent<Root::Text>());
    // Both references and the camera flag are set before Init(), and the button's presses reach
    // the menu from here on.
    menu->Init();
    menu->UpdateCoinsCount(1250);
    EXPECT_EQ(menu->coinsCount->text, "1250");
    menu->UpdateCoinsCountFromSave();
    EXPECT_EQ(menu->coinsCount->text, "0") << "no resources manager: nothing saved";
    back->Press();
    back->Press();
    EXPECT_EQ(menu->backs, 1) << "one back action at a time";
    // Disable() does two things the test relies on: it deactivates the menu's object and lets the
    // back button act again.
    menu->Disable();
    EXPECT_FALSE(object->ActiveSelf());
    // The menu is shown again without a second Init(). One press then adds exactly one to the
    // count, so the button is still connected, and connected once.
    object->SetActive(true);
    back->Press();
    EXPECT_EQ(menu->backs, 2);
}

}  // namespace
