// One frame of a busy time-management level's gameplay logic: 30 customers and 4 workers
// (actors of the sample templates) walk between the 12 order targets, ticked by the gameplay
// core as the level launcher's actors; in every frame one customer pays (its value from two
// orders of three items, tips and hearts, with the score, stars and the hub's ScoreAdded) and
// one service ends in a running series (an in-a-row bonus with BonusEarned; every eighth
// interaction begun is a cleaning, which ends the run), the critters are
// timed and the world steps once (the draw list is not built: no camera or render). Aim:
// under 0.5 ms a frame, and headless play at 1,000 times real time or more (times_real_time).
// The same frame under a camera, as a level shows it: in a headless world no picture is
// wanted, so nothing should be drawn (aim 0.1 ms); in a window's world of 1280x720 the draw
// list is built every frame (the game's own share of a drawn frame, aim 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BalanceParameter.h"
#include "core/ROOT_EventManager.h"
#include "boot/CoreComponents.h"
#include "boot/ROOT_LevelLauncher.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "framework/IBalanceManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "story/Actor.h"
#include "story/PathWalker.h"
#include "story/ROOT_Movement.h"

namespace {

constexpr int kCustomers = 30;
constexpr int kWorkers = 4;
constexpr int kTargets = 12;
constexpr float kDt = 1.0f / 60.0f;
constexpr auto kService = static_cast<TimeManagement::InteractionType>(1);
constexpr auto kCleaning = static_cast<TimeManagement::InteractionType>(2);

class Balance : public Mechanics::IBalanceManager {
public:
    Mechanics::BalanceParametersMap& BalanceParameters() override { return parameters; }
    const Mechanics::ParametersModifiers& ObjectsParametersModifiers() const override { return modifiers; }
    void SetObjectsParametersModifiers(Mechanics::ParametersModifiers m) override { modifiers = std::move(m); }
    void Set(const std::string& name, const std::string& value) {
        parameters[name] = std::make_shared<Root::BalanceParameter>(name, value);
    }
    Mechanics::BalanceParametersMap parameters;
    Mechanics::ParametersModifiers modifiers;
};

struct Level {
    engine::World world;
    Balance balance;
    TimeManagement::TM_GameplayCore* core = nullptr;
    std::vector<TimeManagement::TM_OrderTarget*> targets;
    std::vector<Root::ROOT_Movement*> walkers;
    std::vector<TimeManagement::TM_Customer*> customers;
    int frame = 0;

    ~Level() {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->BalanceManager.Set(nullptr, nullptr);
    }

    bool Build(bool camera = false, bool headless = false) {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        // The balance of a café level, through a connected mechanic.
        for (const auto& [name, value] : {std::pair{"orderSequenceScoreMultiplierIncrement", "0.5"},
                                          {"scorePerHeart", "20"}, {"extraTipForItem", "2"}, {"inARowBonusBase", "10"},
                                          {"inARowBonusIncrement", "5"}, {"critterShowTime", "4"}, {"critterHideTime", "6"}})
            balance.Set(name, value);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->BalanceManager.Set(&balance, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);

        engine::GameObject* managers = world.CreateObject("MainManager");
        managers->AddComponent<Root::ROOT_EventManager>();
        managers->AddComponent<Root::ROOT_BalanceManager>();
        managers->AddComponent<TimeManagement::TM_EventManager>();
        auto* orders = managers->AddComponent<TimeManagement::TM_OrderManager>();
        auto* launcher = world.CreateObject("LevelLauncher")->AddComponent<Root::ROOT_LevelLauncher>();
        core = world.CreateObject("GameplayCore")->AddComponent<TimeManagement::TM_GameplayCore>();

        for (int i = 0; i < kTargets; ++i) {
            auto* target = world.CreateObject("Table_" + std::to_string(i))->AddComponent<TimeManagement::TM_OrderTarget>();
            target->GetTransform().SetPosition({-8.0f + static_cast<float>(i % 6) * 3.2f, static_cast<float>(i / 6) * 3.0f, 0});
            target->cleanable = true;
            orders->orderPoints.emplace_back(target);
            targets.push_back(target);
        }
        std::vector<TimeManagement::Item*> items;
        for (const char* name : {"Coffee", "Cake", "Tea", "Juice", "Bun", "Soup"}) {
            auto* item = world.CreateObject(name)->AddComponent<TimeManagement::Item>();
            item->type = TimeManagement::Item::ItemType::Food;
            items.push_back(item);
        }

        const char* const templates[] = {"mia", "tom", "ben"};
        for (int i = 0; i < kCustomers + kWorkers; ++i) {
            engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(world, templates[i % 3]);
            if (!object) return false;
            const std::string name = (i < kCustomers ? "Customer_" : "Worker_") + std::to_string(i);
            object->SetName(name);
            object->GetTransform().SetPosition(targets[static_cast<size_t>(i % kTargets)]->GetTransform().Position());
            auto* actor = object->GetComponent<Root::Actor>();
            actor->Init("", "");
            if (auto* walker = object->GetComponent<Root::PathWalker>()) walker->IsActive = true;
            launcher->allActors[name] = engine::Weak<Root::Actor>(actor);
            walkers.push_back(object->GetComponent<Root::ROOT_Movement>());
            if (i < kCustomers) {
                auto* customer = object->AddComponent<TimeManagement::TM_Customer>();
                customer->satisfaction = 3.5f;
                for (int o = 0; o < 2; ++o) {
                    auto order = std::make_unique<TimeManagement::TM_Order>(world, orders);
                    for (int k = 0; k < 3; ++k) order->AddItem(items[static_cast<size_t>((i + o + k) % items.size())]);
                    customer->orders.push_back(std::move(order));
                }
                customers.push_back(customer);
            } else {
                object->AddComponent<TimeManagement::TM_Operative>();
            }
        }
        if (camera) {
            engine::GameObject* eye = world.CreateObject("Main Camera");
            eye->GetTransform().SetPosition({0, 1.5f, -10});
            eye->AddComponent<engine::Camera>()->orthographicSize = 6;
            engine::RenderSystem::Of(world).SetScreenSize({1280, 720});
        }
        world.SetHeadless(headless);
        // As a headless run without a picture due: the frame is laid out but not drawn.
        if (headless) engine::RenderSystem::Of(world).DrawOnlyWhen([] { return false; });
        core->Init({});
        core->SetMinigameTimeTresholds(1 << 20, 1 << 24, 1 << 28);
        core->OnStart();
        world.Step(kDt);
        for (int i = 0; i < 600; ++i) Frame();
        return true;
    }

    void Frame() {
        // Whoever has arrived sets off for another target.
        for (size_t i = 0; i < walkers.size(); ++i) {
            Root::ROOT_Movement* movement = walkers[i];
            if (!movement || movement->IsMoving) continue;
            const size_t next = (i * 7 + static_cast<size_t>(frame)) % targets.size();
            movement->GoTo(targets[next]->GetTransform().Position(), nullptr, false, "walk");
        }
        TimeManagement::TM_Customer* paying = customers[static_cast<size_t>(frame) % customers.size()];
        core->AddScore(paying, true);
        // Every eighth interaction is a cleaning, so service runs stay short as in play.
        core->CheckInteractionSeries(frame % 8 == 7 ? kCleaning : kService);
        core->CheckSeriesBonus(kService, &targets[static_cast<size_t>(frame) % targets.size()]->GetGameObject());
        core->OnUpdate(kDt);
        world.Step(kDt);
        ++frame;
    }
};

void BM_TimeManagementGameplayFrame(benchmark::State& state) {
    Level level;
    if (!level.Build()) {
        state.SkipWithError("the sample actor templates did not load");
        return;
    }
    for (auto _ : state) {
        level.Frame();
        benchmark::DoNotOptimize(level.core->score);
    }
    int moving = 0;
    for (const Root::ROOT_Movement* m : level.walkers) moving += m && m->IsMoving ? 1 : 0;
    state.counters["moving"] = moving;
    state.counters["stars"] = level.core->starsReached;
    // Game seconds played per second of the machine: headless play aims at 1,000 or more.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(kDt) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimeManagementGameplayFrame)->Unit(benchmark::kMillisecond);

void BusyFrame(benchmark::State& state, bool headless) {
    Level level;
    if (!level.Build(true, headless)) {
        state.SkipWithError("the sample actor templates did not load");
        return;
    }
    for (auto _ : state) {
        level.Frame();
        benchmark::DoNotOptimize(level.core->score);
    }
    state.counters["items"] = static_cast<double>(engine::RenderSystem::Of(level.world).GetDrawList().items.size());
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(kDt) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyCafeFrameHeadless(benchmark::State& state) { BusyFrame(state, true); }
BENCHMARK(BM_BusyCafeFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_BusyCafeFrameDrawn1280x720(benchmark::State& state) { BusyFrame(state, false); }
BENCHMARK(BM_BusyCafeFrameDrawn1280x720)->Unit(benchmark::kMicrosecond);

}  // namespace
