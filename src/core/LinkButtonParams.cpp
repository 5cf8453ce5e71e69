/*
 * Converts a link button between its JSON object and LinkButtonParams. Reading reports problems to
 * the load context and goes on through the remaining fields.
 */
#include "core/LinkButtonParams.h"

#include "engine/io/JsonFile.h"

namespace engine {

bool FieldCodec<Root::LinkButtonParams>::Read(const nlohmann::json& j, Root::LinkButtonParams& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a link button {\"text\": .., \"link\": ..}, got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        // A field missing from the object, or null in it, leaves the member as it was.
        std::string* text = key == "text" ? &v.text : key == "link" ? &v.link : nullptr;
        if (!text) {
            ctx.Error("unknown link button field " + key);
            ok = false;
        } else if (!x.is_null()) {
            // Read stands before "&& ok" so that it still runs after an earlier field has failed.
            ok = FieldCodec<std::string>::Read(x, *text, ctx) && ok;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::LinkButtonParams>::Write(const Root::LinkButtonParams& v, SaveContext&) {
    return {{"text", v.text}, {"link", v.link}};
}

}  // namespace engine
