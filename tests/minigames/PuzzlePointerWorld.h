/*
 * Plays minigames through the real pointer path, so that a test's tap passes through the popup
 * picture and camera before it meets a collider. SetUp builds the picture, the camera and an
 * active player controller. A test then names points in world units, Pixel turns them into screen
 * pixels, and the input script queues the press or drag. The frames stepped afterwards play the
 * script out, so a gesture without enough frames is left half done. Play starts a run whose ending
 * is appended to the inherited outcomes list.
 */
#pragma once
// A minigame world played through the player's pointer: presses on the screen are mapped from
// the popup's picture through the popup camera (100 pixels a unit, looking at the origin)
// onto the colliders of the minigame layer.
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

class PuzzlePointerWorld : public MinigameWorld {
protected:
    static constexpr float kFrame = 1.0f / 64;
    static constexpr int kMinigameLayer = Root::ROOT_PlayerUIController::MINIGAME_MASK;

    void SetUp() override {
        MinigameWorld::SetUp();
        engine::RenderSystem::Of(*world).SetScreenSize({1024, 768});
        engine::GameObject* picture = world->CreateObject("Picture", &popup->GetGameObject(), true);
        picture->SetSiblingIndex(0);
        picture->GetRectTransform()->SetSizeDelta({1024, 768});
        engine::GameObject* cam = world->CreateObject("Popup Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        // Half the view's height in units: 768 pixels / 2 / 100 = 3.84. Pixel relies on this
        // scale, so the two must change together.
        camera->orthographicSize = 3.84f;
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

    // A run as a launcher starts it, with the fixture's reward.
    void Play(Root::ROOT_Minigame& game) {
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        game.Init(parameters);
        game.OnStart();
    }

    // The world advances before the controller reads the pointer, so what a press sets going is
    // first advanced by the world in the following frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(kFrame);
            controller->HandleInput(kFrame);
        }
    }
    // Rounds to the nearest frame: 1.1 s is 70.4 frames and gives 70, or about 1.094 s.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The origin lies at the centre of the screen and y grows upwards: (1, 2) becomes (612, 584).
    static engine::Vec2 Pixel(engine::Vec2 worldPoint) { return {512 + worldPoint.x * 100, 384 + worldPoint.y * 100}; }

    void TapAt(engine::Vec2 worldPoint) {
        engine::Input::Of(*world).Script().Press(Pixel(worldPoint)).Wait().Release();
        Step(4);
    }
    // Press at from, move there in frames steps, release.
    void DragBetween(engine::Vec2 from, engine::Vec2 to, int frames = 8) {
        engine::Input::Of(*world).Script().Drag(Pixel(from), Pixel(to), frames);
        // Four frames beyond the drag's own leave room for the press and the release.
        Step(frames + 4);
    }

    Root::ROOT_CameraManager* cameras = nullptr;
    Root::InputManager* input = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;
};

}  // namespace minigame_test
