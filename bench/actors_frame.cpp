// One frame of a busy story scene: 50 actors made from the sample templates walk to and fro
// across the stage, turning round at its edges, and the frame's draw list is built. Aim: under
// 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "story/Actor.h"

namespace {

using Root::Actor;

struct Walker {
    Actor* actor = nullptr;
    float speed = 1;
    bool west = false;
};

void BM_FiftyWalkingActors(benchmark::State& state) {
    engine::RegisterEngineComponents();
    Root::RegisterCoreComponents();
    engine::Paths::SetDataFolder(GAME_BENCH_DATA_DIR);
    engine::World world;
    engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
    auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 2, -10});
    camera->orthographicSize = 6;
    const char* const templates[] = {"mia", "tom", "ben"};
    std::vector<Walker> walkers;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(world, templates[i % 3]);
        if (!object) {
            state.SkipWithError("the sample actor templates did not load");
            return;
        }
        object->GetTransform().SetPosition({-9.0f + static_cast<float>(i % 10) * 2.0f, static_cast<float>(i / 10) * 0.8f,
                                            static_cast<float>(i / 10) * 0.1f});
        Walker w;
        w.actor = object->GetComponent<Actor>();
        w.actor->Init("", "");
        w.speed = 1.0f + static_cast<float>(i % 5) * 0.2f;
        w.west = i % 2 == 1;
        walkers.push_back(w);
    }
    auto& render = engine::RenderSystem::Of(world);
    constexpr float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            engine::Transform& t = w.actor->gameObject()->GetTransform();
            engine::Vec3 p = t.Position();
            if (p.x > 9.5f) w.west = true;
            if (p.x < -9.5f) w.west = false;
            p.x += (w.west ? -w.speed : w.speed) * dt;
            t.SetPosition(p);
            // As the walkers do each frame: the same walk is not restarted.
            w.actor->PlayAnimation(Actor::SkeletonType::E, "walk", true, w.west, 1, false);
        }
        world.Step(dt);
        render.Build();
        benchmark::DoNotOptimize(render.GetDrawList().items.size());
    }
    state.counters["drawItems"] = static_cast<double>(render.GetDrawList().items.size());
    state.counters["vertices"] = static_cast<double>(render.GetDrawList().vertices.size());
}
BENCHMARK(BM_FiftyWalkingActors)->Unit(benchmark::kMillisecond);

}  // namespace
