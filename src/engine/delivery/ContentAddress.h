#pragma once
#include <string>
#include <string_view>

namespace engine {

class World;

// The base address delivery packs are fetched from: <base>/<pack>/<file>.
class ContentAddress {
public:
    // Empty when the address may be used; otherwise why not. Only http:// and https:// with a
    // host are taken; no query, fragment, spaces or control characters.
    static std::string Check(std::string_view url);
    // The address without trailing slashes.
    static std::string Normalise(std::string_view url);

    // --content-url, set on the run's world by the runner; it wins over the configured address.
    static void SetCommandLine(World& world, std::string url);
    static std::string CommandLine(World& world);
    // --background-downloads: headless runs, which read inline, download on a worker as well.
    static void SetBackgroundDownloads(World& world, bool background);
    static bool BackgroundDownloads(World& world);
    // The command line's address when given, else the configured one.
    static std::string Choose(World& world, const std::string& configured);
};

}  // namespace engine
