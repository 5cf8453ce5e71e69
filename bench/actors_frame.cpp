// One frame of a busy story scene: 50 actors made from the sample templates walk to and fro
// across the stage, turning round at its edges, and the frame's draw list is built once. The
// second benchmark is the same scene with every actor talking while it walks: each says a
// line of the sample dialogue in a story bubble on the main bubble canvas, keeps it for a
// few seconds, closes it and says the next, so bubbles open, follow their speakers, close
// and are aligned in every frame. Aim: under 0.5 ms a frame with bubbles. After the table,
// each talking figure is printed with its ratio to the silent frame of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/DictionarySheet.h"
#include "core/ROOT_CameraManager.h"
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
#include "engine/ui/Canvas.h"
#include "story/Actor.h"
#include "story/ActorSpeech.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Root::Actor;

constexpr int kActors = 50;
constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kSilent = "BM_FiftyWalkingActors";
constexpr const char* kTalking = "BM_FiftyWalkingActorsTalking";

// The sample story's dialogue lines, translated from the English texts: short to long (the
// longer ones wrap in their bubbles), one of them a conditional text.
constexpr const char* kLines[] = {
    "ui_arena_intro",          "ui_intro_line_1",     "ui_intro_line_2",         "ui_outro_line_1",
    "ui_outro_line_2",         "ui_cafe_intro",       "ui_orchard_intro",        "ui_workshop_intro_1",
    "ui_workshop_intro_2",     "ui_workshop_outro_1", "ui_workshop_intro_tools", "ui_workshop_intro_goal",
    "ui_workshop_outro_2",     "ui_cafe_intro_reply",
};
constexpr int kLineCount = static_cast<int>(std::size(kLines));

struct Walker {
    Actor* actor = nullptr;
    float speed = 1;
    bool west = false;
    // Talking: the next line, the bubble shown (pooled bubbles pass on, so only while
    // speaking) and the seconds left until the next step.
    int line = 0;
    engine::Weak<Root::Bubble> bubble;
    bool speaking = false;
    float talkLeft = 0;
};

// A language sheet of the data folder as a table of key and text.
std::map<std::string, std::string> Texts(const std::string& file) {
    std::ifstream in(std::string(GAME_BENCH_DATA_DIR) + "/" + file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const Root::DictionarySheet sheet(text, file);
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : sheet.rows) table[std::string(key)] = std::string(value);
    return table;
}

// The stage of the base scene: its main camera, the camera manager, the managers speech
// consults (events, translations in English, UI, input, the level launcher) and, for
// talking, the main bubble canvas (a screen overlay scaled from 2048 by 1152), on a 1280 by
// 640 screen.
struct Stage {
    engine::World world;
    std::vector<Walker> walkers;
    engine::RenderSystem* render = nullptr;
    bool talking = false;

    bool Build(bool withBubbles) {
        talking = withBubbles;
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        engine::Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        render = &engine::RenderSystem::Of(world);
        render->SetScreenSize({1280, 640});
        auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0, 2, -10});
        camera->orthographicSize = 6;
        engine::GameObject* managers = world.CreateObject("MainManager");
        managers->AddComponent<Root::ROOT_EventManager>();
        auto* lang = managers->AddComponent<Root::ROOT_LangManager>();
        lang->Translations(Texts("lang_project/en.json"));
        lang->CommonTranslations(Texts("lang_common/en.json"));
        managers->AddComponent<Root::ROOT_UIManager>();
        managers->AddComponent<Root::InputManager>();
        world.CreateObject("LevelLauncher")->AddComponent<Root::ROOT_LevelLauncher>();
        if (talking) {
            // The bubbles' world points reach the canvas through the camera manager's camera.
            auto* cameras = world.CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>();
            cameras->gameplayCamera.Reset(camera);
            cameras->Init();
            camera->GetTransform().SetPosition({0, 2, -10});
            camera->orthographicSize = 6;
            engine::GameObject* canvasObject = world.CreateObject("BubbleCanvas", nullptr, true);
            canvasObject->SetActive(false);
            canvasObject->GetRectTransform()->SetSizeDelta({2048, 1152});
            canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 100;
            auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
            scaler->referenceResolution = {2048, 1152};
            scaler->matchWidthOrHeight = 0.5f;
            canvasObject->AddComponent<Root::BubbleCanvas>()->isMainCanvas = true;
            canvasObject->SetActive(true);
        }
        const char* const templates[] = {"mia", "tom", "ben"};
        for (int i = 0; i < kActors; ++i) {
            engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(world, templates[i % 3]);
            if (!object) return false;
            object->GetTransform().SetPosition({-9.0f + static_cast<float>(i % 10) * 2.0f, static_cast<float>(i / 10) * 0.8f,
                                                static_cast<float>(i / 10) * 0.1f});
            Walker w;
            w.actor = object->GetComponent<Actor>();
            w.actor->Init("", "");
            w.speed = 1.0f + static_cast<float>(i % 5) * 0.2f;
            w.west = i % 2 == 1;
            w.line = i % kLineCount;
            // Staggered, so lines start and end in different frames.
            w.talkLeft = static_cast<float>(i) * 0.06f;
            walkers.push_back(w);
        }
        world.Step(kDt);
        if (talking && (!Root::BubbleCanvas::Main() || Root::ROOT_LangManager::Translate(kLines[0]) == kLines[0])) return false;
        // Into the steady run: every actor has spoken and bubbles come from the pool.
        for (int i = 0; i < 600; ++i) Frame();
        return true;
    }

    // A line is kept two to four seconds, then closed; the next one follows half a second
    // after, once the closing animation is over.
    void Talk(Walker& w, int index) {
        w.talkLeft -= kDt;
        if (w.talkLeft > 0) return;
        if (w.speaking) {
            Root::ActorSpeech::Hide(w.bubble);
            w.speaking = false;
            w.talkLeft = 0.5f;
            return;
        }
        Root::ActorSpeech::Options options;
        options.textKey = kLines[w.line];
        w.line = (w.line + 1) % kLineCount;
        w.bubble = Root::ActorSpeech::ShowStoryBubble(*w.actor, options);
        w.speaking = true;
        w.talkLeft = 2.0f + static_cast<float>(index % 5) * 0.5f;
    }

    void Frame() {
        for (size_t i = 0; i < walkers.size(); ++i) {
            Walker& w = walkers[i];
            engine::Transform& t = w.actor->gameObject()->GetTransform();
            engine::Vec3 p = t.Position();
            if (p.x > 9.5f) w.west = true;
            if (p.x < -9.5f) w.west = false;
            p.x += (w.west ? -w.speed : w.speed) * kDt;
            t.SetPosition(p);
            // As the walkers do each frame: the same walk is not restarted.
            w.actor->PlayAnimation(Actor::SkeletonType::E, "walk", true, w.west, 1, false);
            if (talking) Talk(w, static_cast<int>(i));
        }
        // The step builds the frame's draw list in its render phase, as a frame of the game does.
        world.Step(kDt);
    }
};

void RunFrames(benchmark::State& state, bool talking) {
    Stage stage;
    if (!stage.Build(talking)) {
        state.SkipWithError("the sample actor templates or the bubble canvas did not load");
        return;
    }
    for (auto _ : state) {
        stage.Frame();
        benchmark::DoNotOptimize(stage.render->GetDrawList().items.size());
    }
    const engine::DrawList& list = stage.render->GetDrawList();
    state.counters["drawItems"] = static_cast<double>(list.items.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    if (!talking) return;
    int shown = 0;
    for (const auto& weak : Root::BubbleCanvas::Main()->bubbles)
        if (const Root::Bubble* b = weak.Get(); b && b->IsActive) ++shown;
    state.counters["bubbles"] = shown;
}

void BM_FiftyWalkingActors(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_FiftyWalkingActors)->Unit(benchmark::kMillisecond);

void BM_FiftyWalkingActorsTalking(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FiftyWalkingActorsTalking)->Unit(benchmark::kMillisecond);

// Shows the usual table, then each talking figure (the median when repeated) beside the
// silent frame of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0 && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (single || median) milliseconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto silent = milliseconds_.find(kSilent);
        const auto talking = milliseconds_.find(kTalking);
        if (talking == milliseconds_.end()) return;
        std::printf("\n%s: %.3f ms a frame (aim: under 0.5)", kTalking, talking->second);
        if (silent != milliseconds_.end() && silent->second > 0)
            std::printf(", %.2f times the silent frame (%.3f ms)", talking->second / silent->second, silent->second);
        std::printf("\n");
    }

private:
    std::map<std::string, double> milliseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
