// The popup camera draws into the popup's opening, as the UI canvas scales it on the screen:
// the opening is 4:3 on any screen, the frame bars hug it, and a pointer over it reaches the
// camera's world at the same fraction of the view.
#include <cmath>

#include "core/ROOT_CameraManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "minigames/MinigameWorld.h"
#include "ui/MinigamePicture.h"

namespace minigame_test {
namespace {

struct ScreenCase {
    const char* label;
    engine::Vec2 screen;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.label; }

class PopupCameraScene : public MinigameWorld {
protected:
    void Build(engine::Vec2 screen) {
        MinigameWorld::SetUp();
        engine::RenderSystem::Of(*world).SetScreenSize(screen);
        // The game's UI canvas: drawn through the main camera, scaled from 2048 x 1152.
        engine::GameObject* eye = world->CreateObject("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        mainCamera = eye->AddComponent<engine::Camera>();
        canvasObject = world->CreateObject("UICanvas", nullptr, true);
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera.Reset(mainCamera);
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {2048, 1152};
        scaler->matchWidthOrHeight = 0.5f;

        // The shipped popup's layout: a full-canvas popup, its opening first, then its bars.
        engine::GameObject* popupObject = world->CreateObject("MinigamePopup1024x768", canvasObject, true);
        engine::RectTransform* full = popupObject->GetRectTransform();
        full->SetAnchorMin({0, 0});
        full->SetAnchorMax({1, 1});
        full->SetSizeDelta({0, 0});
        popupObject->AddComponent<engine::Canvas>();
        shown = popupObject->AddComponent<Root::MinigamePopup>();
        shown->pauseGame = false;
        shown->showPopupDim = false;
        picture = Box("Picture", popupObject, {1024, 768}, {0, 0});
        frameLeft = Box("FrameLeft", popupObject, {28, 768}, {-526, 0});
        frameTop = Box("FrameTop", popupObject, {1080, 28}, {0, 398});
        shown->Init();
        ui->minigamePopup1024x768.Reset(shown);

        engine::GameObject* cam = world->CreateObject("MinigamePopupCamera");
        cam->GetTransform().SetPosition({100, 0, -10});
        popupCamera = cam->AddComponent<engine::Camera>();
        popupCamera->orthographicSize = 3.84f;
        // The shipped viewport, right only for a 16:9 screen.
        popupCamera->viewport = {0.25f, 1.0f / 6, 0.5f, 2.0f / 3};
        cam->SetActive(false);
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->minigamePopupCamera1024x768.Reset(popupCamera);
        cameras->CurrentAspect = screen.x / screen.y;
        engine::RenderSystem::Of(*world).UpdateLayout();
    }

    engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 size, engine::Vec2 at) {
        engine::RectTransform* r = world->CreateObject(name, parent, true)->GetRectTransform();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(at);
        return r;
    }

    static engine::Rect OnScreen(const engine::RectTransform& r) {
        engine::Rect pixels;
        EXPECT_TRUE(Root::PictureScreenRect(r, pixels)) << r.GetGameObject().Name();
        return pixels;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* popupCamera = nullptr;
    Root::ROOT_CameraManager* cameras = nullptr;
    Root::MinigamePopup* shown = nullptr;
    engine::RectTransform* picture = nullptr;
    engine::RectTransform* frameLeft = nullptr;
    engine::RectTransform* frameTop = nullptr;
};

class PopupCameraGeometry : public PopupCameraScene, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override { Build(GetParam().screen); }
};

TEST_P(PopupCameraGeometry, TheOpeningIsFourToThreeAndTheFrameHugsIt) {
    const engine::Vec2 screen = GetParam().screen;
    shown->Open([] {}, nullptr);
    ASSERT_TRUE(popupCamera->GetGameObject().ActiveSelf());

    const engine::Rect view = popupCamera->PixelRect();
    EXPECT_NEAR(view.width / view.height, 4.0f / 3, 1e-3f);
    // Centred on the screen, at the canvas's scale of 1024 x 768.
    const float scale = std::sqrt(screen.x / 2048 * screen.y / 1152);
    EXPECT_NEAR(view.width, 1024 * scale, 0.05f);
    EXPECT_NEAR(view.center().x, screen.x / 2, 0.05f);
    EXPECT_NEAR(view.center().y, screen.y / 2, 0.05f);
    // The left bar ends where the view begins; the top bar sits on its top edge.
    const engine::Rect left = OnScreen(*frameLeft), top = OnScreen(*frameTop);
    EXPECT_NEAR(left.xMax(), view.xMin(), 0.05f);
    EXPECT_NEAR(top.yMin(), view.yMax(), 0.05f);
    EXPECT_NEAR(left.height, view.height, 0.05f);
    // The view shows the minigame's 10.24 x 7.68 units, as the minigames are laid out.
    const engine::Rect seen = popupCamera->WorldRect();
    EXPECT_NEAR(seen.width, 10.24f, 1e-3f);
    EXPECT_NEAR(seen.height, 7.68f, 1e-3f);
    // Dragged pieces are kept inside that view, not the screen's shape.
    const std::array<float, 4> bounds = cameras->GetCameraBoundaries(popupCamera, 0);
    EXPECT_NEAR(bounds[1] - bounds[0], 10.24f, 1e-3f);
    EXPECT_NEAR(bounds[3] - bounds[2], 7.68f, 1e-3f);
}

TEST_P(PopupCameraGeometry, APointerOverTheOpeningReachesThatPointOfTheCamerasView) {
    shown->Open([] {}, nullptr);
    const engine::Rect view = popupCamera->PixelRect();
    struct Probe {
        engine::Vec2 fraction;  // of the opening, from its lower-left corner
        engine::Vec2 world;     // around the camera at (100, 0)
    };
    for (const Probe& p : {Probe{{0.5f, 0.5f}, {100, 0}}, Probe{{1, 1}, {105.12f, 3.84f}},
                           Probe{{0, 0}, {94.88f, -3.84f}}, Probe{{0.75f, 0.25f}, {102.56f, -1.92f}}}) {
        const engine::Vec2 pixel{view.x + view.width * p.fraction.x, view.y + view.height * p.fraction.y};
        const engine::Vec3 at = Root::PictureToWorld(*picture, *popupCamera, pixel);
        EXPECT_NEAR(at.x, p.world.x, 2e-3f) << p.fraction.x << "," << p.fraction.y;
        EXPECT_NEAR(at.y, p.world.y, 2e-3f) << p.fraction.x << "," << p.fraction.y;
    }
}

// The popup camera draws after the whole UI canvas, so over any popup opened above the frame;
// a popup that dims what lies below it (the leave question, the pause menu) takes the picture
// away while it shows, and a notice without a dim leaves the minigame playing in view.
// Shown at once, hidden by a closing of 0.2 s whose end the popup answers.
constexpr const char* kClosingController = R"({
  "parameters": [{"name": "InState", "type": "trigger"}, {"name": "OutState", "type": "trigger"},
                 {"name": "Reset", "type": "trigger"}],
  "clips": {"Out": {"length": 0.2, "events": [{"time": 0.2, "function": "OnAnimationFinish"}]}},
  "layers": [{"name": "Base", "default": "Hidden",
    "states": [{"name": "Hidden"}, {"name": "Shown"}, {"name": "Out", "clip": "Out"}],
    "transitions": [
      {"from": "*", "to": "Shown", "conditions": [{"parameter": "InState", "mode": "if"}]},
      {"from": "*", "to": "Out", "conditions": [{"parameter": "OutState", "mode": "if"}]},
      {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Reset", "mode": "if"}]},
      {"from": "Out", "to": "Hidden", "hasExitTime": true, "exitTime": 1}]}]})";

class PopupCameraUnderOtherPopups : public PopupCameraScene {
protected:
    void SetUp() override { Build({1280, 720}); }

    Root::Popup* OtherPopup(const std::string& name, bool dims, bool animated = false) {
        engine::GameObject* o = world->CreateObject(name, canvasObject, true);
        o->AddComponent<engine::Canvas>();
        if (animated) {
            animator = o->AddComponent<engine::Animator>();
            animator->SetController(engine::AnimatorController::Parse(kClosingController, name));
        }
        auto* popup = o->AddComponent<Root::Popup>();
        popup->pauseGame = false;
        popup->showPopupDim = dims;
        popup->Init();
        return popup;
    }
    bool PictureDrawn() {
        shown->LateUpdate();
        return popupCamera->GetGameObject().ActiveSelf();
    }
    // Frames of 50 ms, as the animator sees them in a running game.
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) animator->Advance(0.05f);
    }
    engine::Animator* animator = nullptr;
};

TEST_F(PopupCameraUnderOtherPopups, OnlyADimmingPopupOpenedAfterTheFrameTakesThePictureAway) {
    struct Case {
        const char* label;
        bool dims;
        bool openedFirst;  // opened before the minigame's frame
        bool drawn;
    };
    for (const Case c : {Case{"question over the frame", true, false, false}, Case{"notice over the frame", false, false, true},
                         Case{"dimming popup under the frame", true, true, true}}) {
        SCOPED_TRACE(c.label);
        Root::Popup* other = OtherPopup(c.label, c.dims);
        if (c.openedFirst) other->Open();
        shown->Open([] {}, nullptr);
        if (!c.openedFirst) other->Open();
        EXPECT_EQ(PictureDrawn(), c.drawn);
        other->Close(true);
        other->Close();
        shown->CloseWithoutCallback();
        shown->Close(true);
        ASSERT_FALSE(popupCamera->GetGameObject().ActiveSelf());
    }
}

TEST_F(PopupCameraUnderOtherPopups, ThePictureComesBackWhenTheQuestionIsGoneNotWhenItStartsClosing) {
    Root::Popup* question = OtherPopup("ConfirmationPopup", true, true);
    shown->Open([] {}, nullptr);
    ASSERT_TRUE(PictureDrawn());
    question->Open();
    EXPECT_FALSE(PictureDrawn());
    // Unlisted at once, but still showing until its closing ends.
    question->Close();
    Play(0.1f);
    ASSERT_TRUE(question->IsVisible());
    EXPECT_FALSE(PictureDrawn());
    Play(0.3f);
    ASSERT_FALSE(question->IsVisible());
    EXPECT_TRUE(PictureDrawn());
    // The frame's own picture still fits its opening after the break.
    EXPECT_NEAR(popupCamera->PixelRect().width / popupCamera->PixelRect().height, 4.0f / 3, 1e-3f);
    // Asked again, the question covers it again.
    question->Open();
    EXPECT_FALSE(PictureDrawn());
}

TEST_F(PopupCameraUnderOtherPopups, ARunOpenedOverAQuestionLeftFromTheRunBeforeIsDrawn) {
    Root::Popup* question = OtherPopup("ConfirmationPopup", true);
    shown->Open([] {}, nullptr);
    question->Open();
    ASSERT_FALSE(PictureDrawn());
    shown->CloseWithoutCallback();
    shown->Close(true);
    // The next run's frame opens while the question is still up: the frame is the newer one.
    shown->Open([] {}, nullptr);
    ASSERT_TRUE(question->IsVisible());
    EXPECT_TRUE(PictureDrawn());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupCameraGeometry,
                         testing::Values(ScreenCase{"4to3_800x600", {800, 600}}, ScreenCase{"16to9_1280x720", {1280, 720}},
                                         ScreenCase{"4to3_1024x768", {1024, 768}},
                                         ScreenCase{"notched_2436x1125", {2436, 1125}},
                                         ScreenCase{"tall_1080x1920", {1080, 1920}}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace minigame_test
