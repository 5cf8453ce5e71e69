#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Opens web addresses in the system's browser or store app. Only http and https addresses
// with a host, and store pages built by StoreLink, are opened; anything else is refused and
// logged. Until a window run enables it (SetSystemOpening), a world's opener only records and
// logs what it would open, so headless runs, scripted runs and tests never start a browser.
class AddressOpener {
public:
    explicit AddressOpener(World&) {}
    static AddressOpener& Of(World& world);

    // True when the address was accepted (opened, or recorded while opening is off).
    bool Open(std::string_view address);
    // The store page of an application id, the id percent-escaped.
    static std::string StoreLink(std::string_view applicationID);
    // Whether Open would accept the address.
    static bool IsAllowed(std::string_view address);

    void SetSystemOpening(bool enabled) { systemOpening_ = enabled; }
    bool SystemOpening() const { return systemOpening_; }
    // Every accepted address since the last ClearRecord, oldest first.
    const std::vector<std::string>& Recorded() const { return record_; }
    void ClearRecord() { record_.clear(); }

    static constexpr std::string_view kStorePrefix = "market://details?id=";

private:
    bool systemOpening_ = false;
    std::vector<std::string> record_;
};

}  // namespace engine
