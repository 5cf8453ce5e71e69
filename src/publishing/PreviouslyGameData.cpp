/*
 * Loads and saves the store ids, description and icon of one game of the family as a JSON object,
 * with Read and Write sharing four key names.
 */
#include "publishing/PreviouslyGameData.h"

#include "engine/io/JsonFile.h"

namespace engine {

bool FieldCodec<Root::PreviouslyGameData>::Read(const nlohmann::json& j, Root::PreviouslyGameData& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a game of the family {\"AndroidGameStoreID\": .., ...}, got " + JsonFile::Preview(j));
        return false;
    }
    // Once false, ok stays false, yet the loop goes on: with a bad Icon and a good IosGameStoreID,
    // the id is still stored and the result is false.
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        if (key == "AndroidGameStoreID") ok = FieldCodec<std::string>::Read(x, v.AndroidGameStoreID, ctx) && ok;
        else if (key == "IosGameStoreID") ok = FieldCodec<std::string>::Read(x, v.IosGameStoreID, ctx) && ok;
        else if (key == "DisplayDescription") ok = FieldCodec<std::string>::Read(x, v.DisplayDescription, ctx) && ok;
        else if (key == "Icon") ok = FieldCodec<Sprite>::Read(x, v.Icon, ctx) && ok;
        else {
            ctx.Error("unknown field " + key + " of a game of the family");
            ok = false;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::PreviouslyGameData>::Write(const Root::PreviouslyGameData& v, SaveContext& ctx) {
    // Fields still at their defaults are written too, so a saved object carries all four keys.
    return {{"AndroidGameStoreID", v.AndroidGameStoreID},
            {"IosGameStoreID", v.IosGameStoreID},
            {"DisplayDescription", v.DisplayDescription},
            {"Icon", FieldCodec<Sprite>::Write(v.Icon, ctx)}};
}

}  // namespace engine
