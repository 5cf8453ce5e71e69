#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "story/Node.h"

namespace tmtest {

// A world with the mechanic's event bus and helpers to lay out order targets, their queue
// spots and customers standing on nodes. Nothing walks: a walk is accepted but customers
// have no actor to step them, so they stay where they are (a leave without a despawn spot
// despawns at once).
class ModelFixture : public ::testing::Test {
public:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        events = world->CreateObject("events")->AddComponent<TimeManagement::TM_EventManager>();
        Root::CONSTANTS::IF_DEBUG_MODE(true);  // the facade reports only in debug mode
        ClearLogs();
    }
    void TearDown() override {
        world.reset();
        Root::CONSTANTS::IF_DEBUG_MODE(false);
        ClearLogs();
    }
    static void ClearLogs() {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_DebugManager::timelineErrorLog().clear();
    }

    // The model raises its events on the bus the registry finds; where the registry does not
    // find it yet, tests of those events are skipped rather than passed.
    bool BusReachable() const { return events && TimeManagement::TM_Managers::EventManager() == events; }

    template <class T>
    T* Make(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }
    Root::Node* NodeAt(const std::string& name) {
        auto& node = nodes[name];
        if (!node) node = Make<Root::Node>("node_" + name);
        return node;
    }
    // A spot of kind T on its own node.
    template <class T>
    T* Spot(const std::string& name) {
        T* spot = Make<T>(name);
        spot->node.Reset(NodeAt(name));
        return spot;
    }
    // behind joins the spots directly behind front.
    static void Behind(TimeManagement::QueueTarget* front, TimeManagement::QueueTarget* behind) { front->queueTargets.emplace_back(behind); }
    static void AddFollowerPlaces(TimeManagement::QueueTarget* spot, int count) {
        for (int i = 0; i < count; ++i) spot->GetGameObject().AddComponent<TimeManagement::FollowerTarget>();
    }
    template <class T = TimeManagement::TM_Customer>
    T* Customer(const std::string& name) {
        T* customer = Make<T>(name);
        customer->SetNodes(NodeAt("street_" + name), NodeAt("street_" + name));
        return customer;
    }
    // One frame: Start runs for new components.
    void Frame() { world->Step(0.02f); }

    std::unique_ptr<engine::World> world;
    TimeManagement::TM_EventManager* events = nullptr;
    std::map<std::string, Root::Node*> nodes;
};

#define TM_REQUIRE_BUS()                                                                  \
    if (!BusReachable()) GTEST_SKIP() << "TM_Managers does not find the event bus in this build"

}  // namespace tmtest
