// Guide trees of a walking graph: the shortest-path tree towards one destination on a graph
// of 2,000 nodes (a 50 by 40 street grid with equal blocks, so most nodes have several routes
// of the same length). Aim: under 2 ms a tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/Node.h"
#include "story/NodeGraph.h"

namespace {

constexpr int kColumns = 50, kRows = 40;

struct GridGraph {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    Root::NodeGraph* graph = nullptr;
    std::vector<Root::Node*> nodes;

    GridGraph() {
        engine::GameObject* root = world->CreateObject("graph");
        nodes.reserve(kColumns * kRows);
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                engine::GameObject* object = world->CreateObject("n" + std::to_string(x) + "_" + std::to_string(y), root);
                object->GetTransform().SetPosition({x * 1.2f, y * 1.2f, y * 1.2f});
                nodes.push_back(object->AddComponent<Root::Node>());
            }
        auto at = [this](int x, int y) { return nodes[static_cast<size_t>(y * kColumns + x)]; };
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                if (x + 1 < kColumns) {
                    at(x, y)->SetNeighbour(Root::Node::Dir::E, at(x + 1, y));
                    at(x + 1, y)->SetNeighbour(Root::Node::Dir::W, at(x, y));
                }
                if (y + 1 < kRows) {
                    at(x, y)->SetNeighbour(Root::Node::Dir::N, at(x, y + 1));
                    at(x, y + 1)->SetNeighbour(Root::Node::Dir::S, at(x, y));
                }
            }
        graph = root->AddComponent<Root::NodeGraph>();
        graph->CollectEdges();
    }
};

void BM_GuideTree2000Nodes(benchmark::State& state) {
    GridGraph g;
    size_t destination = 0, reached = 0;
    for (auto _ : state) {
        // A new destination each time, from a corner to the middle, so no tree is reused.
        Root::NodeGraph::GuideTreePtr tree = g.graph->SpreadGuideTree(g.nodes[destination]);
        reached = tree->size();
        benchmark::DoNotOptimize(tree);
        destination = (destination + 997) % g.nodes.size();
    }
    state.counters["nodes"] = static_cast<double>(g.nodes.size());
    state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_GuideTree2000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
