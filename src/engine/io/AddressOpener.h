#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses in the system's browser or store app. Only http and https addresses
// with a host, and store pages built by StoreLink, are opened; anything else is refused and
// logged. Until a window run enables it (SetSystemOpening), an opener only records and logs
// what it would open, so headless runs and tests never start a browser.
class AddressOpener {
public:
    // True when the address was accepted (opened, or recorded while opening is off).
    static bool Open(std::string_view) { return false; }  // TODO(frontend)
    // The store page of an application id, the id percent-escaped.
    static std::string StoreLink(std::string_view) { return {}; }  // TODO(frontend)
    // Whether Open would accept the address.
    static bool IsAllowed(std::string_view) { return false; }  // TODO(frontend)

    static void SetSystemOpening(bool) {}  // TODO(frontend)
    static bool SystemOpening() { return false; }  // TODO(frontend)
    // Every accepted address since the last ClearRecord, oldest first.
    static const std::vector<std::string>& Recorded() {  // TODO(frontend)
        static const std::vector<std::string> none;
        return none;
    }
    static void ClearRecord() {}  // TODO(frontend)

    static constexpr std::string_view kStorePrefix = "market://details?id=";
};

}  // namespace engine
