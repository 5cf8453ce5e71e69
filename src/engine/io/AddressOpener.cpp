/*
 * Judges an address by its form alone and hands the accepted ones to SDL to open. IsAllowed is the
 * single gate: the whole text must pass the character check and then fit either the web form or
 * the store form. Open goes through that gate, records the address, and calls the system only when
 * opening is switched on. StoreLink escapes an id with the same character rule that StoreAddress
 * checks, so the two must change together.
 */
#include "engine/io/AddressOpener.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool IsHex(unsigned char c) { return std::isxdigit(c) != 0; }

// Starts with prefix, ignoring the case of ASCII letters (schemes are case-insensitive).
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The prefix must be given in lower case, since only the text is lowered before comparing.
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Printable ASCII without blanks, quotes or angle brackets: nothing a shell or a browser's
// command line could read as a second argument.
bool SafeCharacters(std::string_view address) {
    for (unsigned char c : address) {
        if (c <= 0x20 || c >= 0x7F) return false;
        if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
    }
    return true;
}

bool WebAddress(std::string_view address) {
    size_t rest = 0;
    if (StartsWithNoCase(address, "https://")) rest = 8;
    else if (StartsWithNoCase(address, "http://")) rest = 7;
    else return false;
    const std::string_view afterScheme = address.substr(rest);
    const size_t end = afterScheme.find_first_of("/?#");
    // Without a path, query or fragment `end` is npos and the whole remainder is taken;
    // "host:8080/a" leaves "host:8080".
    std::string_view authority = afterScheme.substr(0, end);
    // No user part: "https://trusted@elsewhere" shows one host and opens another.
    if (authority.find('@') != std::string_view::npos) return false;
    const size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty()) return false;
    // Brackets fail here, so IPv6 literals are refused.
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '-' && c != '.') return false;
    if (host.front() == '.' || host.front() == '-') return false;
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        // Five digits is the length of the highest port, 65535.
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char c : port)
            if (!std::isdigit(c)) return false;
    }
    return true;
}

// The store prefix and an id of unreserved characters and %XX escapes only.
bool StoreAddress(std::string_view address) {
    if (address.substr(0, AddressOpener::kStorePrefix.size()) != AddressOpener::kStorePrefix) return false;
    const std::string_view id = address.substr(AddressOpener::kStorePrefix.size());
    for (size_t i = 0; i < id.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(id[i]);
        if (Unreserved(c)) continue;
        // Both digits must exist: in "a%2F" the escape starts at 1, and 1 + 2 is the last index.
        // The loop's own step then moves past the second digit.
        if (c == '%' && i + 2 < id.size() && IsHex(static_cast<unsigned char>(id[i + 1])) &&
            IsHex(static_cast<unsigned char>(id[i + 2]))) {
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

bool AddressOpener::IsAllowed(std::string_view address) {
    // Has to cover the whole text, because WebAddress looks at nothing after the authority.
    if (address.empty() || !SafeCharacters(address)) return false;
    return WebAddress(address) || StoreAddress(address);
}

std::string AddressOpener::StoreLink(std::string_view applicationID) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string link(kStorePrefix);
    for (unsigned char c : applicationID) {
        if (Unreserved(c)) {
            link += static_cast<char>(c);
        } else {
            link += '%';
            // High half first, so '/' (0x2F) becomes "%2F".
            link += kHex[c >> 4];
            link += kHex[c & 0x0F];
        }
    }
    return link;
}

AddressOpener& AddressOpener::Of(World& world) { return world.Module<AddressOpener>(); }

bool AddressOpener::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        Log::Warning("Address refused: only http, https and store links open");
        return false;
    }
    const std::string text(address);
    // Recorded before the switch is looked at, so the record is the same whether or not the system
    // opens anything.
    record_.push_back(text);
    if (!systemOpening_) {
        Log::Info("Would open " + text);
        return true;
    }
    Log::Info("Opening " + text);
    // A failure here is only logged; the result tells that the address was accepted, not that a
    // browser started.
    if (SDL_OpenURL(text.c_str()) != 0) Log::Warning(std::string("The system could not open the address: ") + SDL_GetError());
    return true;
}

}  // namespace engine
