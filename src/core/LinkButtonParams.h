#pragma once
#include <string>
#include <utility>

namespace Root {

// One link button of the privacy-policy popup: its label and the address it opens. The
// publishing manager's configuration holds them; the popup only shows them.
struct LinkButtonParams {
    std::string text;
    std::string link;

    LinkButtonParams() = default;
    LinkButtonParams(std::string label, std::string address) : text(std::move(label)), link(std::move(address)) {}

    const std::string& Text() const { return text; }
    const std::string& Link() const { return link; }
    bool operator==(const LinkButtonParams&) const = default;
};

}  // namespace Root
