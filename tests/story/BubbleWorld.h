#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"

namespace storytest {

// A world with the main bubble canvas on a 1280 by 640 screen (canvas units are pixels,
// centred on the canvas) and no camera, so world points are canvas points.
struct BubbleWorld {
    engine::World world;
    engine::GameObject* canvasObject = nullptr;
    Root::BubbleCanvas* canvas = nullptr;

    BubbleWorld() {
        engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
        engine::RenderSystem::Of(world).SetScreenSize({1280, 640});
        canvasObject = world.CreateObject("BubbleCanvas", nullptr, true);
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->GetRectTransform()->SetSizeDelta({1280, 640});
        canvas = canvasObject->AddComponent<Root::BubbleCanvas>();
        canvas->isMainCanvas = true;
        canvasObject->SetActive(true);
        Step();
    }
    // A speaker at a world point, with its bubble point child raised by pointHeight.
    Root::BubbleSpeaker* Speaker(const std::string& name, engine::Vec3 at, float pointHeight = 0) {
        engine::GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        if (pointHeight != 0) world.CreateObject("BubblePoint", o)->GetTransform().SetLocalPosition({0, pointHeight, 0});
        return o->AddComponent<Root::BubbleSpeaker>();
    }
    Root::Bubble* Show(Root::BubbleSpeaker* speaker, const Root::BubbleContent& content,
                       Root::Bubble::BubbleType type = Root::Bubble::BubbleType::Simple,
                       Root::Bubble::TipType tip = Root::Bubble::TipType::Simple) {
        return canvas->ShowBubble(speaker, content, type, tip, false, false, nullptr, {0, 0, 0}, true, false);
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += dt) world.Step(dt);
    }
};

}  // namespace storytest
