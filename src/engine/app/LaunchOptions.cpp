#include "engine/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/delivery/ContentAddress.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// CLI11's own number checks let "nan" and "inf" through and print their limits with every
// digit of a double, so each numeric option checks its text here and names its range in words.
template <class T>
CLI::Validator WholeNumber(T min, T max, const std::string& range) {
    return CLI::Validator(
        [min, max, range](std::string& input) -> std::string {
            T value{};
            const char* end = input.data() + input.size();
            const auto [last, error] = std::from_chars(input.data(), end, value);
            if (error != std::errc() || last != end || value < min || value > max)
                return "expected " + range + ", not \"" + input + "\"";
            return {};
        },
        range);
}

CLI::Validator Seconds(float max, const std::string& range) {
    return CLI::Validator(
        [max, range](std::string& input) -> std::string {
            double value = 0;
            const char* end = input.data() + input.size();
            const auto [last, error] = std::from_chars(input.data(), end, value);
            // Checked as a double: a text beyond the float range would become infinite once stored.
            if (error != std::errc() || last != end || !std::isfinite(value) || value <= 0 || value > max)
                return "expected " + range + ", not \"" + input + "\"";
            return {};
        },
        range);
}

CLI::Validator ContentUrl() {
    return CLI::Validator(
        [](std::string& input) -> std::string {
            std::string problem = ContentAddress::Check(input);
            if (problem.empty()) return {};
            return "expected an http:// or https:// address (" + problem + "), not \"" + input + "\"";
        },
        "an http:// or https:// address");
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out) {
    CLI::App app{"A story-driven casual game", "game"};
    app.add_option("--data", out.dataDir, "Game data folder (sheets, scenes, bundles, art, sounds)");
    app.add_option("--save-dir", out.saveDir, "Folder for saves and logs");
    app.add_flag("--headless", out.headless, "Run without a window, with a fixed frame time");
    app.add_option("--frames", out.frames, "Stop after this many frames")
        ->check(WholeNumber(0, std::numeric_limits<int>::max(), "a whole number of 0 or more"));
    uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator")
                        ->check(WholeNumber(uint64_t{0}, std::numeric_limits<uint64_t>::max(), "a whole number of 0 or more"));
    // The engine counts at most a third of a second of game time a frame; a second is plenty.
    auto* fixedDtOpt = app.add_option("--fixed-dt", out.fixedDt, "Frame time in seconds (headless runs always step by one)")
                           ->check(Seconds(1.0f, "seconds above 0, at most 1"));
    app.add_option("--scene", out.scene, "Load only this scene (for looking at one scene by itself)");
    app.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file");
    app.add_option("--width", out.width, "Window width in pixels")->check(WholeNumber(64, 8192, "a whole number from 64 to 8192"));
    app.add_option("--height", out.height, "Window height in pixels")->check(WholeNumber(64, 8192, "a whole number from 64 to 8192"));
    app.add_option("--displays", out.displays, "Displays a headless run has, for tools that use a second one (a window run counts the device's)")
        ->check(WholeNumber(1, 8, "a whole number from 1 to 8"));
    app.add_option("--level", out.level, "Play this level directly after start-up");
    app.add_flag("--autoplay", out.autoplay, "Let the game play itself");
    std::string autoplayLevels;
    auto* autoplayLevelsOpt =
        app.add_option("--autoplay-levels", autoplayLevels,
                       "Let the game play itself through these levels: FIRST-LAST, one NUMBER, or empty for the "
                       "current one on (story numbers; implies --autoplay)");
    app.add_option("--input-script", out.inputScript,
                   "Play this file of scripted input (click NAME, click-if NAME SECONDS, wait-for NAME SECONDS, key NAME, tap X Y, wait SECONDS)");
    auto* publishingOpt = app.add_option("--publishing", out.publishing,
                                         "Run the publisher's services on a stand-in SDK built in the tree (standin)")
                              ->check(CLI::IsMember({"standin"}));
    // A run can be pointed at a library that is not there, to see the game go on without it.
    app.add_option("--publishing-library", out.publishingLibrary,
                   "Load the publisher's SDK from this file instead of the stand-in built beside the game")
        ->needs(publishingOpt);
    app.add_option("--content-url", out.contentUrl,
                   "Base address (http or https) that delivery packs are downloaded from: <URL>/<pack>/<file>")
        ->check(ContentUrl());
    app.add_flag("--background-downloads", out.backgroundDownloads,
                 "Download delivery packs over several frames in a headless run too (its frames then follow the server's speed)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the message; any usage error is status 2, as for other tools.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (*seedOpt) out.seed = seed;
    // The text is the game's to read: a bad one is reported in the game's log, as its debug
    // tools report it.
    if (*autoplayLevelsOpt) {
        out.autoplayLevels = autoplayLevels;
        out.autoplay = true;
    }
    out.fixedDtGiven = fixedDtOpt->count() > 0;
    return std::nullopt;
}

}  // namespace engine
