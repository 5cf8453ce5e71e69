#include "engine/app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/app/InputScriptPlayer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/delivery/ContentAddress.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/FileRequest.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/core/Random.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

namespace engine {

namespace {

// The stop signal a run got, 0 while none came. A signal belongs to the process, and a
// handler may only set a flag: the frame loop reads it.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// SIGTERM and SIGINT end the frame loop, so the run quits as the game's own quit does (its
// quit notices save the profile). Left to SDL, they would only queue a quit event, which a
// headless run never reads. The same signal again, while quitting, ends the process at once.
struct StopSignals {
    StopSignals() {
        g_stopSignal = 0;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
    ~StopSignals() {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

std::string SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : std::to_string(signal); }

bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

}  // namespace

std::string Runner::OtherDisplayFile(const std::string& pngFile, int display) {
    const std::string suffix = "_display" + std::to_string(display + 1);
    const size_t slash = pngFile.find_last_of('/');
    const size_t dot = pngFile.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return pngFile + suffix;
    return pngFile.substr(0, dot) + suffix + pngFile.substr(dot);
}

int Runner::Run(const LaunchOptions& options, const Boot& boot, const PresenterFactory& presenters) {
    const StopSignals stopSignals;

    World world;
    if (options.seed) Random::Of(world).Seed(*options.seed);
    ContentAddress::SetCommandLine(world, options.contentUrl);
    ContentAddress::SetBackgroundDownloads(world, options.backgroundDownloads);
    Paths& paths = Paths::Of(world);
    if (!options.dataDir.empty()) paths.SetDataFolder(options.dataDir);
    if (!options.saveDir.empty()) paths.SetSaveFolder(options.saveDir);
    SceneFiles::Of(world).SetSceneFolder(paths.DataFolder() / "scenes");
    SceneFiles::Of(world).SetTemplateFolder(paths.DataFolder() / "templates");
    SettingsStore::Of(world).Open(paths.SaveFolder());

    bool headless = options.headless;
    std::unique_ptr<Presenter> window;
    if (!headless) {
        if (!DisplayAvailable()) {
            Log::Info("No display found; running headless");
            headless = true;
        } else if (presenters) {
            window = presenters();
            if (!window || !window->Open(options.width, options.height, "Story Game", false)) {
                Log::Info("No window could be opened; running headless");
                window.reset();
                headless = true;
            }
        } else {
            headless = true;
        }
    }
    // Nobody hears a headless run, even where a sound card exists: no mixer opens and no clip
    // is decoded. Sources keep their timing on lengths read from the files' headers.
    AudioDevice::SetEnabled(!headless);
    if (headless) FileRequest::SetSynchronous(world, true);  // same frames every run
    world.SetHeadless(headless);
    // Only a person at a window gets a browser: headless and scripted runs record the address.
    AddressOpener::Of(world).SetSystemOpening(!headless && options.inputScript.empty());
    // Read before the game starts: a broken script ends a headless run before anything runs.
    std::optional<InputScript> script;
    if (!options.inputScript.empty()) {
        std::string problem;
        script = InputScript::Load(options.inputScript, problem);
        if (!script) Log::Error(problem);
        else
            for (const std::string& e : script->errors) Log::Error("Input script " + e);
        if (!script || !script->Ok()) {
            if (headless) return 1;
            Log::Error("Input script not played");
            script.reset();
        }
    }
    const bool scriptShoots = script && std::any_of(script->actions.begin(), script->actions.end(), [](const InputScriptAction& a) {
        return a.kind == InputScriptAction::Kind::Screenshot || a.kind == InputScriptAction::Kind::Layout;
    });
    // Headless screenshots (and layouts, which are of a drawn frame) draw off-screen.
    if (headless && (!options.screenshot.empty() || scriptShoots) && presenters) {
        window = presenters();
        if (window && !window->Open(options.width, options.height, "Story Game", true)) window.reset();
    }
    // Counted before the game starts, so its first scene can use another display. Made after
    // the window: the render system starts at the window's size.
    RenderSystem::Of(world).SetDisplayCount(window && !headless ? SDL_GetNumVideoDisplays() : options.displays);
    if (!boot(world)) {
        Log::Error("Start-up failed");
        return 1;
    }
    std::shared_ptr<InputScriptPlayer> player;
    if (script) player = InputScriptPlayer::Start(world, std::move(*script));
    RenderSystem& render = RenderSystem::Of(world);
    // A display the game activates gets a window of its own (off-screen when headless), made
    // when it first has something to show. Declared after the main window: closed before it.
    std::map<int, std::unique_ptr<Presenter>> others;
    auto presentOthers = [&] {
        if (!window || !presenters) return;
        for (int display : render.ActiveOtherDisplays()) {
            auto [at, isNew] = others.try_emplace(display);
            std::unique_ptr<Presenter>& other = at->second;
            if (isNew) {  // a display whose window failed is not tried again
                other = presenters();
                if (!other) continue;
                other->SetDisplay(display);
                if (!other->Open(options.width, options.height, "Story Game (display " + std::to_string(display + 1) + ")", headless)) {
                    Log::Error("No window could be opened for display " + std::to_string(display + 1));
                    other.reset();
                    continue;
                }
            }
            if (other) other->Present(world);
        }
    };
    // Each active other display's picture is taken beside the main screen's.
    auto saveOthers = [&](const std::string& file) {
        bool saved = true;
        for (auto& [display, other] : others)
            if (other) saved = other->SaveScreenshot(OtherDisplayFile(file, display)) && saved;
        return saved;
    };
    if (player && window)
        player->SetScreenshotTaker(
            [&window, &world, &render, &presentOthers, &saveOthers, headless](const std::string& file) {
                // Off-screen, only the frames asked for are drawn.
                if (headless) {
                    if (!render.Drew()) render.Build();
                    window->Present(world);
                    presentOthers();
                }
                const bool saved = window->SaveScreenshot(file);
                return saveOthers(file) && saved;
            },
            paths.SaveFolder());

    const int frameLimit = options.frames >= 0 ? options.frames : (headless ? kHeadlessFrameCap : -1);
    const bool shotAtEnd = !options.screenshot.empty();
    int frame = 0;
    // Headless, a frame is drawn only when a picture will be taken of it: the last one for
    // --screenshot (known by the frame count, or by a quit asked for before drawing), or the
    // one a script's screenshot line may show.
    if (headless)
        render.DrawOnlyWhen([&] {
            if (!window) return false;
            if (shotAtEnd && (world.QuitRequested() || (frameLimit >= 0 && frame + 1 >= frameLimit))) return true;
            return player && player->ScreenshotMayBeDue();
        });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (; frameLimit < 0 || frame < frameLimit; ++frame) {
        if (g_stopSignal) {
            Log::Info("Quitting on " + SignalName(g_stopSignal));
            world.RequestQuit();
            break;
        }
        float dt = options.fixedDt;
        if (!headless && !options.fixedDtGiven) {
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        world.Step(dt);
        // A headless window exists only for the screenshot: only the frame it keeps is drawn.
        const bool lastFrame = world.QuitRequested() || (frameLimit >= 0 && frame + 1 >= frameLimit);
        if (window && (!headless || (lastFrame && shotAtEnd))) {
            // A quit asked for once the frame was drawn: its picture is made now.
            if (headless && !render.Drew()) render.Build();
            window->Present(world);
            presentOthers();
            if (!headless && window->CloseRequested()) world.RequestQuit();
        }
        if (world.QuitRequested()) break;
    }
    render.DrawOnlyWhen(nullptr);  // it reads the loop's locals
    if (frameLimit >= 0 && options.frames < 0 && !world.QuitRequested())
        Log::Info("Headless run stopped after " + std::to_string(frameLimit) + " frames");

    if (!options.screenshot.empty()) {
        if (!window || !window->SaveScreenshot(options.screenshot) || !saveOthers(options.screenshot)) {
            Log::Error("Screenshot could not be written to " + options.screenshot);
            if (world.ExitCode() == 0) world.RequestQuit(1);
        }
    }
    // Letters drawn as boxes are a content fault the run's log names.
    if (headless) Log::Info(FontLibrary::Of(World::Current()).MissingGlyphsReport());
    world.NotifyQuit();
    SettingsStore::Of(world).Save();
    return world.ExitCode();
}

}  // namespace engine
