/*
 * Converts a ControllerHintSet to and from a JSON object, leaving each marker to the codec for
 * weak references. Reading and writing walk the same table, so the keys cannot drift apart.
 */
#pragma once
#include "engine/core/Transform.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/FieldCodec.h"
#include "ui/ControllerHintSet.h"

namespace engine {

// {"controllerHintUp": {"ref": ..}, "controllerHintDown": .., "controllerHintRight": ..,
//  "controllerHintLeft": .., "controllerHintAny": ..}; a marker left out stays unset.
template <>
struct FieldCodec<Root::ControllerHintSet> {
    using Set = Root::ControllerHintSet;
    using Marker = Weak<RectTransform>;
    // A new marker in the set needs a row here, or it is neither read nor written.
    static constexpr std::pair<const char*, Marker Set::*> kMarkers[] = {
        {"controllerHintUp", &Set::controllerHintUp},       {"controllerHintDown", &Set::controllerHintDown},
        {"controllerHintRight", &Set::controllerHintRight}, {"controllerHintLeft", &Set::controllerHintLeft},
        {"controllerHintAny", &Set::controllerHintAny}};

    static bool Read(const nlohmann::json& j, Set& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects {\"controllerHintUp\": {\"ref\": ..}, ..}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = true;
        // The read stands before "&& ok" so that one bad marker does not stop the later ones from
        // being read; the result is still false.
        for (const auto& [name, member] : kMarkers)
            if (j.contains(name)) ok = FieldCodec<Marker>::Read(j[name], v.*member, ctx) && ok;
        return ok;
    }
    static nlohmann::json Write(const Set& v, SaveContext& ctx) {
        nlohmann::json out = nlohmann::json::object();
        // Unlike reading, which accepts absent keys, writing emits a key for each row.
        for (const auto& [name, member] : kMarkers) out[name] = FieldCodec<Marker>::Write(v.*member, ctx);
        return out;
    }
};

}  // namespace engine
