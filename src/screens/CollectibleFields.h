/*
 * Declares the JSON form of two structs used by the collectibles components. C++ needs these
 * specialisations declared before the first use of FieldCodec with either type, so code that
 * registers such fields should include this header first.
 */
#pragma once
#include "engine/scene/FieldCodec.h"
#include "screens/Collectible.h"
#include "screens/RandomObjectSpawner.h"

namespace engine {

// {"object": <ref>}
template <>
struct FieldCodec<Root::Collectible::AdditionalObject> {
    static bool Read(const nlohmann::json& j, Root::Collectible::AdditionalObject& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::Collectible::AdditionalObject& v, SaveContext& ctx);
};

// {"name": .., "object": <ref>, "chance": ..}
template <>
struct FieldCodec<Root::RandomObjectSpawner::RandomObject> {
    static bool Read(const nlohmann::json& j, Root::RandomObjectSpawner::RandomObject& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::RandomObjectSpawner::RandomObject& v, SaveContext& ctx);
};

}  // namespace engine
