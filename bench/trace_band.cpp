// The tracing minigame's band: a chain of 20 curve points sampled 10 times a segment, its
// mesh with caps at every third point made a corner, and the inside area's collider, made
// as a run's first set-up makes them. Aim: under 2 ms a band.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/ROOT_BezierPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/ROOT_TraceSpline.h"

namespace {

constexpr int kPoints = 20;

struct Band {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    Root::ROOT_TraceSpline* spline = nullptr;

    Band() {
        engine::GameObject* object = world->CreateObject("Band");
        spline = object->AddComponent<Root::ROOT_TraceSpline>();
        spline->sampling = 10;
        // A wave across the board.
        for (int i = 0; i < kPoints; ++i) {
            engine::GameObject* pointObject = world->CreateObject("Point", object);
            const engine::Vec3 at{static_cast<float>(i) * 0.6f, std::sin(static_cast<float>(i)) * 2.0f, 0};
            pointObject->GetTransform().SetPosition(at);
            auto* point = pointObject->AddComponent<Root::ROOT_BezierPoint>();
            point->smoothCurve = i % 3 != 0;
            point->SetFirstPointPos(at + engine::Vec3{-0.2f, -0.1f, 0});
            point->SetSecondPointPos(at + engine::Vec3{0.2f, 0.1f, 0});
            spline->points.emplace_back(point);
        }
    }
};

void BM_TraceBand20PointsSampling10(benchmark::State& state) {
    Band band;
    size_t vertices = 0, paths = 0;
    for (auto _ : state) {
        band.spline->CreateMesh();
        vertices = band.spline->GetGameObject().GetComponent<engine::MeshRenderer>()->vertices.size();
        paths = band.spline->GetGameObject().GetComponent<engine::PolygonCollider2D>()->paths.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["points"] = static_cast<double>(band.spline->CurvePoints().size());
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["paths"] = static_cast<double>(paths);
}
BENCHMARK(BM_TraceBand20PointsSampling10)->Unit(benchmark::kMicrosecond);

}  // namespace
