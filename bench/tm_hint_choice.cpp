// The hint manager's whole per-frame choice on a busy time-management level: 30 customers,
// 12 order targets each heading a queue of two spots, a register and a kitchen of makers,
// cookers and a stock, with the game's own shell between the model and the managers.
// Three customers with the lowest satisfaction are eating (the choice passes over them),
// the next one waits in a queue, so the choice goes to the order of the customer at the head
// of that queue: four items, each walked back through its recipes (a four-step coffee chain,
// an oven, a toaster whose bread the main worker is fetching, an empty juice stock refilled
// from a press). Both workers have queued work. Aim: under 0.05 ms a decision (counters
// "ms_per_decision" and "of_aim").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ROOT_HintManager.h"
#include "boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCatalogue.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelContext.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ShellForModel.h"
#include "mechanics/time_management/guidance/TM_GuidanceForModel.h"
#include "story/Node.h"

namespace {

using namespace TimeManagement;

constexpr int kCustomers = 30, kTargets = 12;
constexpr double kAimMs = 0.05;
constexpr float kDt = 1.0f / 60.0f;

// The game's shell, but with the level's register and record handed over: the register is
// found through the location sheets and the record through the profile's slot, neither of
// which a bare world has. A found register is kept, so this is what a level pays each frame.
class BenchShell : public TM_ShellForModel {
public:
    CheckoutRegister* LevelCheckoutRegister() override { return checkout; }
    TM_LevelData* LevelRecord(const std::string&) override { return &record; }
    CheckoutRegister* checkout = nullptr;
    TM_LevelData record;
};

struct Level {
    engine::World world;
    BenchShell shell;
    TM_GuidanceForModel guidance;
    TM_OrderManager* registry = nullptr;
    TM_LevelManager* level = nullptr;
    TM_HintManager* hints = nullptr;
    Root::ROOT_HintManager* core = nullptr;
    std::vector<TM_OrderTarget*> tables;
    std::vector<QueueTarget*> firstSpots, secondSpots;
    std::vector<TM_Customer*> customers;
    std::vector<Item*> menu;
    int nodes = 0;

    ~Level() {
        // The world's teardown talks to the game's context, not to members already gone.
        InstallLevelContext(world, GameLevelContext(world));
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    }

    Root::Node* NewNode() { return world.CreateObject("node_" + std::to_string(nodes++))->AddComponent<Root::Node>(); }
    template <class T>
    T* Spot(const std::string& name) {
        T* spot = world.CreateObject(name)->AddComponent<T>();
        spot->node.Reset(NewNode());
        return spot;
    }
    Item* NewItem(const std::string& name) {
        Item* item = world.CreateObject(name)->AddComponent<Item>();
        item->type = Item::ItemType::Food;
        return item;
    }
    static ItemMaker::Recipe Makes(Item* input, Item* output) { return {engine::Weak<Item>(input), engine::Weak<Item>(output)}; }
    // A tappable maker (its object carries the item its bubble shows) worked by role.
    template <class T = ItemMaker>
    T* Kitchen(const std::string& name, std::vector<ItemMaker::Recipe> recipes, TM_Operative::Role role = TM_Operative::Role::Main) {
        engine::GameObject* object = world.CreateObject(name);
        object->AddComponent<Item>();
        T* maker = object->AddComponent<T>();
        maker->recipes = std::move(recipes);
        object->AddComponent<OperativeTarget>()->operativeRole = role;
        object->AddComponent<engine::BoxCollider2D>();
        shell.record.visitedOperativeTargets.push_back(name);
        return maker;
    }
    TM_Operative* Worker(const std::string& name, TM_Operative::Role role, int index) {
        auto* worker = world.CreateObject(name)->AddComponent<TM_Operative>();
        worker->role = role;
        worker->SetInventorySize(4);
        level->operatives[static_cast<size_t>(index)].Reset(worker);
        return worker;
    }
    // A customer on spot for place, with that satisfaction and next action (the one it is in is
    // the one before); wanting items.
    TM_Customer* Guest(int i, CustomerTarget* spot, TM_OrderTarget* place, float satisfaction, TM_Customer::Action after,
                       const std::vector<Item*>& items) {
        auto* who = world.CreateObject("Customer_" + std::to_string(i))->AddComponent<TM_Customer>();
        Root::Node* street = NewNode();
        who->SetNodes(street, street);
        who->Init(satisfaction);
        spot->Reserve(who);
        who->currentTarget.Reset(spot);
        who->SetOrderTarget(place);
        who->orders.push_back(std::make_unique<TM_Order>(world, registry));
        TM_Order* order = who->orders.back().get();
        order->customer.Reset(who);
        for (Item* item : items) order->AddItem(item);
        if (!items.empty()) order->Activate();
        who->order = order;
        who->nextAction = after;
        customers.push_back(who);
        return who;
    }

    void Build() {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        InstallLevelContext(world, {shell, shell, shell, shell, shell, shell, shell, shell, guidance});

        engine::GameObject* mechanic = world.CreateObject("Mechanic_TM");
        registry = mechanic->AddComponent<TM_OrderManager>();
        mechanic->AddComponent<TM_EventManager>();
        mechanic->AddComponent<TM_OperativeActionManager>();
        level = mechanic->AddComponent<TM_LevelManager>();
        hints = mechanic->AddComponent<TM_HintManager>();
        hints->satisfactionThresholds = {{0, 1.0f}, {20, 2.0f}};
        core = world.CreateObject("Hints")->AddComponent<Root::ROOT_HintManager>();
        core->hintPointerPrefab = "HintPointer";

        // The kitchen: beans -> ground -> espresso -> latte; dough -> cake in the oven; bread
        // -> toast in the toaster; juice from a stock that the press refills with oranges.
        Item* beans = NewItem("beans");
        Item* ground = NewItem("ground");
        Item* espresso = NewItem("espresso");
        Item* latte = NewItem("latte");
        Item* dough = NewItem("dough");
        Item* cake = NewItem("cake");
        Item* bread = NewItem("bread");
        Item* toast = NewItem("toast");
        Item* orange = NewItem("orange");
        Item* juice = NewItem("juice");
        Item* milk = NewItem("milk");
        Item* tea = NewItem("tea");
        menu = {latte, cake, toast, juice, espresso, tea, milk};
        Kitchen("bean_bin", {Makes(nullptr, beans)});
        Kitchen("grinder", {Makes(beans, ground)});
        Kitchen("espresso_machine", {Makes(ground, espresso)});
        Kitchen("latte_station", {Makes(espresso, latte)});
        Kitchen("dough_bowl", {Makes(nullptr, dough)});
        auto* oven = Kitchen<ItemCooker>("oven", {});
        oven->cookerRecipes = {Cooks(dough, cake)};
        oven->rawTime = 4.0f;
        ItemMaker* breadBin = Kitchen("bread_bin", {Makes(nullptr, bread)});
        auto* toaster = Kitchen<ItemCooker>("toaster", {});
        toaster->cookerRecipes = {Cooks(bread, toast)};
        toaster->rawTime = 3.0f;
        ItemMaker* shelf = Kitchen("juice_shelf", {Makes(nullptr, juice)});
        auto* stock = shelf->GetGameObject().AddComponent<TM_Stocker>();
        stock->maxCount = 3;
        stock->initialCount = 0;
        stock->Init();
        shelf->Init();
        Kitchen("juice_press", {Makes(orange, shelf->OwnItem())});
        Kitchen("orange_crate", {Makes(nullptr, orange)});
        ItemMaker* fridge = Kitchen("milk_fridge", {Makes(nullptr, milk)}, TM_Operative::Role::Helper1);
        ItemMaker* kettle = Kitchen("kettle", {Makes(nullptr, tea)}, TM_Operative::Role::Helper1);

        std::vector<ItemMaker*> makers = world.FindObjectsOfType<ItemMaker>();
        std::vector<ItemCooker*> cookers = world.FindObjectsOfType<ItemCooker>();
        for (ItemMaker* m : makers) level->itemMakers.emplace_back(m);
        for (ItemCooker* c : cookers) level->itemCookers.emplace_back(c);
        level->itemCatalogue = std::make_shared<ItemCatalogue>(makers, cookers);

        for (int i = 0; i < kTargets; ++i) {
            const std::string name = "Table_" + std::to_string(i);
            auto* table = Spot<TM_OrderTarget>(name);
            auto* point = table->GetGameObject().AddComponent<TM_ServicePoint>();
            point->node.Reset(table->node.Get());
            table->servicePoint.Reset(point);
            table->GetGameObject().AddComponent<engine::BoxCollider2D>();
            auto* first = Spot<QueueTarget>(name + "_q1");
            auto* second = Spot<QueueTarget>(name + "_q2");
            table->queueTargets.emplace_back(first);
            first->queueTargets.emplace_back(second);
            registry->orderPoints.emplace_back(table);
            tables.push_back(table);
            firstSpots.push_back(first);
            secondSpots.push_back(second);
        }
        auto* desk = Spot<TM_OrderTarget>("Register");
        shell.checkout = desk->GetGameObject().AddComponent<CheckoutRegister>();
        desk->GetGameObject().AddComponent<engine::BoxCollider2D>();

        // Seated: the first three eat (their orders are served), the rest order three items
        // each, except the fourth table's, which wants four.
        using Action = TM_Customer::Action;
        for (int i = 0; i < kTargets; ++i) {
            const size_t t = static_cast<size_t>(i);
            if (i < 3) {
                Guest(i, tables[t], tables[t], 0.5f + 0.1f * static_cast<float>(i), Action::ProceedToCheckout, {});
            } else if (i == 3) {
                Guest(i, tables[t], tables[t], 3.0f, Action::Consume, {latte, cake, juice, toast});
            } else {
                Guest(i, tables[t], tables[t], 2.5f + 0.2f * static_cast<float>(i),
                      Action::Consume, {menu[t % menu.size()], menu[(t + 2) % menu.size()], menu[(t + 4) % menu.size()]});
            }
        }
        // Waiting: one behind each table (the one behind the fourth table is the least patient
        // of the waiting), then six on the second spots of the first six tables.
        for (int i = 0; i < kTargets; ++i) {
            const size_t t = static_cast<size_t>(i);
            Guest(kTargets + i, firstSpots[t], tables[t], i == 3 ? 0.9f : 1.5f + 0.1f * static_cast<float>(i), Action::Occupy, {});
        }
        for (int i = 0; i < kCustomers - 2 * kTargets; ++i) {
            const size_t t = static_cast<size_t>(i);
            Guest(2 * kTargets + i, secondSpots[t], tables[t], 4.0f + 0.1f * static_cast<float>(i), Action::Occupy, {});
        }

        // Busy workers: the chef is fetching bread and holds milk and tea; the helper makes
        // tea and has milk queued.
        TM_Operative* chef = Worker("chef", TM_Operative::Role::Main, 0);
        TM_Operative* helper = Worker("helper", TM_Operative::Role::Helper1, 1);
        chef->AddInventoryItem(milk);
        chef->AddInventoryItem(tea);
        chef->AddTarget(breadBin->GetGameObject().GetComponent<OperativeTarget>(), false, false, false, true, false);
        helper->AddTarget(fridge->GetGameObject().GetComponent<OperativeTarget>(), false, false, false, true, false);
        helper->currentInteractiontarget.Reset(kettle->GetGameObject().GetComponent<OperativeTarget>());

        // Start runs; the core's pointer is made.
        world.Step(kDt);
        core->Init();
    }

    static CookerRecipe Cooks(Item* input, Item* output) {
        CookerRecipe r;
        r.input.Reset(input);
        r.output.Reset(output);
        return r;
    }

    // The object of the request the last decision queued, or of what the pointer shows.
    std::string Chosen() const {
        if (!hints->showHintRequests.empty())
            if (engine::Component* target = hints->showHintRequests.front().TargetToHint.Get()) return target->GetGameObject().Name();
        return {};
    }
};

void BM_TimeManagementHintChoice(benchmark::State& state) {
    Level level;
    level.Build();
    // The choice must reach the oven's chain: its cake (two steps and four seconds of cooking)
    // outscores the coffee chain, the juice refill and the toast whose bread is on its way.
    level.hints->Update();
    if (level.Chosen() != "dough_bowl") {
        state.SkipWithError(("the choice gave '" + level.Chosen() + "', not the dough bowl").c_str());
        return;
    }
    double seconds = 0;
    long long decisions = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.hints->Update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++decisions;
        benchmark::DoNotOptimize(level.hints->lowestSatisfactionCustomer);
    }
    const double ms = decisions ? seconds * 1000.0 / static_cast<double>(decisions) : 0;
    state.counters["ms_per_decision"] = ms;
    state.counters["of_aim"] = ms / kAimMs;
}
BENCHMARK(BM_TimeManagementHintChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
