#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/ROOT_HintManager.h"
#include "boot/CoreComponents.h"
#include "core/Switches.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_HintPointer.h"
#include "mechanics/time_management/model/ItemCatalogue.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "support/TempFolder.h"

namespace tmtest {

// A time-management level as the hints see it: the registry, the level manager's makers and
// catalogue, the bus, the core's hint manager with a pointer made from its template, and the
// mechanic's hint manager. Places and makers are tappable (they carry a collider). Frames
// last a quarter second, so the core's half-second spawn delay is two frames.
class HintFixture : public ItemsFixture {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        ItemsFixture::SetUp();
        Root::RegisterCoreComponents();
        ConnectMechanic();
        std::ofstream(templates.Path() / "HintPointer.json")
            << R"({"name": "HintPointer", "components": [{"type": "TM_HintPointer"}]})";
        MakeLevel();
    }
    // Hints run only for the connected mechanic, and the connection, its model and the debug
    // switch are the world's: each new world is connected again.
    void ConnectMechanic() {
        Root::Reach<Root::Switches>().DebugMode(true);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // The model here talks to the fixture's context, not the game's.
        TimeManagement::InstallLevelContext(*world, shell.Context());
    }
    // The level's managers in the current world, started, with the pointer made.
    void MakeLevel() {
        engine::SceneFiles::Of(*world).SetTemplateFolder(templates.Path());
        registry = Make<TimeManagement::TM_OrderManager>("orders");
        shell.registry = registry;
        engine::GameObject* mechanic = world->CreateObject("Mechanic_TM");
        bus = mechanic->AddComponent<TimeManagement::TM_EventManager>();
        level = mechanic->AddComponent<TimeManagement::TM_LevelManager>();
        hints = mechanic->AddComponent<TimeManagement::TM_HintManager>();
        core = Make<Root::ROOT_HintManager>("Hints");
        core->hintPointerPrefab = "HintPointer";
        Frame();
        core->Init();
    }
    void TearDown() override {
        shell.registry = nullptr;
        ItemsFixture::TearDown();
    }
    // A fresh world for the next row of a table.
    void NewLevel() {
        shell.registry = nullptr;
        shell.operatives.clear();
        shell.checkoutRegister = nullptr;
        nodes.clear();
        // The old world goes first: a world made while another lives hands the current role
        // back to it when it ends.
        world.reset();
        world = std::make_unique<engine::World>();
        world->GetTime().SetMaximumDeltaTime(10);
        ConnectMechanic();
        ClearLogs();
        MakeLevel();
    }

    TimeManagement::TM_HintPointer* Pointer() const { return dynamic_cast<TimeManagement::TM_HintPointer*>(core->HintPointer()); }
    // What the pointer shows now: its target's object, or null while hidden.
    engine::GameObject* Shown() const {
        TimeManagement::TM_HintPointer* pointer = Pointer();
        if (!pointer || !pointer->IsActive()) return nullptr;
        engine::Component* target = pointer->currentHintTarget.Get();
        return target ? &target->GetGameObject() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(kFrame);
    }
    // Enough frames for a steady choice to reach the pointer.
    void Settle() { Frames(4); }

    static void Tappable(engine::Component* component) {
        if (!component->GetGameObject().GetComponent<engine::Collider2D>()) component->GetGameObject().AddComponent<engine::BoxCollider2D>();
    }
    // A maker the main worker works at.
    template <class T = TimeManagement::ItemMaker>
    T* TapMaker(const std::string& name, std::vector<TimeManagement::ItemMaker::Recipe> recipes) {
        T* maker = Maker<T>(name, std::move(recipes));
        maker->GetGameObject().template AddComponent<TimeManagement::OperativeTarget>();
        Tappable(maker);
        return maker;
    }
    // The level manager's maker and cooker lists and catalogue, from every maker in the world.
    void Catalogue() {
        std::vector<TimeManagement::ItemMaker*> makers = world->FindObjectsOfType<TimeManagement::ItemMaker>();
        std::vector<TimeManagement::ItemCooker*> cookers = world->FindObjectsOfType<TimeManagement::ItemCooker>();
        level->itemMakers.clear();
        level->itemCookers.clear();
        for (auto* m : makers) level->itemMakers.emplace_back(m);
        for (auto* c : cookers) level->itemCookers.emplace_back(c);
        level->itemCatalogue = std::make_shared<TimeManagement::ItemCatalogue>(makers, cookers);
    }
    // An order target with a service point, listed by the registry.
    TimeManagement::TM_OrderTarget* Place(const std::string& name) {
        auto* place = Spot<TimeManagement::TM_OrderTarget>(name);
        auto* point = place->GetGameObject().AddComponent<TimeManagement::TM_ServicePoint>();
        point->node.Reset(NodeAt(name));
        place->servicePoint.Reset(point);
        Tappable(place);
        registry->orderPoints.emplace_back(place);
        return place;
    }
    // A customer in its Order action at place, wanting the items in that order.
    TimeManagement::TM_Customer* Ordering(const std::string& name, TimeManagement::TM_OrderTarget* place, float satisfaction,
                                          const std::vector<TimeManagement::Item*>& items) {
        TimeManagement::TM_Customer* c = Customer(name);
        c->Init(satisfaction);
        c->SetSatisfaction(satisfaction);
        if (place) {
            place->Reserve(c);
            c->currentTarget.Reset(place);
            c->SetOrderTarget(place);
        }
        c->orders.push_back(std::make_unique<TimeManagement::TM_Order>(*world, registry));
        TimeManagement::TM_Order* order = c->orders.back().get();
        order->customer.Reset(c);
        for (TimeManagement::Item* item : items) order->AddItem(item);
        order->Activate();
        c->order = order;
        c->nextAction = TimeManagement::TM_Customer::Action::Consume;
        return c;
    }
    TimeManagement::TM_Operative* MainWorker(int slots = 4) {
        TimeManagement::TM_Operative* worker = Worker(slots);
        level->operatives[0].Reset(worker);
        return worker;
    }
    static void Hold(TimeManagement::TM_Operative* worker, TimeManagement::Item* item) { worker->AddInventoryItem(item); }
    static bool Errored(const std::string& text) {
        for (const std::string& e : Root::ROOT_DebugManager::errorLog())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    static int ErrorCount(const std::string& text) {
        int n = 0;
        for (const std::string& e : Root::ROOT_DebugManager::errorLog())
            if (e.find(text) != std::string::npos) ++n;
        return n;
    }

    testsupport::TempFolder templates{"hint-pointer-templates"};
    TimeManagement::TM_OrderManager* registry = nullptr;
    TimeManagement::TM_EventManager* bus = nullptr;
    TimeManagement::TM_LevelManager* level = nullptr;
    TimeManagement::TM_HintManager* hints = nullptr;
    Root::ROOT_HintManager* core = nullptr;
};

}  // namespace tmtest
