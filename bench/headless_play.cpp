// Headless play of the whole game on the real data, as `game --headless` runs it (fixed frame
// time, no mixer and no sound decoded, synchronous file requests): the café's autoplay of
// 1_1 to 1_3 from a fresh save, and the world map standing idle. Each prints game seconds
// played per second of the machine (times_real_time); aims: the autoplay at 500 or more
// (1,000 hoped for), the idle map at 2,000 or more, on one pinned core (taskset -c N).
// Start-up and the fresh save's popups are not timed; the autoplay is timed from its first
// level's load to the map it ends on, and the idle map is that map, settled.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "boot/CoreComponents.h"
#include "boot/ROOT_MainManager.h"
#include "core/AutoplayMinigamePlayer.h"
#include "core/DebugLaunch.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "debug/AutoplayMinigames.h"
#include "debug/LaunchAutoplay.h"
#include "engine/app/InputScriptPlayer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "ui/ROOT_UIManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.0f / 60.0f;
// Past these the road is taken as stuck (minutes of game time).
constexpr int kSetUpFrames = 60 * 60 * 2;
constexpr int kRoadFrames = 60 * 60 * 30;
constexpr int kIdleFrames = 60 * 20;

// A fresh save's privacy and profile popups, as the end-to-end tests answer them. The policy
// shows about 7 s in and takes a tap once the menu's curtain has lifted, 1.5 s later.
constexpr const char* kFreshSave =
    "click-if PrivacyAcceptButton 10\n"
    "click-if NewProfileNameInput 3\n"
    "type Mia\n"
    "click-if NewProfileOkButton 3\n";

// One run of the game in this process, booted as the game's main does.
struct Game {
    fs::path save;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::InputScriptPlayer> player;
    // Muted; a run that goes wrong prints its last lines.
    engine::LogCapture log;
    int frames = 0;

    Game(const std::string& name, const std::string& script, const std::string& autoplayLevels) {
        save = fs::temp_directory_path() / ("bench_headless_play_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(save);
        fs::create_directories(save);
        engine::AudioDevice::SetEnabled(false);  // as the headless runner: nobody hears it
        Root::RegisterCoreComponents();
        Mechanics::MechanicsConnector::Init();
        world = std::make_unique<engine::World>();
        engine::FileRequest::SetSynchronous(*world, true);
        engine::Random::Of(*world).Seed(21);
        engine::Paths& paths = engine::Paths::Of(*world);
        paths.SetDataFolder(GAME_BENCH_DATA_DIR);
        paths.SetSaveFolder(save);
        engine::SceneFiles::Of(*world).SetSceneFolder(paths.DataFolder() / "scenes");
        engine::SceneFiles::Of(*world).SetTemplateFolder(paths.DataFolder() / "templates");
        engine::SettingsStore::Of(*world).Open(paths.SaveFolder());
        world->SetHeadless(true);
        engine::AddressOpener::Of(*world).SetSystemOpening(false);  // a headless run opens no browser
        // As the headless runner: no picture is due, so no frame builds draw items.
        engine::RenderSystem::Of(*world).DrawOnlyWhen([] { return false; });
        if (!autoplayLevels.empty()) {
            Root::DebugLaunch& launch = Root::Service<Root::DebugLaunch>();
            launch.autoplay = true;
            launch.levels = autoplayLevels;
            launch.startLevels = &Root::LaunchAutoplay::Start;
            // As the game's main: minigames play themselves, and the script answers the
            // first-run popups.
            Root::Service<Root::AutoplayMinigamePlayer>().play = &Root::AutoplayMinigames::Play;
            Root::Service<Root::FirstRunAnswers>().leftToScript = true;
        }
        Root::ROOT_MainManager::LoadBaseScene(*world, "base");
        player = engine::InputScriptPlayer::Start(*world, engine::InputScript::Parse(script));
    }
    ~Game() {
        player.reset();
        world.reset();
        fs::remove_all(save);
    }

    void Fail(benchmark::State& state, const std::string& why) {
        const auto& lines = log.Entries();
        const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        std::fprintf(stderr, "%s after %d frames (map %d, popups %d); the log's last lines:\n", why.c_str(), frames,
                     ui && ui->IsCurrentMapMenu() ? 1 : 0, ui ? ui->OpenedPopupsCount() : -1);
        for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
            std::fprintf(stderr, "  %s\n", lines[i].message.c_str());
        state.SkipWithError(why.c_str());
    }

    void Step() {
        world->Step(kDt);
        ++frames;
    }
    // Steps until the condition holds, at most limit frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (world->QuitRequested()) return false;
            Step();
        }
        return done();
    }
};

// The map is up and nothing loads (popups over it, such as a level's unlock, may stay).
bool OnMap() {
    const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    return app && app->AreMainSheetsLoaded() && !app->LoadingScene() && ui && ui->IsCurrentMapMenu();
}

bool AutoplayOn() {
    const Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    return debug && debug->autoplay;
}

void Report(benchmark::State& state, double gameSeconds, double wallSeconds, int frames) {
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_s"] = gameSeconds;
    state.counters["frames"] = frames;
}

// Plays the café road (story levels 3 to 5 are 1_1 to 1_3) from a fresh save until the
// autoplay ends on the map; wall: the seconds from the first level's load to that map. Null
// (the benchmark skipped) when the road goes wrong.
std::unique_ptr<Game> PlayCafeRoad(benchmark::State& state, double& wall, int& frames) {
    auto game = std::make_unique<Game>("cafe", kFreshSave, "3-5");
    const auto loading = [] {
        const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
        return AutoplayOn() && app && app->LoadingScene();
    };
    if (!game->StepUntil(loading, kSetUpFrames)) {
        game->Fail(state, "the autoplay never began a level");
        return nullptr;
    }
    const int first = game->frames;
    const auto start = Clock::now();
    const bool ended = game->StepUntil([] { return !AutoplayOn() && OnMap(); }, kRoadFrames);
    wall = std::chrono::duration<double>(Clock::now() - start).count();
    frames = game->frames - first;
    if (!ended) {
        game->Fail(state, "the autoplay did not end on the map");
        return nullptr;
    }
    return game;
}

// The road's end, kept for the idle map.
std::unique_ptr<Game>& LastRoad() {
    static std::unique_ptr<Game> game;
    return game;
}

void BM_HeadlessCafeAutoplay(benchmark::State& state) {
    for (auto _ : state) {
        LastRoad().reset();
        double wall = 0;
        int frames = 0;
        auto game = PlayCafeRoad(state, wall, frames);
        if (!game) return;
        state.SetIterationTime(wall);
        Report(state, frames * static_cast<double>(kDt), wall, frames);
        LastRoad() = std::move(game);
    }
}
BENCHMARK(BM_HeadlessCafeAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The map the road ended on, left alone (played first when the road's benchmark did not run).
void BM_HeadlessIdleMap(benchmark::State& state) {
    if (!LastRoad()) {
        double wall = 0;
        int frames = 0;
        LastRoad() = PlayCafeRoad(state, wall, frames);
        if (!LastRoad()) return;
    }
    Game& game = *LastRoad();
    for (int i = 0; i < 120; ++i) game.Step();  // the map's entrance is over
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kIdleFrames; ++i) game.Step();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!OnMap()) {
            game.Fail(state, "the map did not stay up");
            break;
        }
        Report(state, kIdleFrames * static_cast<double>(kDt), wall, kIdleFrames);
    }
    LastRoad().reset();
}
BENCHMARK(BM_HeadlessIdleMap)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The game's registries are statics too: a road kept to the end of the process (the idle map
// filtered out) is torn down here, while they still stand, not among them at exit.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    LastRoad().reset();
    benchmark::Shutdown();
    return 0;
}
