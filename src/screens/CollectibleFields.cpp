/*
 * Converts two small structs of the collectibles screen to and from JSON objects. Each Read walks
 * the keys it is given and hands the values to the codec of the member's type, so key order does
 * not matter and a missing key leaves its member as it was. A Read that returns false may already
 * have changed part of the target.
 */
#include "screens/CollectibleFields.h"

#include "engine/core/GameObject.h"
// The reference codec's write side is defined with the registry.
#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool FieldCodec<Root::Collectible::AdditionalObject>::Read(const nlohmann::json& j, Root::Collectible::AdditionalObject& v,
                                                           LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("an additional object is {\"object\": <ref>}");
        return false;
    }
    // {} is accepted and leaves v.object untouched. Any other key is refused, including
    // "_animator", which is not part of the stored form.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "object") {
            ctx.Error("unknown additional object field " + it.key());
            return false;
        }
        if (!FieldCodec<Weak<GameObject>>::Read(it.value(), v.object, ctx)) return false;
    }
    return true;
}

nlohmann::json FieldCodec<Root::Collectible::AdditionalObject>::Write(const Root::Collectible::AdditionalObject& v,
                                                                      SaveContext& ctx) {
    return {{"object", FieldCodec<Weak<GameObject>>::Write(v.object, ctx)}};
}

bool FieldCodec<Root::RandomObjectSpawner::RandomObject>::Read(const nlohmann::json& j,
                                                               Root::RandomObjectSpawner::RandomObject& v,
                                                               LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a random object is {\"name\": .., \"object\": <ref>, \"chance\": ..}");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Starts false so that an unknown key, which only reports its error, leaves by the same
        // exit as a value that failed to read.
        bool read = false;
        if (it.key() == "name") read = FieldCodec<std::string>::Read(it.value(), v.name, ctx);
        else if (it.key() == "object") read = FieldCodec<Weak<GameObject>>::Read(it.value(), v.object, ctx);
        else if (it.key() == "chance") read = FieldCodec<float>::Read(it.value(), v.chance, ctx);
        else ctx.Error("unknown random object field " + it.key());
        if (!read) return false;
    }
    return true;
}

nlohmann::json FieldCodec<Root::RandomObjectSpawner::RandomObject>::Write(const Root::RandomObjectSpawner::RandomObject& v,
                                                                          SaveContext& ctx) {
    // Each inner pair starts with a string, so nlohmann builds an object, not an array.
    return {{"name", v.name}, {"object", FieldCodec<Weak<GameObject>>::Write(v.object, ctx)}, {"chance", v.chance}};
}

}  // namespace engine
