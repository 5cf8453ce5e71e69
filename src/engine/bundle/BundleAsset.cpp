/*
 * Maps asset kinds to their manifest names and back through one table, so both directions agree on
 * every pair listed there.
 */
#include "engine/bundle/BundleAsset.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<AssetKind, std::string_view>, 6> kKinds{{{AssetKind::Scene, "scene"},
                                                                        {AssetKind::Template, "template"},
                                                                        {AssetKind::Image, "image"},
                                                                        {AssetKind::Font, "font"},
                                                                        {AssetKind::Sound, "sound"},
                                                                        {AssetKind::Data, "data"}}};
}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (auto& [k, name] : kKinds)
        if (k == kind) return name;
    // Reached only for a value outside the table, which then reads as plain data.
    return "data";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (auto& [k, n] : kKinds)
        if (n == name) return k;
    // The match is exact and case-sensitive: "scene" gives Scene, while "Scene" or an empty name
    // gives nullopt.
    return std::nullopt;
}

}  // namespace engine
