/*
 * Checks how the camera manager turns a screen shape into an orthographic size, a camera position
 * and HUD adjustments, and how it moves the camera over time. The fixture builds a world with a
 * tagged main camera, the manager, its configuration and a recording HUD. A test then sets a
 * screen size or edits the configuration, asks for a calculation and reads the camera and the HUD
 * back. Most calculations pass true and are read without stepping the world, while timed moves and
 * screen changes need frames to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_CameraConfig.h"
#include "core/ROOT_CameraManager.h"
#include "support/FakeLevelLauncher.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

using Root::AspectRatioSettings;
using Root::ROOT_CameraConfig;
using Root::ROOT_CameraManager;
using Root::ROOT_LocationCameraConfig;

// Stands for the in-game menu: records what the camera manager asks of the HUD.
class FakeHud : public engine::Component, public Root::ICameraHudLayout {
public:
    // No expected value is negative, so -1 left in either field shows that ResizeHUDs was never
    // called, while 0 is a real answer.
    int width = -1, height = -1;
    std::string orientation;
    // Tells a call that passed null from no call at all, which the pointer alone could not.
    bool uiOffsetsSet = false;
    // Keeps the address, not a copy, so tests can check which of the configuration's own entries
    // was chosen.
    const AspectRatioSettings* uiOffsets = nullptr;
    void ResizeHUDs(int w, int h) override {
        width = w;
        height = h;
    }
    void SetMenusUIOffsets(const AspectRatioSettings* a) override {
        uiOffsetsSet = true;
        uiOffsets = a;
    }
    void SetMenusCutscenesOffsets(const AspectRatioSettings*) override {}
    // The size is cut to a whole number, so tests can compare short strings such as "bottom 108".
    void ShowHudHorrizontalBottom(float size) override { orientation = "bottom " + std::to_string(static_cast<int>(size)); }
    void ShowHudVerticalLeft(float size) override { orientation = "left " + std::to_string(static_cast<int>(size)); }
};

class CameraManagerTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Camera* camera = nullptr;
    ROOT_CameraManager* cameras = nullptr;
    ROOT_CameraConfig* config = nullptr;
    FakeHud* hud = nullptr;

    void SetUp() override {
        engine::GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        cameras = world.CreateObject("Cameras")->AddComponent<ROOT_CameraManager>();
        config = world.CreateObject("CameraConfig")->AddComponent<ROOT_CameraConfig>();
        hud = world.CreateObject("Hud")->AddComponent<FakeHud>();
        // The screen has its size before either Init runs, so both start from the 1.6 aspect and
        // not from the world's default.
        Screen(1600, 1000);
        config->Init();
        cameras->Init();
    }
    void Screen(float w, float h) { engine::RenderSystem::Of(world).SetScreenSize({w, h}); }
    engine::Vec2 CameraAt() const {
        const engine::Vec3 p = camera->GetTransform().Position();
        return {p.x, p.y};
    }
};

// One screen shape with the view and the extra HUD pixels expected for it. The label names the row
// in a failure message.
struct ViewCase {
    const char* label;
    float width, height;
    bool shifting;
    float size;
    engine::Vec2 position;
    int hudWidth, hudHeight;
};

TEST_F(CameraManagerTest, InGameViewFollowsTheKeyAspectsForEachScreenShape) {
    const std::vector<ViewCase> cases = {
        {"between the first key aspect and the maximum", 1600, 1000, false, 6.5503f, {-0.7797f, 1.7051f}, 0, 0},
        {"between the minimum and the second key aspect", 1500, 1000, false, 6.4358f, {0, 0.2942f}, 0, 0},
        {"exactly the first key aspect", 1600, 1010, false, 6.6f, {-0.78f, 1.75f}, 0, 0},
        {"wider than the maximum, shifting off", 2200, 1000, false, 5.1f, {-0.77f, 0.41f}, 0, 0},
        {"exactly the minimum", 1200, 900, false, 7.1f, {0, 0.5f}, 0, 0},
        // The minimum's visible width stays: 7.1 * (4/3) / 1.2; 171 extra reference pixels of height.
        {"narrower than the minimum", 1200, 1000, false, 7.8889f, {0, 0.5f - 0.855f}, 0, 171},
        // ceil(1024 * 2.5 - 1024 * 2960 / 1440) = 456 extra pixels, half of them in units to the left.
        {"wider than the maximum, shifting on", 2500, 1000, true, 5.1f, {-0.77f - 2.28f, 0.41f}, 456, 0},
        {"exactly the maximum, shifting on", 2960, 1440, true, 5.1f, {-0.77f, 0.41f}, 0, 0},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The configuration and the screen must both be set before the calculation, since nothing
        // steps the world in this loop. Rows share one manager, so each one also shows that the
        // results of the row before do not linger.
        config->UseShiftingHorizontallyCameraAndHUD = c.shifting;
        Screen(c.width, c.height);
        cameras->InitIngameCalculation(true);
        EXPECT_NEAR(cameras->AspectSize(), c.size, 1e-3);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3);
        EXPECT_NEAR(CameraAt().x, c.position.x, 1e-3);
        EXPECT_NEAR(CameraAt().y, c.position.y, 1e-3);
        // The views only set x and y. The depth of -10 from SetUp has to stay, or the camera would
        // end up in the plane of the scene.
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, -10);
        EXPECT_EQ(hud->width, c.hudWidth);
        EXPECT_EQ(hud->height, c.hudHeight);
    }
}

TEST_F(CameraManagerTest, AMaximumBelowTheExtraWidthBorderIsExtrapolatedPast) {
    config->maxGameplayAspect = {15, 10, 6, {0, 1}, {}, {}, 0, 0};
    config->minGameplayAspect = {4, 3, 7, {0, 0}, {}, {}, 0, 0};
    // Without key aspects the minimum and the maximum are the only limits left to interpolate
    // between.
    config->keyGameplayAspects.clear();
    Screen(1550, 1000);  // wider than the maximum, below the 16.1 : 10 border
    cameras->InitIngameCalculation(true);
    // t = (1.55 - 4/3) / (1.5 - 4/3) = 1.3
    EXPECT_NEAR(cameras->AspectSize(), 7 - 1.3f, 1e-3);
    EXPECT_NEAR(CameraAt().y, 1.3f, 1e-3);
}

TEST_F(CameraManagerTest, ExtraHudWidthComesFromTheLowerAspectPastTheBorder) {
    config->maxGameplayAspect.additionalHudWidth = 120.7f;
    Screen(2200, 1000);
    cameras->InitIngameCalculation(true);
    // The fraction is dropped, not rounded: 120.7 gives 120.
    EXPECT_EQ(hud->width, 120);
    EXPECT_EQ(hud->uiOffsets, &config->maxGameplayAspect);  // the lower limit is the maximum
    Screen(1500, 1000);
    cameras->InitIngameCalculation(true);
    EXPECT_EQ(hud->width, 0);
    EXPECT_TRUE(hud->uiOffsetsSet);
    // At 1.5 the nearest lower limit is the minimum aspect, so its offsets are handed over and the
    // 120.7 of the maximum no longer counts.
    EXPECT_EQ(hud->uiOffsets, &config->minGameplayAspect);
}

TEST_F(CameraManagerTest, HudLiesAtTheBottomUpToItsBorderAspect) {
    // 16 : 10.1 given as the screen itself, so the aspect is the border's to the last bit.
    const std::vector<std::pair<float, std::string>> cases = {{10.1f, "bottom 108"}, {10, "left 0"}, {12, "bottom 108"}};
    for (const auto& [height, orientation] : cases) {
        Screen(16, height);
        cameras->InitIngameCalculation(true);
        EXPECT_EQ(hud->orientation, orientation) << height;
    }
}

TEST_F(CameraManagerTest, BaseViewKeepsTheSceneWidthOrItsHeight) {
    // Up to an aspect of 2 the size stays at 5.12. Above that it shrinks to keep the width, so 2.1
    // gives about 4.876. At 2.2 the same formula would give about 4.655, but the expected size is
    // 4.75.
    const std::vector<std::pair<float, float>> cases = {{1.5f, 5.12f}, {1.99f, 5.12f}, {2.1f, 2048 / 2.1f / 200}, {2.2f, 4.75f}};
    for (const auto& [aspect, size] : cases) {
        Screen(aspect * 1000, 1000);
        cameras->InitBaseCalculation(true);
        EXPECT_NEAR(camera->orthographicSize, size, 1e-4) << aspect;
        EXPECT_EQ(CameraAt(), engine::Vec2(0, 0));
    }
}

TEST_F(CameraManagerTest, MenuAndCutsceneViewsUseTheirOwnAspects) {
    Screen(2000, 1000);
    cameras->InitMenuCalculation(true);
    // About 0.931, which puts the size near 5.138 and the height near 0.177.
    const float t = (2.0f - 1.25f) / (2960.0f / 1440 - 1.25f);
    EXPECT_NEAR(camera->orthographicSize, 7.68f + t * (4.95f - 7.68f), 1e-3);
    EXPECT_NEAR(CameraAt().y, 2.56f - t * 2.56f, 1e-3);
    Screen(1600, 900);
    cameras->InitCutsceneCalculation(true);
    EXPECT_NEAR(camera->orthographicSize, 4.608f, 1e-4);
}

TEST_F(CameraManagerTest, KeyAspectsAreSortedLargestFirstKeepingEqualOnesInOrder) {
    ROOT_CameraConfig* other = world.CreateObject("Other")->AddComponent<ROOT_CameraConfig>();
    // The camera sizes 1 to 4 serve as name tags for the entries. The aspects are 1.333, 1.584, 2
    // and 1.584, so the order becomes 3, 2, 4, 1, with 2 ahead of 4 because it was listed first.
    other->keyGameplayAspects = {{4, 3, 1, {}, {}, {}, 0, 0}, {16, 10.1f, 2, {}, {}, {}, 0, 0}, {2, 1, 3, {}, {}, {}, 0, 0},
                                 {16, 10.1f, 4, {}, {}, {}, 0, 0}};
    other->SortSettings();
    std::vector<float> sizes;
    for (const AspectRatioSettings& a : other->keyGameplayAspects) sizes.push_back(a.cameraSize);
    EXPECT_EQ(sizes, (std::vector<float>{3, 2, 4, 1}));
}

TEST_F(CameraManagerTest, ScreenSizeChangeIsRaisedOnlyWhenTheAspectOrConfigurationChanges) {
    auto* hub = world.CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    int raised = 0;
    hub->ScreenSizeChange.Add([&] { ++raised; });
    // Takes the current aspect as the known one, so the two steps that follow find no change to
    // report.
    cameras->InitIngameCalculation(true);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(raised, 0);
    Screen(2000, 1000);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    // The first step notices the new aspect and the second finds it already known, so two frames
    // raise one event.
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(cameras->CurrentAspect, 2.0f, 1e-6);

    // A location configuration switched on with its scene objects takes over.
    engine::GameObject* location = world.CreateObject("Location");
    auto* local = location->AddComponent<ROOT_LocationCameraConfig>();
    EXPECT_EQ(cameras->CameraConfig(), local);
    // The aspect is still 2.0 here, so this event comes from the new configuration alone.
    // Repeating the call changes nothing and raises nothing.
    cameras->ApplyNewLocalConfig(false);
    EXPECT_EQ(raised, 2);
    cameras->ApplyNewLocalConfig(false);
    EXPECT_EQ(raised, 2);
    location->SetActive(false);
    EXPECT_EQ(cameras->CameraConfig(), config);
}

TEST_F(CameraManagerTest, AMoveStartedDuringAMoveRunsBothCallbacksWhenTheSecondEnds) {
    std::vector<std::string> done;
    cameras->RawMoveCamera({1, 1}, 5, 1.0f, [&] { done.push_back("first"); });
    // Thirty frames are half of the one second move, so x should be somewhere around the middle
    // between 0 and 1.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(cameras->IsMoving);
    EXPECT_GT(CameraAt().x, 0.3f);
    EXPECT_LT(CameraAt().x, 0.7f);
    cameras->RawMoveCamera({-2, 0}, 4, 0.5f, [&] { done.push_back("second"); });
    // The second move lasts 30 frames. After 20 neither callback may have run, and the next 20
    // carry it past its end.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(done.empty());
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    // The interrupted move's callback is kept, not dropped, and runs ahead of the newer one. Code
    // waiting for the first move is therefore still released.
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(cameras->IsMoving);
    EXPECT_EQ(CameraAt(), engine::Vec2(-2, 0));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
}

TEST_F(CameraManagerTest, DuringGameplayASlowRecalculationLeavesTheCameraAndCallsBackAtOnce) {
    cameras->InitIngameCalculation(true);
    const engine::Vec2 before = CameraAt();
    // A level whose gameplay plays.
    world.CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>()->gameplayStarted = true;
    Screen(2200, 1000);
    bool called = false;
    // The new aspect would call for a different view, but with gameplay running the slow form
    // skips the move. The callback still has to come within this call, or a caller waiting for it
    // would hang.
    cameras->InitIngameCalculation(false, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(cameras->IsMoving);
    EXPECT_EQ(CameraAt(), before);
}

TEST_F(CameraManagerTest, TheUpperLimitKeepsTheViewsTopEdgeDown) {
    config->useUpperLimit = true;
    config->upperLimit = 6;
    cameras->RawMoveCamera({0, 3}, 5, 0, nullptr);
    // The top edge is the camera's y plus its orthographic size. With a limit of 6 and a size of 5
    // the highest y is 1, so the requested 3 is pulled down. A duration of 0 applies the move at
    // once, and a null callback is accepted.
    EXPECT_FLOAT_EQ(CameraAt().y, 1);
}

TEST_F(CameraManagerTest, SceneCameraMovesOnTopOfTheAspectView) {
    Screen(1200, 900);
    cameras->InitIngameCalculation(true);
    bool finished = false;
    // The offset is added to the aspect view and the zoom multiplies its size. At 4 : 3 the view
    // is (0, 0.5) with size 7.1, so the result is (2, -0.5) with size 7.1 * 0.5 = 3.55.
    cameras->MoveSceneCamera({2, -1}, 0.5f, 0, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_NEAR(CameraAt().x, 2, 1e-5);
    EXPECT_NEAR(CameraAt().y, -0.5f, 1e-5);
    EXPECT_NEAR(camera->orthographicSize, 3.55f, 1e-5);
}

TEST_F(CameraManagerTest, BonusLabelOffsetOnlyForTheNotchedPhoneAspect) {
    config->maxGameplayAspect = {2436, 1125, 5, {}, {}, {}, 0.25f, 0};
    Screen(2436, 1125);
    cameras->InitIngameCalculation(true);
    EXPECT_FLOAT_EQ(cameras->GetMinBonusLabelCanvasOffset(), 0.25f);
    Screen(2000, 1000);
    cameras->InitIngameCalculation(true);
    // The configuration still holds 0.25 here; only the screen's aspect has changed, and that
    // alone turns the offset off.
    EXPECT_FLOAT_EQ(cameras->GetMinBonusLabelCanvasOffset(), 0);
}

TEST(CameraSetup, InterpolatesBetweenLimitsOrTakesTheUpperWhenEqual) {
    const ROOT_CameraManager::AspectSetup upper{2, 4, {1, 1}}, lower{1, 6, {1, 1}};
    // 1.5 lies halfway between the aspects 1 and 2, so the size is 6 + 0.5 * (4 - 6) = 5.
    auto mid = ROOT_CameraManager::CalculateSetupFromLimits(1.5f, upper, lower);
    EXPECT_FLOAT_EQ(mid.cameraSize, 5);
    EXPECT_EQ(mid.cameraPosition, engine::Vec2(1, 1));
    // Size and position are handled separately: the equal sizes stay at 4 while x still moves
    // halfway from 2 to 0.
    auto same = ROOT_CameraManager::CalculateSetupFromLimits(1.5f, {2, 4, {0, 0}}, {1, 4, {2, 0}});
    EXPECT_FLOAT_EQ(same.cameraSize, 4);
    EXPECT_FLOAT_EQ(same.cameraPosition.x, 1);
    // Half of the extra pixels at 100 pixels per unit, downwards: -171 / 200 = -0.855.
    EXPECT_FLOAT_EQ(ROOT_CameraManager::GetCompensationShift(171), -0.855f);
}

}  // namespace
