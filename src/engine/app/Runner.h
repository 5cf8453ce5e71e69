#pragma once
// engine/app: the run loop (headless or in a window), the SDL window presenter, the
// command line, and the registration of every module's component types. Sits on every
// other module; SDL2 and CLI11.

#include <functional>
#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"

namespace engine {

class World;

// Shows frames in a window (or off-screen, for screenshots of headless runs).
class Presenter {
public:
    virtual ~Presenter() = default;
    // Which display's draw list it shows (RenderSystem::GetDrawList); set before Open.
    virtual void SetDisplay(int display) { (void)display; }
    // False when no window can be opened (no display); the run goes on headless.
    virtual bool Open(int width, int height, const std::string& title, bool offscreen) = 0;
    virtual void Present(World& world) = 0;
    // The window's close button or the platform's quit.
    virtual bool CloseRequested() = 0;
    virtual bool SaveScreenshot(const std::string& pngFile) = 0;
};

// Runs the game loop: headless with a fixed frame time, or in a window in real time.
class Runner {
public:
    // Loads the first scene(s); return false for a fatal start-up error.
    using Boot = std::function<bool(World&)>;
    using PresenterFactory = std::function<std::unique_ptr<Presenter>()>;

    // Frames of a headless run that names no --frames: an hour of game time.
    static constexpr int kHeadlessFrameCap = 60 * 60 * 60;

    static int Run(const LaunchOptions& options, const Boot& boot, const PresenterFactory& presenters);

    // Where a picture of another display goes beside the main screen's "shot.png":
    // "shot_display2.png" for display 1.
    static std::string OtherDisplayFile(const std::string& pngFile, int display);
};

}  // namespace engine
