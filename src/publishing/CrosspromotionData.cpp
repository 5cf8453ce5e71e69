/*
 * Converts a cross-promoted game's settings between JSON and CrosspromotionData. Read walks the
 * keys present and passes each known one's value to the codec for its field's type; Write emits
 * the same seven names, so a rename has to be made in both.
 */
#include "publishing/CrosspromotionData.h"

#include "engine/io/JsonFile.h"

namespace engine {

bool FieldCodec<Root::CrosspromotionData>::Read(const nlohmann::json& j, Root::CrosspromotionData& v, LoadContext& ctx) {
    // Leaves v untouched when the value is not an object.
    if (!j.is_object()) {
        ctx.Error("expects a cross-promoted game {\"CrosspromotionGameName\": .., ...}, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        // The codec call stands left of && so it runs even when ok is already false: one bad field
        // does not stop later ones from loading, and the result stays false.
        if (key == "CrosspromotionGameName") ok = FieldCodec<Root::CrosspromotionGameName>::Read(x, v.CrosspromotionGameName, ctx) && ok;
        else if (key == "ButtonShowConditions") ok = FieldCodec<std::vector<Root::ButtonShowCondition>>::Read(x, v.ButtonShowConditions, ctx) && ok;
        else if (key == "CrosspromotionButtonIcon") ok = FieldCodec<Sprite>::Read(x, v.CrosspromotionButtonIcon, ctx) && ok;
        else if (key == "CrosspromotionLevelTriggerpoint") ok = FieldCodec<int>::Read(x, v.CrosspromotionLevelTriggerpoint, ctx) && ok;
        else if (key == "GameReleased") ok = FieldCodec<bool>::Read(x, v.GameReleased, ctx) && ok;
        else if (key == "PackageName") ok = FieldCodec<std::string>::Read(x, v.PackageName, ctx) && ok;
        else if (key == "OpenURL") ok = FieldCodec<std::string>::Read(x, v.OpenURL, ctx) && ok;
        else {
            ctx.Error("unknown cross-promoted game field " + key);
            ok = false;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::CrosspromotionData>::Write(const Root::CrosspromotionData& v, SaveContext& ctx) {
    // Pairs that start with a string make the JSON library build an object, not an array. The enum
    // goes out as its number, VELD2 as 2.
    return {{"CrosspromotionGameName", static_cast<int>(v.CrosspromotionGameName)},
            {"ButtonShowConditions", FieldCodec<std::vector<Root::ButtonShowCondition>>::Write(v.ButtonShowConditions, ctx)},
            {"CrosspromotionButtonIcon", FieldCodec<Sprite>::Write(v.CrosspromotionButtonIcon, ctx)},
            {"CrosspromotionLevelTriggerpoint", v.CrosspromotionLevelTriggerpoint},
            {"GameReleased", v.GameReleased},
            {"PackageName", v.PackageName},
            {"OpenURL", v.OpenURL}};
}

}  // namespace engine
