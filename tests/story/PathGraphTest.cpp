/*
 * Checks the node graph and the guide trees it derives: for one destination, a tree tells a node
 * which direction to take next and how far it still has to go. The tests build nodes and links
 * through the fixture, then call CollectEdges() or Init() before asking for a tree, since the
 * links are read and bad ones reported at that point. Subscripting the graph with a node gives the
 * tree that leads to that node. Further tests pin down how long a tree stays cached, what happens
 * to links that leave the graph, and which path targets receive a tree.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PathFixture.h"

using Root::Node;
using Root::NodeGraph;
using Dir = Root::Node::Dir;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PathGraphTest : public storytest::PathFixture {};

// One row of an expected tree. The distance is compared only when a direction is given, so rows
// for nodes without a guide leave it at 0.
struct Expected {
    std::string node;
    std::optional<Dir> dir;  // none: the node is not in the tree
    float distance = 0;
};

// Checks only the listed nodes, so an extra node in the tree passes unnoticed. The ASSERT leaves
// this helper but not the calling test, which goes on with its own checks.
void ExpectTree(storytest::PathFixture& f, const NodeGraph::GuideTree& tree, const std::vector<Expected>& expected,
                const std::string& caseName) {
    for (const Expected& e : expected) {
        auto it = tree.find(f.nodes.at(e.node));
        // A node missing from the tree and a node present with an empty guide both become null
        // here. One kind of row therefore covers the destination, which is in its own tree without
        // a guide, and nodes that have no route.
        const NodeGraph::Guide* guide = it == tree.end() || !it->second ? nullptr : &*it->second;
        if (!e.dir) {
            EXPECT_EQ(guide, nullptr) << caseName << ": " << e.node;
            continue;
        }
        ASSERT_NE(guide, nullptr) << caseName << ": " << e.node;
        EXPECT_EQ(guide->dir, *e.dir) << caseName << ": " << e.node;
        EXPECT_FLOAT_EQ(guide->distance, e.distance) << caseName << ": " << e.node;
    }
}

TEST_F(PathGraphTest, DirectionsAndOpposites) {
    EXPECT_EQ(Node::DIRS, (std::array<Dir, 4>{Dir::N, Dir::E, Dir::S, Dir::W}));
    EXPECT_EQ(Node::Opposite(Dir::N), Dir::S);
    EXPECT_EQ(Node::Opposite(Dir::E), Dir::W);
    EXPECT_EQ(Node::Opposite(Dir::S), Dir::N);
    EXPECT_EQ(Node::Opposite(Dir::W), Dir::E);
    NodeGraph* graph = Graph();
    AddNode(graph, "A", 0, 0);
    AddNode(graph, "B", 0, 1);
    Link("A", Dir::N, "B");
    EXPECT_EQ((*nodes["A"])[Dir::N], nodes["B"]);
    // Subscripting by number follows the order of DIRS, so 0 is north. A number outside 0 to 3,
    // such as the 7 below, gives null.
    EXPECT_EQ((*nodes["A"])[0], nodes["B"]);
    EXPECT_EQ((*nodes["A"])[Dir::E], nullptr);
    EXPECT_EQ((*nodes["A"])[7], nullptr);
}

TEST_F(PathGraphTest, DistancesAreManhattanAndIgnoreDepth) {
    NodeGraph* graph = Graph();
    Node* a = AddNode(graph, "A", 1, 2);
    Node* b = AddNode(graph, "B", -2, 6);
    // Only one node is moved in depth. The result must stay |1 - (-2)| + |2 - 6| = 3 + 4 = 7, with
    // the 40 left out.
    b->GetTransform().SetPosition({-2, 6, 40});
    EXPECT_FLOAT_EQ(NodeGraph::Distance(*a, *b), 7.0f);
}

// Every node with a route joins the tree, ties settled by queue order: the first-queued of
// two equal paths wins and the other is no loss.
TEST_F(PathGraphTest, GuideTreesOnFixtureGraphs) {
    // A case fills an empty world through the fixture it is handed. One that leaves out its
    // warnings must raise none.
    struct Case {
        std::string name;
        std::function<void(PathGraphTest&)> build;
        std::string destination;
        std::vector<Expected> expected;
        std::vector<std::string> warnings = {};
    };
    const std::vector<Case> cases = {
        {"row, destination at its end",
         [](PathGraphTest& t) {
             // The uneven spacing shows that distances add up edge by edge: B is 1 from C and A is
             // 2 from B, so A's total is 3.
             NodeGraph* g = t.Graph();
             t.AddNode(g, "A", 3, 0);
             t.AddNode(g, "B", 1, 0);
             t.AddNode(g, "C", 0, 0);
             t.Link("A", Dir::W, "B");
             t.Link("B", Dir::W, "C");
         },
         "C",
         {{"B", Dir::W, 1}, {"A", Dir::W, 3}, {"C", std::nullopt}}},
        // A->B and C->B both total 2: neither may push A out of the tree.
        {"equal lengths with the far node listed after",
         [](PathGraphTest& t) {
             NodeGraph* g = t.Graph();
             t.AddNode(g, "C", 0, 0);
             t.AddNode(g, "B", 1, 0);
             t.AddNode(g, "A", 2, 0);
             t.Link("A", Dir::W, "B");
             t.Link("B", Dir::W, "C");
         },
         "C",
         {{"B", Dir::W, 1}, {"A", Dir::W, 2}}},
        {"equal lengths with the far node listed first",
         [](PathGraphTest& t) {
             // The same row with its nodes added in the opposite order; the tree must come out the
             // same.
             NodeGraph* g = t.Graph();
             t.AddNode(g, "A", 2, 0);
             t.AddNode(g, "B", 1, 0);
             t.AddNode(g, "C", 0, 0);
             t.Link("A", Dir::W, "B");
             t.Link("B", Dir::W, "C");
         },
         "C",
         {{"B", Dir::W, 1}, {"A", Dir::W, 2}}},
        {"both neighbours of the destination equally far",
         [](PathGraphTest& t) {
             NodeGraph* g = t.Graph();
             t.AddNode(g, "D", 0, 0);
             t.AddNode(g, "L", -1.2f, 0);
             t.AddNode(g, "R", 1.2f, 0);
             // Link() joins both ways unless told otherwise, so R can walk west over a link that
             // was made eastward from D.
             t.Link("L", Dir::E, "D");
             t.Link("D", Dir::E, "R");
         },
         "D",
         {{"L", Dir::E, 1.2f}, {"R", Dir::W, 1.2f}}},
        // R has two routes of 3; the one through P was queued first.
        {"rectangle",
         [](PathGraphTest& t) {
             NodeGraph* g = t.Graph();
             t.AddNode(g, "D", 0, 0);
             t.AddNode(g, "P", 1, 0);
             t.AddNode(g, "Q", 0, 2);
             t.AddNode(g, "R", 1, 2);
             // R totals 1 + 2 through P and 2 + 1 through Q. The distance is 3 either way, so only
             // the direction tells who won: south is P, west would be Q.
             t.Link("D", Dir::E, "P");
             t.Link("D", Dir::N, "Q");
             t.Link("P", Dir::N, "R");
             t.Link("Q", Dir::E, "R");
         },
         "D",
         {{"P", Dir::W, 1}, {"Q", Dir::S, 2}, {"R", Dir::S, 3}}},
        // A diamond of four equal routes and a tail behind it.
        {"many equal routes",
         [](PathGraphTest& t) {
             NodeGraph* g = t.Graph();
             t.AddNode(g, "D", 0, 0);
             t.AddNode(g, "E", 1, 0);
             t.AddNode(g, "N", 0, 1);
             t.AddNode(g, "X", 1, 1);
             t.AddNode(g, "T", 2, 1);
             t.AddNode(g, "U", 3, 1);
             // X ties at 1 + 1 through E and through N, and south means E won. T and U then add 1
             // each, which shows that the tie does not cut off what lies behind it.
             t.Link("D", Dir::E, "E");
             t.Link("D", Dir::N, "N");
             t.Link("E", Dir::N, "X");
             t.Link("N", Dir::E, "X");
             t.Link("X", Dir::E, "T");
             t.Link("T", Dir::E, "U");
         },
         "D",
         {{"E", Dir::W, 1}, {"N", Dir::S, 1}, {"X", Dir::S, 2}, {"T", Dir::W, 3}, {"U", Dir::W, 4}}},
        // One-way links: the walk runs only with them.
        {"one-way links",
         [](PathGraphTest& t) {
             NodeGraph* g = t.Graph();
             t.AddNode(g, "A", 0, 0);
             t.AddNode(g, "B", 1, 0);
             t.AddNode(g, "C", 2, 0);
             // The false leaves out the way back. Both links lead away from A, so B and C find no
             // route to it, and A, which no link enters, causes the one warning.
             t.Link("A", Dir::E, "B", false);
             t.Link("B", Dir::E, "C", false);
         },
         "A",
         {{"B", std::nullopt}, {"C", std::nullopt}},
         {"Node A cannot be reached from any node of graph graph"}},
    };
    for (const Case& c : cases) {
        // One world at a time: the old one goes before the next is made.
        hub = nullptr;
        world.reset();
        world = std::make_unique<engine::World>();
        // Node names recur from case to case. A leftover entry would point to a node of the
        // destroyed world.
        nodes.clear();
        c.build(*this);
        NodeGraph* graph = world->FindObjectOfType<NodeGraph>();
        // Has to run before the lookup: it takes in the links just made and raises the warnings
        // compared further down.
        graph->CollectEdges();
        NodeGraph::GuideTreePtr tree = (*graph)[nodes.at(c.destination)];
        ASSERT_NE(tree, nullptr) << c.name;
        ExpectTree(*this, *tree, c.expected, c.name);
        // The destination is in its own tree with no guide.
        ASSERT_TRUE(tree->count(nodes.at(c.destination))) << c.name;
        EXPECT_FALSE(tree->at(nodes.at(c.destination)).has_value()) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        // Emptied by hand so that the warnings of one case are not counted against the next.
        Warnings().clear();
    }
}

TEST_F(PathGraphTest, EveryNodeWithARouteJoinsTheTreeOfALargeGridOfEqualCells) {
    NodeGraph* graph = Graph();
    // 12 by 12 gives 144 nodes and a great many equal routes; the far corner is 11 + 11 = 22 steps
    // from the destination.
    constexpr int kSide = 12;
    auto name = [](int x, int y) { return std::to_string(x) + "_" + std::to_string(y); };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) AddNode(graph, name(x, y), static_cast<float>(x), static_cast<float>(y));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Each cell links only east and north. The ways back come with the two-way links, so
            // every neighbouring pair is joined exactly once.
            if (x + 1 < kSide) Link(name(x, y), Dir::E, name(x + 1, y));
            if (y + 1 < kSide) Link(name(x, y), Dir::N, name(x, y + 1));
        }
    graph->CollectEdges();
    NodeGraph::GuideTreePtr tree = (*graph)[nodes.at(name(0, 0))];
    ASSERT_EQ(tree->size(), static_cast<size_t>(kSide * kSide));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (x == 0 && y == 0) continue;
            const NodeGraph::Guide* guide = GuideAt(*tree, name(x, y));
            ASSERT_NE(guide, nullptr) << name(x, y);
            EXPECT_FLOAT_EQ(guide->distance, static_cast<float>(x + y)) << name(x, y);
            // Following the guides from any node reaches the destination in x + y steps.
            Node* at = nodes.at(name(x, y));
            int steps = 0;
            // The bound of 24 steps lies above the longest proper route of 22. Guides that run in
            // a circle thus end in a wrong step count and not in an endless loop.
            while (at != nodes.at(name(0, 0)) && steps <= kSide * 2) {
                // Looks the guide up by the object's name, which works because the nodes carry the
                // same names as their keys in the map.
                at = (*at)[GuideAt(*tree, at->GetGameObject().Name())->dir];
                ++steps;
            }
            EXPECT_EQ(steps, x + y) << name(x, y);
        }
}

TEST_F(PathGraphTest, TreesAreCachedPerDestinationUntilTheEdgesAreCollectedAgain) {
    NodeGraph* graph = Graph();
    AddNode(graph, "A", 0, 0);
    AddNode(graph, "B", 1, 0);
    Link("A", Dir::E, "B");
    graph->CollectEdges();
    // The comparisons below are between pointers, so they tell whether it is the same tree and not
    // whether two trees have equal content.
    NodeGraph::GuideTreePtr first = (*graph)[nodes["A"]];
    EXPECT_EQ((*graph)[nodes["A"]], first);
    EXPECT_NE((*graph)[nodes["B"]], first);
    graph->CollectEdges();
    // The links have not changed, yet collecting them again must still drop the cached tree.
    EXPECT_NE((*graph)[nodes["A"]], first);
}

TEST_F(PathGraphTest, ALinkOutOfTheGraphIsReportedAndIgnored) {
    NodeGraph* graph = Graph();
    NodeGraph* other = Graph("other");
    AddNode(graph, "A", 0, 0);
    AddNode(graph, "B", 1, 0);
    AddNode(other, "Z", 0, 5);
    Link("A", Dir::E, "B");
    nodes["A"]->SetNeighbour(Dir::N, nodes["Z"]);
    graph->CollectEdges();
    // One error for the one bad link. The rest of the graph stays usable, as A's guide to B shows.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Node Z is not in the same graph as A");
    EXPECT_FALSE(graph->Contains(nodes["Z"]));
    NodeGraph::GuideTreePtr tree = (*graph)[nodes["B"]];
    ASSERT_NE(GuideAt(*tree, "A"), nullptr);
    EXPECT_EQ(GuideAt(*tree, "A")->dir, Dir::E);
}

TEST_F(PathGraphTest, UnreachableNodesAreReportedAndLeftOutOfEveryTree) {
    NodeGraph* graph = Graph();
    AddNode(graph, "A", 0, 0);
    AddNode(graph, "B", 1, 0);
    AddNode(graph, "Lone", 4, 4);
    AddNode(graph, "Source", 0, 3);
    Link("A", Dir::E, "B");
    // Source can leave but not be entered, whereas Lone has no link at all; hence the two
    // different warnings.
    Link("Source", Dir::S, "A", false);
    graph->CollectEdges();
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Warnings()[0], "Node Lone is linked to no node of graph graph");
    EXPECT_EQ(Warnings()[1], "Node Source cannot be reached from any node of graph graph");
    NodeGraph::GuideTreePtr toLone = (*graph)[nodes["Lone"]];
    // A node nobody can reach still has a tree, holding just itself.
    EXPECT_EQ(toLone->size(), 1u);
    NodeGraph::GuideTreePtr toSource = (*graph)[nodes["Source"]];
    EXPECT_EQ(toSource->size(), 1u);
    NodeGraph::GuideTreePtr toB = (*graph)[nodes["B"]];
    // Being unreachable does not stop Source from being a starting point: 3 south to A and 1 east
    // to B make 4.
    ASSERT_NE(GuideAt(*toB, "Source"), nullptr);
    EXPECT_FLOAT_EQ(GuideAt(*toB, "Source")->distance, 4.0f);
    EXPECT_EQ(GuideAt(*toB, "Lone"), nullptr);
}

TEST_F(PathGraphTest, TargetsOnTheGraphGetTheirNodesTreeAndOthersKeepTheirs) {
    NodeGraph* graph = Graph();
    NodeGraph* other = Graph("other");
    AddNode(graph, "A", 0, 0);
    AddNode(graph, "B", 0, 2);
    AddNode(other, "Z", 5, 5);
    Link("A", Dir::N, "B");
    Root::ROOT_PathTarget* onGraph = Target("B");
    Root::ROOT_PathTarget* elsewhere = Target("Z");
    // An empty tree that is not null, so that replacing it and clearing it would both show up in
    // the comparisons.
    auto kept = std::make_shared<NodeGraph::GuideTree>();
    elsewhere->SetGuides(kept);
    graph->Init();
    // The target shares the graph's cached tree and does not get one of its own.
    EXPECT_EQ(onGraph->guides, (*graph)[nodes["B"]]);
    EXPECT_EQ(elsewhere->guides, kept);
    // Handing the foreign target over directly must leave it alone too, just as Init() did.
    graph->SetGuides(elsewhere);
    EXPECT_EQ(elsewhere->guides, kept);
    EXPECT_EQ(onGraph->Guide(nodes["A"]), Dir::N);
    EXPECT_EQ(onGraph->GuideDistance(nodes["A"]), 2.0f);
    // No guide at the destination itself, nor for a node of another graph.
    EXPECT_EQ(onGraph->Guide(nodes["B"]), std::nullopt);
    EXPECT_EQ(onGraph->Guide(nodes["Z"]), std::nullopt);
    // A target with neither node nor guides answers with an empty distance.
    Root::ROOT_PathTarget* bare = world->CreateObject("bare")->AddComponent<Root::ROOT_PathTarget>();
    EXPECT_EQ(bare->GuideDistance(nodes["A"]), std::nullopt);
}

}  // namespace
