#include "engine/delivery/ContentAddress.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

namespace {

std::mutex g_mutex;
std::string g_commandLine;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string ContentAddress::Check(std::string_view url) {
    if (url.empty()) return "the content address is empty";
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
    if (url.find_first_of("?#") != std::string_view::npos) return "the content address cannot hold a query or a fragment";
    std::string_view authority = url.substr(hostStart, url.find('/', hostStart) - hostStart);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty() || authority.front() == ':') return "the content address names no host";
    return {};
}

std::string ContentAddress::Normalise(std::string_view url) {
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

void ContentAddress::SetCommandLine(std::string url) {
    std::lock_guard lock(g_mutex);
    g_commandLine = std::move(url);
}

std::string ContentAddress::CommandLine() {
    std::lock_guard lock(g_mutex);
    return g_commandLine;
}

std::string ContentAddress::Choose(const std::string& configured) {
    std::lock_guard lock(g_mutex);
    return g_commandLine.empty() ? configured : g_commandLine;
}

}  // namespace engine
