#pragma once
#include <memory>

#include "core/ROOT_CameraManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "minigames/MinigameWorld.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace minigame_test {

// A minigame world whose player's pointer reaches the minigame through the popup: the popup's
// picture covers the 1024x768 screen and its camera looks at the origin with 100 pixels a
// unit, so a world point of the minigame is a known screen pixel.
class PopupPointerWorld : public MinigameWorld {
protected:
    static constexpr float kFrame = 1.0f / 64;
    static constexpr int kMinigameLayer = 9;

    void SetUp() override {
        MinigameWorld::SetUp();
        engine::RenderSystem::Of(*world).SetScreenSize({1024, 768});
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

}  // namespace minigame_test
