#pragma once
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace enginetest {

// A world with one screen-overlay canvas (1280x640 screen, scale 1: canvas units are
// pixels, the canvas centre is at screen point (640, 320)) and an event system.
struct UiWorld {
    engine::World world;
    engine::GameObject* canvas = nullptr;

    UiWorld() {
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(world).SetScreenSize({1280, 640});
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // A rectangle centred on its parent's centre, offset by pos.
    engine::GameObject* Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world.CreateObject(name, parent ? parent : canvas, true);
        o->GetRectTransform()->SetSizeDelta(size);
        o->GetRectTransform()->SetAnchoredPosition(pos);
        return o;
    }
    engine::Image* Picture(const std::string& name, engine::Vec2 pos, engine::Vec2 size, engine::GameObject* parent = nullptr) {
        return Box(name, pos, size, parent)->AddComponent<engine::Image>();
    }
    engine::ScriptedInput& Script() { return engine::Input::Of(world).Script(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
    // Plays the queued script, then one more frame.
    void Play() {
        engine::RenderSystem::Of(world).Build();  // what the script's first frame hits
        while (!Script().Done()) Step();
        Step();
    }
};

}  // namespace enginetest
