#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace uitest {

// A world for selectables: a 1280x640 screen, a screen-overlay canvas (canvas units are
// pixels, its centre at (640, 320)), an event system and a main camera showing the world
// rectangle x -10..10, y -5..5.
struct SelectableWorld {
    engine::World world;
    engine::GameObject* canvas = nullptr;
    engine::Camera* camera = nullptr;
    engine::EventSystem* events = nullptr;

    SelectableWorld() {
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(world).SetScreenSize({1280, 640});
        engine::GameObject* cam = world.CreateObject("MainCamera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // A rectangle centred on the canvas centre, offset by pos.
    engine::GameObject* Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world.CreateObject(name, parent ? parent : canvas, true);
        o->GetRectTransform()->SetSizeDelta(size);
        o->GetRectTransform()->SetAnchoredPosition(pos);
        return o;
    }
    // A world object with a box collider of this size at pos.
    engine::GameObject* Body(const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        engine::GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(engine::Vec3(pos));
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        return o;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
};

}  // namespace uitest
