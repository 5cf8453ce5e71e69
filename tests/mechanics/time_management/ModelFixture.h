#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "story/Node.h"

namespace tmtest {

// The shell as the model sees it, recording what the model tells it.
class RecordingShell : public TimeManagement::TM_ModelShell {
public:
    TimeManagement::TM_OrderManager* OrderManager() override { return registry; }
    Root::ROOT_Timeline* GameplayTimeline() override { return timeline; }
    void AddActiveCustomer(TimeManagement::TM_Customer& c) override { active.push_back(&c); }
    void RemoveFromActiveList(TimeManagement::TM_Customer& c) override { inactive.push_back(&c); }
    void SetLeavingCustomer(engine::GameObject& o, bool leaving) override { leavingChanges.emplace_back(&o, leaving); }
    int QueuedOrderPlayed(const std::string& id) override {
        auto it = released.find(id);
        return it == released.end() ? -1 : it->second;
    }
    void CustomerPaid(TimeManagement::TM_Customer& c) override { paid.push_back(&c); }
    void AddScore(TimeManagement::TM_Customer& c) override { scored.push_back(&c); }
    void EarnBonus(TimeManagement::BonusType type, const std::string& label, int points, engine::GameObject* source) override {
        bonuses.push_back({type, label, points, source});
    }
    void CheckSeriesBonus(TimeManagement::InteractionType type, engine::GameObject* source) override { series.emplace_back(type, source); }
    void CustomerHeartsChange(TimeManagement::TM_Customer& c, int h) override { hearts.emplace_back(&c, h); }
    void OrderComplete(TimeManagement::TM_Order& o, bool success, TimeManagement::TM_OrderTarget*, const std::string&) override {
        completed.emplace_back(&o, success);
    }
    void CleanEvent(Root::BubbleSpeaker*) override { ++cleanEvents; }
    void OrderTargetSetDirty(TimeManagement::TM_OrderTarget& t, bool dirty) override { dirt.emplace_back(&t, dirty); }
    void StageableChanged(TimeManagement::Stageable&, int index) override { stages.push_back(index); }
    void OperativeIdle(TimeManagement::TM_Operative& o) override { idle.push_back(&o); }
    void InventoryFull() override { ++inventoryFull; }
    void ItemPicked(TimeManagement::TM_Operative&, TimeManagement::Item& item) override { picked.push_back(&item); }

    TimeManagement::TM_OrderManager* registry = nullptr;
    Root::ROOT_Timeline* timeline = nullptr;
    std::map<std::string, int> released;
    struct Bonus {
        TimeManagement::BonusType type;
        std::string label;
        int points;
        engine::GameObject* source;
    };
    std::vector<TimeManagement::TM_Customer*> active, inactive, paid, scored;
    std::vector<Bonus> bonuses;
    std::vector<std::pair<TimeManagement::InteractionType, engine::GameObject*>> series;
    std::vector<std::pair<engine::GameObject*, bool>> leavingChanges;
    std::vector<std::pair<TimeManagement::TM_Customer*, int>> hearts;
    std::vector<std::pair<TimeManagement::TM_Order*, bool>> completed;
    std::vector<std::pair<TimeManagement::TM_OrderTarget*, bool>> dirt;
    std::vector<int> stages;
    std::vector<TimeManagement::TM_Operative*> idle;
    std::vector<TimeManagement::Item*> picked;
    int cleanEvents = 0, inventoryFull = 0;

    // Orders, queues and the checkout register.
    void EarnSeriesBonus(TimeManagement::BonusType type, const std::string& label, int points, int seriesSize,
                         engine::GameObject* source) override {
        seriesBonuses.push_back({type, label, points, seriesSize, source});
    }
    void Checkout(Root::PathWalker& walker, TimeManagement::CheckoutRegister& r) override { registerVisits.emplace_back(&walker, &r); }
    void OrderService(TimeManagement::TM_Operative* o, TimeManagement::TM_Order& order, const std::vector<TimeManagement::Item*>& items) override {
        services.push_back({o, &order, items});
    }
    std::vector<engine::GameObject*> CustomersGoingToDespawn() override { return goingToDespawn; }
    TimeManagement::CustomerTarget* LevelDespawnSpot() override { return levelDespawn; }
    bool MinigameIsBeingServed() override { return minigameBeingServed; }
    void AddMinigameStartIntoQueue(std::function<void()> action) override { minigameStarts.push_back(std::move(action)); }
    struct SeriesBonus {
        TimeManagement::BonusType type;
        std::string label;
        int points, seriesSize;
        engine::GameObject* source;
    };
    struct Service {
        TimeManagement::TM_Operative* operative;
        TimeManagement::TM_Order* order;
        std::vector<TimeManagement::Item*> items;
    };
    std::vector<SeriesBonus> seriesBonuses;
    std::vector<std::pair<Root::PathWalker*, TimeManagement::CheckoutRegister*>> registerVisits;
    std::vector<Service> services;
    std::vector<engine::GameObject*> goingToDespawn;
    TimeManagement::CustomerTarget* levelDespawn = nullptr;
    bool minigameBeingServed = false;
    std::vector<std::function<void()>> minigameStarts;
};

// A world with a recording shell installed for the model, and helpers to lay out order targets, their queue
// spots and customers standing on nodes. Nothing walks: a walk is accepted but customers
// have no actor to step them, so they stay where they are (a leave without a despawn spot
// despawns at once).
class ModelFixture : public ::testing::Test {
public:
    void SetUp() override {
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        previousShell = TimeManagement::TM_ModelShell::Current();
        TimeManagement::TM_ModelShell::Set(&shell);
        Root::CONSTANTS::IF_DEBUG_MODE(true);  // the facade reports only in debug mode
        ClearLogs();
    }
    void TearDown() override {
        world.reset();
        TimeManagement::TM_ModelShell::Set(previousShell);
        Root::CONSTANTS::IF_DEBUG_MODE(false);
        ClearLogs();
    }
    static void ClearLogs() {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
        Root::ROOT_DebugManager::timelineErrorLog().clear();
    }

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
    RecordingShell shell;
    TimeManagement::TM_ModelShell* previousShell = nullptr;
    std::map<std::string, Root::Node*> nodes;
};

}  // namespace tmtest
