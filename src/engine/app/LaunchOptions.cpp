#include "engine/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace engine {

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out) {
    CLI::App app{"A story-driven casual game", "game"};
    app.add_option("--data", out.dataDir, "Game data folder (sheets, scenes, bundles, art, sounds)");
    app.add_option("--save-dir", out.saveDir, "Folder for saves and logs");
    app.add_flag("--headless", out.headless, "Run without a window, with a fixed frame time");
    app.add_option("--frames", out.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator");
    app.add_option("--fixed-dt", out.fixedDt, "Frame time in seconds of headless runs")->check(CLI::PositiveNumber);
    app.add_option("--scene", out.scene, "Load only this scene (for looking at one scene by itself)");
    app.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file");
    app.add_option("--width", out.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", out.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--level", out.level, "Play this level directly after start-up");
    app.add_flag("--autoplay", out.autoplay, "Let the game play itself");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the message; any usage error is status 2, as for other tools.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (*seedOpt) out.seed = seed;
    return std::nullopt;
}

}  // namespace engine
