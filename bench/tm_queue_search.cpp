// The playing field's searches in one frame of a busy time-management level: 30 customers
// and 4 workers on a 24 by 16 street grid, 12 order targets each heading a queue of three
// spots (a line of two and a branch), and a register with three checkout lines of two spots
// each. Every frame each customer asks its target for the nearest free spot and walks its
// whole path by the guides; every order target and line looks for the next customer to call;
// every worker picks the nearest target by guide distance and walks there; the register lists
// who waits to pay; the hints map each queued customer's spot to its order targets and list
// the hintable customers; the registry times its orders. The figure is printed with its share
// of the shell's 0.5 ms frame budget (counters "ms_per_frame" and "of_budget").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Node.h"
#include "story/NodeGraph.h"

namespace {

using namespace TimeManagement;

constexpr int kColumns = 24, kRows = 16;
constexpr int kCustomers = 30, kWorkers = 4, kTargets = 12, kLines = 3;
constexpr double kFrameBudgetMs = 0.5;

struct Field {
    engine::World world;
    Root::NodeGraph* graph = nullptr;
    std::vector<Root::Node*> nodes;
    TM_OrderManager* registry = nullptr;
    CheckoutRegister* checkout = nullptr;
    std::vector<TM_OrderTarget*> targets;  // order targets, then the checkout lines
    std::vector<QueueTarget*> spots;       // every queue spot
    std::vector<TM_Customer*> customers;
    std::vector<TM_Operative*> workers;
    std::vector<std::unique_ptr<TM_Order>> orders;
    size_t frame = 0;
    long long steps = 0, found = 0;

    Root::Node* At(int x, int y) const { return nodes[static_cast<size_t>(y * kColumns + x)]; }

    template <class T>
    T* PlaceOn(const std::string& name, int x, int y) {
        T* place = world.CreateObject(name)->AddComponent<T>();
        place->node.Reset(At(x, y));
        return place;
    }
    // A spot behind front; a line of two with a branch off the first when branch is set.
    void QueueBehind(QueueTarget* front, int x, int y, bool branch) {
        auto* first = PlaceOn<QueueTarget>(front->GetGameObject().Name() + "_q1", x, y + 1);
        auto* second = PlaceOn<QueueTarget>(front->GetGameObject().Name() + "_q2", x, y + 2);
        front->queueTargets.emplace_back(first);
        first->queueTargets.emplace_back(second);
        spots.push_back(first);
        spots.push_back(second);
        if (branch) {
            auto* side = PlaceOn<QueueTarget>(front->GetGameObject().Name() + "_q3", x + 1, y + 1);
            first->queueTargets.emplace_back(side);
            spots.push_back(side);
        }
    }

    void Build() {
        engine::GameObject* root = world.CreateObject("graph");
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                engine::GameObject* object = world.CreateObject("n" + std::to_string(x) + "_" + std::to_string(y), root);
                object->GetTransform().SetPosition({x * 1.0f, y * 1.0f, 0});
                nodes.push_back(object->AddComponent<Root::Node>());
            }
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                if (x + 1 < kColumns) {
                    At(x, y)->SetNeighbour(Root::Node::Dir::E, At(x + 1, y));
                    At(x + 1, y)->SetNeighbour(Root::Node::Dir::W, At(x, y));
                }
                if (y + 1 < kRows) {
                    At(x, y)->SetNeighbour(Root::Node::Dir::N, At(x, y + 1));
                    At(x, y + 1)->SetNeighbour(Root::Node::Dir::S, At(x, y));
                }
            }
        graph = root->AddComponent<Root::NodeGraph>();
        registry = world.CreateObject("orders")->AddComponent<TM_OrderManager>();

        for (int i = 0; i < kTargets; ++i) {
            const int x = 1 + (i % 6) * 4, y = 1 + (i / 6) * 6;
            auto* target = PlaceOn<TM_OrderTarget>("Table_" + std::to_string(i), x, y);
            QueueBehind(target, x, y, true);
            targets.push_back(target);
        }
        auto* head = PlaceOn<TM_OrderTarget>("Register", 20, 14);
        checkout = head->GetGameObject().AddComponent<CheckoutRegister>();
        for (int i = 0; i < kLines; ++i) {
            auto* line = PlaceOn<TM_OrderTarget>("Line_" + std::to_string(i), 14 + i * 3, 12);
            head->queueTargets.emplace_back(line);
            QueueBehind(line, 14 + i * 3, 12, false);
            targets.push_back(line);
        }
        for (TM_OrderTarget* target : targets) target->IncrementQueueDepth();
        checkout->Init();
        graph->Init();
        registry->Init(true);

        // Customers: one at each order target, one on the first spot of each, the rest on the
        // checkout lines and their spots, each with an order.
        for (int i = 0; i < kCustomers; ++i) {
            auto* who = world.CreateObject("Customer_" + std::to_string(i))->AddComponent<TM_Customer>();
            Root::Node* street = At((i * 5) % kColumns, (i * 3) % kRows);
            who->SetNodes(street, street);
            CustomerTarget* spot = nullptr;
            if (i < kTargets) spot = targets[static_cast<size_t>(i)];
            else if (i < 2 * kTargets) spot = spots[static_cast<size_t>((i - kTargets) * 3)];
            else spot = i - 2 * kTargets < kLines ? static_cast<CustomerTarget*>(targets[static_cast<size_t>(kTargets + i - 2 * kTargets)])
                                                   : spots[static_cast<size_t>(kTargets * 3 + (i - 2 * kTargets - kLines) * 2)];
            spot->Reserve(who);
            who->nextAction = i >= 2 * kTargets ? TM_Customer::Action::Leave : TM_Customer::Action::Consume;
            auto order = std::make_unique<TM_Order>(world, registry);
            order->customer.Reset(who);
            if (i % 2 == 0) order->Activate();
            who->order = order.get();
            orders.push_back(std::move(order));
            registry->AddCustomer(who);
            customers.push_back(who);
        }
        for (int i = 0; i < kWorkers; ++i) {
            auto* worker = world.CreateObject("Worker_" + std::to_string(i))->AddComponent<TM_Operative>();
            Root::Node* street = At(3 + i * 5, 5);
            worker->SetNodes(street, street);
            workers.push_back(worker);
        }
    }

    // Follows the guides from from to target's node; the number of steps.
    long long Walk(const Root::Node* from, const Root::ROOT_PathTarget& target) const {
        long long n = 0;
        const Root::Node* goal = target.node.Get();
        while (from && from != goal && n < kColumns * kRows) {
            const std::optional<Root::Node::Dir> dir = target.Guide(from);
            if (!dir) break;
            from = (*from)[*dir];
            ++n;
        }
        return n;
    }

    void Frame() {
        for (size_t i = 0; i < customers.size(); ++i) {
            TM_Customer* who = customers[i];
            TM_OrderTarget* target = targets[(i + frame) % targets.size()];
            found += target->GetFreeQueueTarget(true) != nullptr;
            steps += Walk(who->NextNode(), *target);
        }
        for (TM_OrderTarget* target : targets) {
            QueueTarget* where = nullptr;
            found += target->GetCustomerFromQueue(target, where) != nullptr;
        }
        for (TM_Operative* worker : workers) {
            const Root::Node* from = worker->NextNode();
            TM_OrderTarget* nearest = nullptr;
            float best = 0;
            for (TM_OrderTarget* target : targets) {
                const std::optional<float> d = target->GuideDistance(from);
                if (d && (!nearest || *d < best)) {
                    nearest = target;
                    best = *d;
                }
            }
            if (nearest) steps += Walk(from, *nearest);
            steps += Walk(from, *checkout);
        }
        found += static_cast<long long>(checkout->GetCustomersToCheckout().size());
        for (QueueTarget* spot : spots)
            if (spot->IsReserved()) found += static_cast<long long>(registry->GetOrderTargetsByQueueTarget(spot).size());
        found += static_cast<long long>(registry->GetHintableCustomers().size());
        registry->Update();
        ++frame;
    }
};

void BM_TimeManagementQueueAndPathSearches(benchmark::State& state) {
    Field field;
    field.Build();
    double seconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        field.Frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        benchmark::DoNotOptimize(field.steps);
    }
    const double ms = frames ? seconds * 1000.0 / static_cast<double>(frames) : 0;
    state.counters["ms_per_frame"] = ms;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
    state.counters["steps_per_frame"] = frames ? static_cast<double>(field.steps) / static_cast<double>(frames) : 0;
    state.counters["found_per_frame"] = frames ? static_cast<double>(field.found) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_TimeManagementQueueAndPathSearches)->Unit(benchmark::kMicrosecond);

}  // namespace
