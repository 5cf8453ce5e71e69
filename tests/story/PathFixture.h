#pragma once
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "story/Node.h"
#include "story/NodeGraph.h"
#include "story/ROOT_PathTarget.h"

namespace storytest {

// A world with a hub and walking graphs built node by node: nodes are named objects placed
// at world points, linked by direction, and handed to targets of their own name.
class PathFixture : public ::testing::Test {
public:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        hub = world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }
    void TearDown() override {
        world.reset();
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }

    // Loads a scene of the sample game with the core components, as the game does, and says
    // whether it loaded with no error or warning reported.
    ::testing::AssertionResult LoadSampleScene(const std::string& name) {
        Root::RegisterCoreComponents();
        engine::LogCapture capture;
        engine::SceneFiles::Of(*world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        if (!engine::SceneFiles::Of(*world).LoadScene(name)) return ::testing::AssertionFailure() << name << " did not load";
        world->Step(0.02f);
        if (capture.Count(engine::LogLevel::Error) != 0) return ::testing::AssertionFailure() << "errors logged";
        if (!Errors().empty()) return ::testing::AssertionFailure() << Errors().front();
        if (!Warnings().empty()) return ::testing::AssertionFailure() << Warnings().front();
        return ::testing::AssertionSuccess();
    }

    Root::NodeGraph* Graph(const std::string& name = "graph") {
        engine::GameObject* object = world->CreateObject(name);
        return object->AddComponent<Root::NodeGraph>();
    }
    // A node below graph at (x, y); depth follows height, as on the walking plane.
    Root::Node* AddNode(Root::NodeGraph* graph, const std::string& name, float x, float y,
                        Root::Node::Type type = Root::Node::Type::Normal) {
        engine::GameObject* object = world->CreateObject(name, graph->gameObject());
        object->GetTransform().SetPosition({x, y, y});
        auto* node = object->AddComponent<Root::Node>();
        node->type = type;
        nodes[name] = node;
        return node;
    }
    // from lists to in direction d; both ways links to back in the opposite direction.
    void Link(const std::string& from, Root::Node::Dir d, const std::string& to, bool bothWays = true) {
        nodes.at(from)->SetNeighbour(d, nodes.at(to));
        if (bothWays) nodes.at(to)->SetNeighbour(Root::Node::Opposite(d), nodes.at(from));
    }
    Root::ROOT_PathTarget* Target(const std::string& nodeName) {
        auto* target = world->CreateObject("target_" + nodeName)->AddComponent<Root::ROOT_PathTarget>();
        target->node.Reset(nodes.at(nodeName));
        return target;
    }
    const Root::NodeGraph::Guide* GuideAt(const Root::NodeGraph::GuideTree& tree, const std::string& name) const {
        auto it = tree.find(nodes.at(name));
        return it == tree.end() || !it->second ? nullptr : &*it->second;
    }
    static std::vector<std::string>& Errors() { return Root::ROOT_DebugManager::errorLog(); }
    static std::vector<std::string>& Warnings() { return Root::ROOT_DebugManager::warningLog(); }

    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
    std::map<std::string, Root::Node*> nodes;
};

}  // namespace storytest
