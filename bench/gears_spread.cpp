// The gears minigame's spread: twelve gears in a zig-zag train, the turn passed from the
// starting gear through every meshing gear by overlap queries, as a press of play does it.
// Aim: under 0.1 ms a spread.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "minigames/Gear.h"

namespace {

constexpr int kGears = 12;

struct Train {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::vector<Root::Gear*> gears;

    Train() {
        for (int i = 0; i < kGears; ++i) {
            engine::GameObject* o = world->CreateObject("Gear" + std::to_string(i));
            o->SetLayer(9);
            // Neighbours 1.7 apart; every other one a little higher, so no three mesh together.
            o->GetTransform().SetPosition({static_cast<float>(i) * 1.6f, (i % 2) * 0.6f, 0});
            o->AddComponent<engine::CircleCollider2D>()->radius = 1;
            o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
            auto* gear = o->AddComponent<Root::Gear>();
            gear->SetGearHighestColliderRadius();
            if (i == 0) gear->SetUpAsStartingGear(60, 1, {});
            else gear->Init(0.75f, 60, 1, {});
            gears.push_back(gear);
        }
    }
};

void BM_GearsSpreadOver12Gears(benchmark::State& state) {
    Train train;
    size_t reached = 0;
    int driven = 0;
    for (auto _ : state) {
        for (Root::Gear* g : train.gears) g->RefreshGear();
        train.world->Module<engine::Physics2D>().SyncTransforms();
        Root::Gear* start = train.gears.front();
        start->rotationState = Root::RotationState::RightRotation;
        start->isActive = true;
        std::vector<Root::Gear*> active{start};
        for (Root::Gear* g : start->GetNeighbourGears(nullptr, true)) active.push_back(g);
        for (Root::Gear* g : active) g->SetRotationStatesToNeighbours();
        reached = active.size();
        benchmark::DoNotOptimize(reached);
    }
    for (Root::Gear* g : train.gears) driven += g->isActive;
    state.counters["reached"] = static_cast<double>(reached);
    state.counters["driven"] = driven;
}
BENCHMARK(BM_GearsSpreadOver12Gears)->Unit(benchmark::kMicrosecond);

}  // namespace
