/*
 * Converts a resource id and its icon to and from a JSON object; a key other than these two fails
 * the read, so a misspelt field is reported instead of dropped.
 */
#include "ui/ResourceUIData.h"

namespace engine {

bool FieldCodec<Root::ResourceUIData>::Read(const nlohmann::json& j, Root::ResourceUIData& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a resource display is {\"id\": .., \"icon\": ..}");
        return false;
    }
    // A key that is absent leaves its member as it was, so an empty object reads successfully.
    // Fields read before a failing one stay assigned.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool read = false;
        if (it.key() == "id") read = FieldCodec<std::string>::Read(it.value(), v._id, ctx);
        else if (it.key() == "icon") read = FieldCodec<Sprite>::Read(it.value(), v._icon, ctx);
        else ctx.Error("unknown resource display field " + it.key());
        if (!read) return false;
    }
    return true;
}

nlohmann::json FieldCodec<Root::ResourceUIData>::Write(const Root::ResourceUIData& v, SaveContext& ctx) {
    return {{"id", v._id}, {"icon", FieldCodec<Sprite>::Write(v._icon, ctx)}};
}

}  // namespace engine
