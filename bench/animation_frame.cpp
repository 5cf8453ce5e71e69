/*
 * Times two engine workloads: a whole world step full of animation, and a batch of 2D overlap
 * queries. Each benchmark builds its own world before the timed loop, so only the steps or the
 * queries are measured.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/Transform.h"
#include "engine/anim/Tween.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The hop trigger blends Bob into Hop over 0.1 s. Hop lasts 0.4 s and goes back to the looping Bob
// at exit time 1, its end, with no parameter needed.
constexpr const char* kBob = R"({
  "parameters": [{"name": "hop", "type": "trigger"}],
  "clips": {"Bob": {"length": 1, "loop": true, "curves": [
              {"property": "position", "keys": [[0, [0, 0]], [0.5, [0, 0.3]], [1, [0, 0]]]},
              {"property": "rotation", "keys": [[0, -5], [0.5, 5], [1, -5]]}]},
            "Hop": {"length": 0.4, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [0.2, [1.2, 0.8]], [0.4, [1, 1]]]}]}},
  "layers": [{"states": [{"name": "Bob", "clip": "Bob"}, {"name": "Hop", "clip": "Hop"}],
              "transitions": [{"from": "Bob", "to": "Hop", "duration": 0.1, "conditions": [{"parameter": "hop"}]},
                              {"from": "Hop", "to": "Bob", "hasExitTime": true, "exitTime": 1}]}]})";

// One frame of 1,000 objects with state machines and 1,000 running tweens.
void BM_AnimatedFrame(benchmark::State& state) {
    RegisterEngineComponents();
    World world;
    auto controller = AnimatorController::Parse(kBob, "bench");
    std::vector<Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = world.CreateObject("Animated");
        auto* a = o->AddComponent<Animator>();
        a->SetController(controller);
        animators.push_back(a);
        GameObject* t = world.CreateObject("Tweened");
        // The targets form a grid 40 wide and 25 high: i = 999 goes to (39, 24). With pingPong the
        // tweens keep running however many frames are timed.
        Tween::MoveTo(t, {{"position", Vec3{static_cast<float>(i % 40), static_cast<float>(i / 40), 0}},
                          {"time", 1.0f + (i % 7) * 0.1f}, {"easetype", "easeInOutQuad"}, {"looptype", "pingPong"}});
    }
    int frame = 0;
    for (auto _ : state) {
        // One object is triggered per frame, in turn, so the state changes are spread out; the
        // first comes round again after 1,000 frames.
        animators[frame % animators.size()]->SetTrigger("hop");
        world.Step(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_AnimatedFrame)->Unit(benchmark::kMillisecond);

// 10,000 overlap queries (points and small circles) against 2,000 colliders.
void BM_OverlapQueries(benchmark::State& state) {
    RegisterEngineComponents();
    World world;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = world.CreateObject("Collider");
        o->GetTransform().SetPosition({(i % 50) * 1.5f, (i / 50) * 1.5f, 0});
        // Odd i gives boxes on layers 1 and 3, even i circles on layers 0 and 2, so the point
        // queries' mask admits half of each shape.
        o->SetLayer(i % 4);
        if (i % 2) o->AddComponent<BoxCollider2D>();
        else o->AddComponent<CircleCollider2D>();
    }
    world.Step(1.0f / 60.0f);
    Physics2D& physics = world.Module<Physics2D>();
    size_t found = 0;
    for (auto _ : state) {
        // One iteration is the whole batch, so the reported time is for 10,000 queries. Their grid
        // ends at (74.25, 59.4), just past the last collider's centre at (73.5, 58.5).
        for (int q = 0; q < 10000; ++q) {
            Vec2 p{(q % 100) * 0.75f, (q / 100) * 0.6f};
            if (q % 2) found += physics.OverlapPointAll(p, Physics2D::LayerBit(1) | Physics2D::LayerBit(2)).size();
            else found += physics.OverlapCircleAll(p, 0.3f).size();
        }
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapQueries)->Unit(benchmark::kMillisecond);

}  // namespace
