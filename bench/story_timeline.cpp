// Story timelines: building one from a long script, and one frame of a script whose events
// are all in play. Aims: under 20 ms to build 10,000 rows, under 0.2 ms a frame with 1,000
// events.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"

namespace {

std::string Cell(const std::string& text) { return "\"" + text + "\""; }

// A script of the usual mix: joined actor rows, texts, sounds, clock times.
std::string ScriptText(int rows, const char* keyword = nullptr) {
    static const char* const kinds[] = {"ACT...", "DIALOGUE", "SOUND", "...TEXT", "CAMERA", "CLOCK_TIME", "FADEIN"};
    std::string out = R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text"])";
    for (int i = 0; i < rows; ++i) {
        const std::string ev = keyword ? keyword : kinds[i % 7];
        out += ", [" + Cell(ev) + ", " + Cell(i % 3 ? "0" : "0.5") + ", " + Cell("1") + ", " + Cell("mia_" + std::to_string(i % 5)) +
               ", " + Cell("B" + std::to_string(1 + i % 20) + "+(10:-5)") + ", " + Cell(ev == "CLOCK_TIME" ? "12.5" : "walk(skl=e) ~run") +
               ", " + Cell("ui_line_" + std::to_string(i)) + "]";
    }
    return out + "]}";
}

// Events that stay in play until the run ends.
class HeldEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
    void OnUpdate() override {
        if (Started && !Finished) ++ticks;
    }
    int ticks = 0;
};

class HoldingMechanic : public Mechanics::ITimeline {
public:
    void SkipToBreak(bool, bool) override {}
    bool Finished() const override { return true; }
    void OnFinish() override {}
    void OnClear(bool) override {}
    void OnSkip() override {}
    void OnFail(Mechanics::BaseGameplayCore*, bool&, std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override {}
    std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow&,
                                                     const std::string&, int) override {
        return {timeline.GetGameObject().AddComponent<HeldEvent>(), [](Root::TimelineEvent*) {}};
    }
    void NotFinished() override {}
};

void BM_BuildTimeline10000Rows(benchmark::State& state) {
    // Shared as the level launcher shares its loaded scripts: the timeline copies only the
    // rows it works on.
    const auto sheet = std::make_shared<const Root::TimelineSheet>(ScriptText(10000), "Bench");
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        auto* timeline = world->CreateObject("timeline")->AddComponent<Root::ROOT_Timeline>();
        state.ResumeTiming();
        timeline->Init(sheet);
        benchmark::DoNotOptimize(timeline->blocks.data());
        // Tearing the world down is not building the timeline: it ends untimed.
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTimeline10000Rows)->Unit(benchmark::kMillisecond);

void BM_TimelineFrame1000EventsInPlay(benchmark::State& state) {
    // The mechanics' models belong to a world: it is made first and goes last.
    engine::World world;
    HoldingMechanic mechanic;
    auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    model->Timeline.Set(&mechanic, nullptr);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    {
        // One joined block of 1,000 held events: all start in the first frame and stay.
        std::string text = R"({"values": [["#event", "#delay", "#actor", "#place", "#arg"])";
        for (int i = 0; i < 1000; ++i) text += i + 1 < 1000 ? R"(, ["HOLD...", "0"])" : R"(, ["HOLD", "0"])";
        text += R"(, ["HOLD", "0"]]})";
        const Root::TimelineSheet sheet(text, "Bench");
        auto* timeline = world.CreateObject("timeline")->AddComponent<Root::ROOT_Timeline>();
        timeline->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
        timeline->Init(sheet);
        timeline->Play(false);
        world.Step(1.0f / 60.0f);
        for (auto _ : state) {
            timeline->Update();
            timeline->LateUpdate();
        }
        state.counters["events"] = static_cast<double>(timeline->events.size());
    }
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    model->Timeline.Set(nullptr, nullptr);
}
BENCHMARK(BM_TimelineFrame1000EventsInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
