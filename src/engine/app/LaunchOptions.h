#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The game's command line.
struct LaunchOptions {
    std::string dataDir;       // game data folder; data/ of the source tree by default
    std::string saveDir;       // persistent data; the user's data folder by default
    bool headless = false;     // no window even where a display exists
    int frames = -1;           // stop after N frames (-1: run until the game quits)
    std::optional<uint64_t> seed;
    float fixedDt = 1.0f / 60.0f;  // frame time of headless runs
    bool fixedDtGiven = false;     // --fixed-dt named: a window steps by it too (scripted runs repeat)
    std::string scene;         // load this one scene instead of the start-up
    std::string screenshot;    // write the last frame as a PNG
    int width = 1280, height = 640;
    int displays = 1;          // displays a headless run has; a window run counts the device's
    std::string level;         // a level to play directly (game-defined)
    bool autoplay = false;     // let the game play itself (game-defined)
    // Which levels the autoplay plays, as the game reads it; named, it switches the autoplay on.
    std::optional<std::string> autoplayLevels;
    std::string inputScript;   // scripted player input (engine/input/InputScript.h)
    std::string contentUrl;    // delivery packs' server (http or https); wins over the configured one
    // A headless run fetches packs on the delivery's worker too, as a window does: a download
    // then takes frames (and how many follows the server), so its progress can be seen.
    bool backgroundDownloads = false;
    std::string publishing;    // publishing services to run on ("standin"); empty: the scene's own
    std::string publishingLibrary;  // the stand-in SDK library to load; empty: the one built beside the game
};

// Parses argv. Returns an exit code when the program should stop at once (--help: 0,
// bad arguments: 2), otherwise nullopt.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out);

}  // namespace engine
