#pragma once
#include <string>
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace Root {

// One link button of the privacy-policy popup: its label (a translation key) and the address
// it opens. The main configuration holds them for the publishing manager; the popup only
// shows them.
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

namespace engine {

// {"text": label, "link": address}; a key left out stays empty.
template <>
struct FieldCodec<Root::LinkButtonParams> {
    static bool Read(const nlohmann::json& j, Root::LinkButtonParams& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::LinkButtonParams& v, SaveContext& ctx);
};

}  // namespace engine
