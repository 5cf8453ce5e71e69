// The player's pointer reaches a minigame's elements through the popup: the press is mapped
// from the popup's picture through the popup camera onto the colliders of the minigame layer.
#include <memory>

#include "core/ROOT_CameraManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "minigames/MinigameClickButton.h"
#include "minigames/MinigamePUMP.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace minigame_test {
namespace {

constexpr float kFrame = 1.0f / 64;
constexpr int kMinigameLayer = 9;

class MinigamePointerTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        engine::RenderSystem::Of(*world).SetScreenSize({1024, 768});
        // The popup's picture covers the screen; the popup camera looks at the origin.
        engine::GameObject* picture = world->CreateObject("Picture", &popup->GetGameObject(), true);
        picture->SetSiblingIndex(0);
        picture->GetRectTransform()->SetSizeDelta({1024, 768});
        engine::GameObject* cam = world->CreateObject("Popup Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 3.84f;  // 100 pixels a unit
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->minigamePopupCamera1024x768.Reset(camera);
        input = world->CreateObject("InputManager")->AddComponent<Root::InputManager>();
        player = std::make_unique<Root::InputPlayer>(*engine::InputMap::Of(*world).GetPlayer(0));
        controller = std::make_shared<Root::ROOT_PlayerUIController>();
        controller->Init(player.get());
        controller->Activate();
        input->currentPlayerControllers.push_back(controller);
        Frames(1);
    }

    // A pressable piece of the minigame at a world point.
    engine::GameObject* Piece(Root::ROOT_Minigame& game, const std::string& name, engine::Vec2 at) {
        engine::GameObject* o = world->CreateObject(name, &game.GetGameObject());
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        o->AddComponent<Root::ClickCallback>();
        o->AddComponent<Root::MinigameElementButton>();
        return o;
    }

    void Launch(Root::ROOT_Minigame& game) {
        Root::MinigameParameters parameters;
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        game.Init(parameters);
        game.OnStart();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            controller->HandleInput(kFrame);
        }
    }
    // A tap at the screen pixel of a world point of the popup camera.
    void TapAt(engine::Vec2 worldPoint) {
        const engine::Vec2 pixel{512 + worldPoint.x * 100, 384 + worldPoint.y * 100};
        engine::Input::Of(*world).Script().Press(pixel).Wait().Release();
        Step(4);
    }

    Root::ROOT_CameraManager* cameras = nullptr;
    Root::InputManager* input = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;
};

TEST_F(MinigamePointerTest, ATapOnTheBellEndsAClickButtonRunAndATapBesideItDoesNot) {
    auto* bell = world->CreateObject("Bell game")->AddComponent<Root::MinigameClickButton>();
    Piece(*bell, "Bell", {1, 1});
    bell->GetGameObject().SetActive(false);
    Launch(*bell);
    TapAt({-2, -1});
    EXPECT_FALSE(bell->finished);
    TapAt({1.3f, 0.8f});
    EXPECT_TRUE(bell->finished);
    EXPECT_FALSE(bell->Interrupted());
}

TEST_F(MinigamePointerTest, FourTapsOnThePumpFillIt) {
    auto* pump = world->CreateObject("Balloon")->AddComponent<Root::MinigamePUMP>();
    engine::GameObject* fill = world->CreateObject("Fill", &pump->GetGameObject());
    fill->GetTransform().SetLocalScale({2, 2, 1});
    pump->fill.Reset(fill);
    pump->fillPercentPerPush = 25;
    Piece(*pump, "Pump", {0, -2});
    pump->GetGameObject().SetActive(false);
    for (int run = 0; run < 2; ++run) {
        Launch(*pump);
        for (int tap = 0; tap < 3; ++tap) TapAt({0, -2});
        EXPECT_FALSE(pump->_complete) << run;
        TapAt({0.2f, -2.1f});
        EXPECT_TRUE(pump->_complete) << run;
        Step(40);
        EXPECT_TRUE(pump->finished) << run;
    }
}

}  // namespace
}  // namespace minigame_test
