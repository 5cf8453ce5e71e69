/*
 * Builds a walking graph from the active nodes below this object and works out, per destination,
 * the way to step from the nodes that can reach it. Init has CollectEdges file each link under the
 * node it leads to, then gives path targets their guide trees through SetGuides. The index
 * operator has SpreadGuideTree grow a tree on first request and caches it. CollectEdges clears
 * that cache, because the trees are derived from the edges.
 */
#include "story/NodeGraph.h"

#include <cmath>
#include <cstdint>
#include <queue>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/ROOT_PathTarget.h"

namespace Root {

namespace {

const std::vector<NodeGraph::Edge>& NoEdges() {
    static const std::vector<NodeGraph::Edge> none;
    return none;
}

// A queued path: its whole length and the order it was queued in, which settles equal lengths.
struct QueuedEdge {
    float key = 0;
    uint64_t order = 0;
    const NodeGraph::Edge* edge = nullptr;
};
// priority_queue puts the greatest element on top, so the comparison is reversed to take the
// shortest path first. Among equal lengths the one queued earlier comes out, which keeps the
// choice repeatable.
struct LaterFirst {
    bool operator()(const QueuedEdge& a, const QueuedEdge& b) const {
        return a.key != b.key ? a.key > b.key : a.order > b.order;
    }
};

}  // namespace

// The length is measured along the axes and ignores z: from (0, 0) to (3, 4) it is 7, not 5.
float NodeGraph::Distance(const Node& a, const Node& b) {
    const engine::Vec3 pa = a.GetTransform().Position(), pb = b.GetTransform().Position();
    return std::fabs(pa.x - pb.x) + std::fabs(pa.y - pb.y);
}

void NodeGraph::Init() {
    CollectEdges();
    engine::World* world = gameObject() ? &GetWorld() : nullptr;
    if (!world) return;
    for (ROOT_PathTarget* target : world->FindObjectsOfType<ROOT_PathTarget>(true)) SetGuides(target);
}

void NodeGraph::CollectEdges() {
    _incomingEdges.clear();
    _guideTrees.clear();
    nodes_.clear();
    GetGameObject().ForEachInTree([this](engine::GameObject& object) {
        if (&object == gameObject() || !object.ActiveInHierarchy()) return;
        if (Node* node = object.GetComponent<Node>(); node && node->Enabled()) nodes_.push_back(node);
    });
    // Each node gets an entry before links are read, so a failed find below means the neighbour
    // lies outside this graph, not that it comes later in the list.
    for (Node* node : nodes_) _incomingEdges[node];
    for (Node* node : nodes_) {
        bool linked = false;
        for (Node::Dir d : Node::DIRS) {
            Node* neighbour = (*node)[d];
            if (!neighbour) continue;
            auto it = _incomingEdges.find(neighbour);
            if (it == _incomingEdges.end()) {
                ROOT_DebugManager::PromptError("Node " + neighbour->ToString() + " is not in the same graph as " + node->ToString());
                continue;
            }
            // The edge is stored at its end node, while its direction is the one walked when
            // leaving its start.
            it->second.push_back(Edge{node, neighbour, d, Distance(*node, *neighbour)});
            linked = true;
        }
        if (!linked && _incomingEdges[node].empty())
            ROOT_DebugManager::PromptWarning("Node " + node->ToString() + " is linked to no node of graph " + GetGameObject().Name());
    }
    // A node no other one links to cannot be walked to (it is added above as it linked out).
    for (Node* node : nodes_) {
        bool linksOut = false;
        for (Node::Dir d : Node::DIRS) linksOut = linksOut || Contains((*node)[d]);
        if (linksOut && _incomingEdges[node].empty())
            ROOT_DebugManager::PromptWarning("Node " + node->ToString() + " cannot be reached from any node of graph " +
                                             GetGameObject().Name());
    }
}

const std::vector<NodeGraph::Edge>& NodeGraph::IncomingEdges(const Node* node) const {
    auto it = _incomingEdges.find(node);
    return it == _incomingEdges.end() ? NoEdges() : it->second;
}

NodeGraph::GuideTreePtr NodeGraph::operator[](const Node* destination) {
    if (auto it = _guideTrees.find(destination); it != _guideTrees.end()) return it->second;
    GuideTreePtr tree = SpreadGuideTree(destination);
    _guideTrees.emplace(destination, tree);
    return tree;
}

void NodeGraph::SetGuides(ROOT_PathTarget* pt) {
    if (!pt) return;
    const Node* node = pt->node.Get();
    if (!node || !Contains(node)) return;
    // Targets that stand on the same node receive the same cached tree.
    pt->guides = (*this)[node];
}

// Spreads backwards from the destination along incoming edges, shortest whole path first. With A
// to B of length 2 and B to D of length 3, destination D gives B distance 3, then A is queued at 3
// + 2 = 5. A null destination gives an empty tree, and nodes that cannot reach the destination get
// no entry.
NodeGraph::GuideTreePtr NodeGraph::SpreadGuideTree(const Node* destination) const {
    auto tree = std::make_shared<GuideTree>();
    if (!destination) return tree;
    tree->reserve(_incomingEdges.size());
    (*tree)[destination] = std::nullopt;

    std::priority_queue<QueuedEdge, std::vector<QueuedEdge>, LaterFirst> queue;
    uint64_t order = 0;
    // The queue points into the stored edge lists, so these must not change during the spread.
    for (const Edge& e : IncomingEdges(destination)) queue.push({e.length, order++, &e});

    while (!queue.empty()) {
        const QueuedEdge taken = queue.top();
        queue.pop();
        const Edge& edge = *taken.edge;
        const auto toGuide = tree->find(edge.to);
        // The destination's own entry holds no guide and counts as distance 0.
        const float d = edge.length + (toGuide != tree->end() && toGuide->second ? toGuide->second->distance : 0.0f);
        auto [at, added] = tree->try_emplace(edge.from, Guide{edge.dir, d});
        if (!added) {
            // Reached before by a path at most as long: a strictly shorter one still wins.
            if (at->second && d < at->second->distance) at->second = Guide{edge.dir, d};
            continue;
        }
        // Reached only when the node was new to the tree, so each node is expanded once and loops
        // in the graph end.
        for (const Edge& e2 : IncomingEdges(edge.from)) queue.push({taken.key + e2.length, order++, &e2});
    }
    return tree;
}

}  // namespace Root
