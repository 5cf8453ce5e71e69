// Recording one level's result while 200 achievements listen: the profile's RecordLevelResult
// marks the level, raises LevelComplete (which every level-counting achievement hears and
// scores) and saves the profile to the settings store. The achievements are the sheet's
// level kinds in turn (first-level, replay, stars, wins in a row and in a day), with goals no
// run reaches, so every iteration scores without unlocking. Aim: under 0.2 ms (Release) with
// 200; the run with none shows what the record itself costs.
// Run with repetitions; the median is printed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementWinLevelsInDay.h"
#include "progress/AchievementWinLevelsInRow.h"
#include "progress/AchievementsConfig.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace {

constexpr int kUnreachable = 1000000000;

template <class T>
T* Listening(engine::GameObject& holder, int i) {
    T* a = holder.AddComponent<T>();
    a->title = "bench_" + std::to_string(i);
    a->stages = {{"bench.png", kUnreachable}};
    return a;
}

void BM_RecordLevelResultWith200Achievements(benchmark::State& state) {
    Mechanics::MechanicsConnector::Init();
    auto levels = std::make_shared<Root::ROOT_StoryLevelList>();
    levels->AddLocation({"1_cafe", "TM", "cafe_gameplay"});
    for (int i = 1; i <= 12; ++i) levels->AddLevel({"1_" + std::to_string(i), std::to_string(i), "episode_1", "1_cafe"});
    Root::ROOT_ProgressServices::Get().storyLevels = levels;
    {
        engine::World world;
        world.CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile);
        profile->SelectSlot(0);
        engine::GameObject* config = world.CreateObject("AchievementsConfig");
        engine::GameObject* holder = world.CreateObject("Achievements", config);
        auto* achievements = config->AddComponent<Root::AchievementsConfig>();
        achievements->sheetName = "";
        for (int i = 0; i < state.range(0); ++i) {
            switch (i % 5) {
                case 0: Listening<Root::AchievementCompleteLevel>(*holder, i)->levelNames = {"1_1", "1_3"}; break;
                case 1: {
                    auto* a = Listening<Root::AchievementCompleteLevel>(*holder, i);
                    a->levelTypes = {"TM"};
                    a->completeCondition = Root::AchievementCompleteLevel::CompleteCondition::Any;
                    break;
                }
                case 2: Listening<Root::AchievementGetStars>(*holder, i); break;
                case 3: Listening<Root::AchievementWinLevelsInRow>(*holder, i); break;
                default: Listening<Root::AchievementWinLevelsInDay>(*holder, i); break;
            }
        }
        achievements->Init();
        Root::ROOT_LevelData* record = profile->GetLevelData("1_1");
        record->stars = {0, 0, 0};
        for (auto _ : state) {
            record->completed = false;  // each record is a first win, which every kind counts
            profile->RecordLevelResult("1_1", {});
        }
        state.counters["achievements"] = static_cast<double>(achievements->Achievements().size());
    }
}
// 0 achievements: the record alone (level data, the event, the save), for comparison.
BENCHMARK(BM_RecordLevelResultWith200Achievements)->Arg(200)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
