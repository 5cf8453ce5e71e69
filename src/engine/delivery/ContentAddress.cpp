/*
 * Decides which base address packs are downloaded from and whether it can be used. The command
 * line's values sit in a module of the World, so they must be set before Choose or
 * BackgroundDownloads is asked. Choose does not check what it returns: the caller passes that to
 * Check, then to Normalise.
 */
#include "engine/delivery/ContentAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"

namespace engine {

namespace {

struct CommandLineAddress {
    explicit CommandLineAddress(World&) {}
    std::string url;
    bool background = false;  // --background-downloads
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string ContentAddress::Check(std::string_view url) {
    if (url.empty()) return "the content address is empty";
    // Bytes from 0x80 up pass; without the cast they could be negative and be refused as control
    // characters.
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "the content address holds a space or a control character";
    }
    size_t hostStart = 0;
    if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else {
        return "the content address must start with http:// or https://";
    }
    // Pack and file names are appended to the address, so after a '?' or '#' they would no longer
    // be part of the path.
    if (url.find_first_of("?#") != std::string_view::npos) return "the content address cannot hold a query or a fragment";
    // With no '/' after the host, find gives npos and substr takes the rest. From me@host:80 the
    // next line leaves host:80.
    std::string_view authority = url.substr(hostStart, url.find('/', hostStart) - hostStart);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty() || authority.front() == ':') return "the content address names no host";
    return {};
}

std::string ContentAddress::Normalise(std::string_view url) {
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

void ContentAddress::SetCommandLine(World& world, std::string url) { world.Module<CommandLineAddress>().url = std::move(url); }

std::string ContentAddress::CommandLine(World& world) { return world.Module<CommandLineAddress>().url; }

void ContentAddress::SetBackgroundDownloads(World& world, bool background) {
    world.Module<CommandLineAddress>().background = background;
}

bool ContentAddress::BackgroundDownloads(World& world) { return world.Module<CommandLineAddress>().background; }

std::string ContentAddress::Choose(World& world, const std::string& configured) {
    // An address that is given but unusable still wins here.
    const std::string& given = world.Module<CommandLineAddress>().url;
    return given.empty() ? configured : given;
}

}  // namespace engine
