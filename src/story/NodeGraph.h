#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "story/Node.h"

namespace Root {

class ROOT_PathTarget;

// A walking graph: the nodes placed below it and, per destination node, the guide tree that
// tells every node with a route there which way to step and how far it still is. Lengths are
// Manhattan distances, since every move runs along the two axes.
class NodeGraph : public engine::Component {
public:
    struct Edge {
        Node* from = nullptr;
        Node* to = nullptr;
        Node::Dir dir = Node::Dir::N;  // the direction in which `from` lists `to`
        float length = 0;
    };
    struct Guide {
        Node::Dir dir = Node::Dir::N;  // the next step
        float distance = 0;            // path length still to walk
    };
    // The destination itself maps to no guide; nodes without a route are missing.
    using GuideTree = std::unordered_map<const Node*, std::optional<Guide>>;
    using GuideTreePtr = std::shared_ptr<const GuideTree>;

    static float Distance(const Node& a, const Node& b);

    // Collects the edges, then hands every path target on this graph its node's tree.
    void Init();
    void Awake() override { Init(); }
    // Rebuilds the edge table from the active nodes below and forgets the cached trees.
    void CollectEdges();
    // The tree towards destination, computed on first use and kept.
    GuideTreePtr operator[](const Node* destination);
    // Gives the target its node's tree when that node belongs to this graph; else nothing.
    void SetGuides(ROOT_PathTarget* pt);
    // Shortest paths towards destination over the incoming edges. Equal lengths are settled
    // by the order the edges were queued in, so no route is lost to a tie.
    GuideTreePtr SpreadGuideTree(const Node* destination) const;

    bool Contains(const Node* node) const { return _incomingEdges.count(node) != 0; }
    const std::vector<Edge>& IncomingEdges(const Node* node) const;
    // Active nodes below the graph, in child order.
    const std::vector<Node*>& Nodes() const { return nodes_; }

private:
    std::unordered_map<const Node*, std::vector<Edge>> _incomingEdges;
    std::unordered_map<const Node*, GuideTreePtr> _guideTrees;
    std::vector<Node*> nodes_;
};

}  // namespace Root
