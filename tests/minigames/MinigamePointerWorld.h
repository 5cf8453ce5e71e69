#pragma once
#include <memory>

#include "core/ROOT_CameraManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace minigame_test {

// A minigame world with the player's pointer: the popup's picture covers a 1024 x 768
// screen, and the popup camera maps it onto the minigame layer at 100 pixels a unit.
class MinigamePointerWorld : public MinigameWorld {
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
        camera->orthographicSize = 3.84f;
        cameras = world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
        cameras->minigamePopupCamera1024x768.Reset(camera);
        cameras->CurrentAspect = 1024.0f / 768.0f;
        input = world->CreateObject("InputManager")->AddComponent<Root::InputManager>();
        player = std::make_unique<Root::InputPlayer>(*engine::InputMap::Of(*world).GetPlayer(0));
        controller = std::make_shared<Root::ROOT_PlayerUIController>();
        controller->Init(player.get());
        controller->Activate();
        input->currentPlayerControllers.push_back(controller);
        Frames(1);
    }

    // A pressable piece of a minigame at a world point, with a button element of type E.
    template <class E = Root::MinigameElementButton>
    E* Piece(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size = {1, 1}) {
        engine::GameObject* o = world->CreateObject(name, &parent);
        o->SetLayer(kMinigameLayer);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        o->AddComponent<Root::ClickCallback>();
        return o->AddComponent<E>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            controller->HandleInput(kFrame);
        }
    }
    static engine::Vec2 Pixel(engine::Vec2 worldPoint) { return {512 + worldPoint.x * 100, 384 + worldPoint.y * 100}; }
    engine::ScriptedInput& Script() { return engine::Input::Of(*world).Script(); }
    // A tap at the screen pixel of a world point of the popup camera.
    void TapAt(engine::Vec2 worldPoint) {
        Script().Press(Pixel(worldPoint)).Wait().Release();
        Step(4);
    }
    // Press at one world point, move there in a few frames, release.
    void DragFromTo(engine::Vec2 from, engine::Vec2 to) {
        Script().Press(Pixel(from));
        Step(2);
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            Script().MoveMouse(Pixel({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            Step(2);
        }
        Script().Release();
        Step(2);
    }

    Root::ROOT_CameraManager* cameras = nullptr;
    Root::InputManager* input = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;
};

}  // namespace minigame_test
