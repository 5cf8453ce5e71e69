#pragma once
// A world with the player's UI controller, an input view and selectables, as the input
// manager sets them up, for tests that drive the controller frame by frame.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ROOT_MainConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/InputPlayer.h"
#include "ui/InputView.h"
#include "ui/ROOT_PlayerUIController.h"
#include "ui/SelectableObject.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"

namespace controller_test {

// A selectable that records what it is offered and handles what it is told to.
class Probe : public Root::SelectableObject {
public:
    std::vector<Root::AxisDirection> handlesDirections;
    std::vector<Root::ActionButtonType> handlesButtons;
    std::vector<Root::ActionButtonType> buttonsOffered;
    std::vector<Root::AxisDirection> directionsOffered;

    bool TryHandleButtonEvent(Root::ActionButtonType button, Root::ActionButtonEventType) override {
        buttonsOffered.push_back(button);
        return std::find(handlesButtons.begin(), handlesButtons.end(), button) != handlesButtons.end();
    }
    bool TryHandleDirection(Root::AxisDirection direction, Root::AxisDirection, Root::ActionButtonEventType) override {
        directionsOffered.push_back(direction);
        return std::find(handlesDirections.begin(), handlesDirections.end(), direction) != handlesDirections.end();
    }
};

// The app root records the back requests that reach it ("EscapeContent").
using testsupport::FakeAppRoot;

// A level whose gameplay runs or not, as the test says (gameplayStarted).
using testsupport::FakeLevelLauncher;

struct ControllerWorld {
    static constexpr float kFrame = 1.0f / 64;  // exact in binary, so hold times add up exactly

    engine::World world;
    Root::ROOT_MainConfig* config = nullptr;
    Root::InputManager* manager = nullptr;
    Root::InputView* view = nullptr;
    std::unique_ptr<Root::InputPlayer> player;
    std::shared_ptr<Root::ROOT_PlayerUIController> controller;

    ControllerWorld() {
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(world).SetScreenSize({1280, 640});
        engine::GameObject* cam = world.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 3.2f;
        config = world.CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
        config->useController = true;
        config->debugMode = true;  // the logging facade's reports reach the log
        Root::ROOT_MainConfig::Use(config);
        manager = world.CreateObject("InputManager")->AddComponent<Root::InputManager>();
        view = world.CreateObject("View")->AddComponent<Root::InputView>();
        manager->CurrentView.Reset(view);
        player = std::make_unique<Root::InputPlayer>(*engine::InputMap::Of(world).GetPlayer(0));
        controller = std::make_shared<Root::ROOT_PlayerUIController>();
        controller->Init(player.get());
        controller->Activate();
        manager->currentPlayerControllers.push_back(controller);
    }
    ~ControllerWorld() { Root::ROOT_MainConfig::Use(nullptr); }

    // A world selectable: a box collider of that size centred at the position.
    template <class T = Probe>
    T* Add(const std::string& name, engine::Vec2 at, engine::Vec2 size = {0.5f, 0.5f}, bool inView = true) {
        engine::GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        T* s = o->AddComponent<T>();
        if (inView) view->AddSlotToView(s);
        return s;
    }

    std::string Selected() const {
        Root::SelectableObject* s = controller->CurSelectedObject();
        return s ? s->GetGameObject().Name() : "";
    }

    engine::ScriptedInput& Script() { return engine::Input::Of(world).Script(); }

    // One frame: input is read, then the controller runs as the input manager runs it.
    void Frame() {
        world.Step(kFrame);
        controller->HandleInput(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace controller_test
