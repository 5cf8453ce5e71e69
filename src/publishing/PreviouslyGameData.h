#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

namespace Root {

// Another game of the product family as its store pages and a showcase would name it. Kept as
// data beside the publishing settings; the game reads none of it yet.
struct PreviouslyGameData {
    std::string AndroidGameStoreID;
    std::string IosGameStoreID;
    std::string DisplayDescription;
    engine::Sprite Icon;
};

}  // namespace Root

namespace engine {

// {"AndroidGameStoreID": id, "IosGameStoreID": id, "DisplayDescription": text, "Icon": sprite};
// a key left out keeps its default.
template <>
struct FieldCodec<Root::PreviouslyGameData> {
    static bool Read(const nlohmann::json& j, Root::PreviouslyGameData& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::PreviouslyGameData& v, SaveContext& ctx);
};

}  // namespace engine
