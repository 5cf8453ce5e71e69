/*
 * Translates the small record types of the time management model between scene JSON and C++
 * structs. Each codec's Read hands ReadRecord a function that tries the known keys one after
 * another through ReadKey, and its Write builds an object with the same key names. The value of a
 * key goes on to the codec of the field's own type, so records can hold references, lists and
 * enums. A key name therefore has to be changed in Read and Write together, or a written record
 * will no longer load.
 */
#pragma once
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"

namespace TimeManagement {

// Reads a scene record {"key": value, ...}: each key goes to read(key, value); an unknown key
// fails the record with its name.
template <class F>
bool ReadRecord(const nlohmann::json& j, engine::LoadContext& ctx, const char* what, F&& read) {
    // An array, a string or a JSON null is refused here, before a field is touched. An empty
    // object passes and leaves the target as it was.
    if (!j.is_object()) {
        ctx.Error(std::string(what) + " expects an object");
        return false;
    }
    // A bad field does not end the loop, so one load reports every unknown key of the record.
    // Fields read before or after the bad one are still stored, so a false result can leave the
    // target partly filled.
    bool ok = true;
    // The JSON library keeps object keys sorted by default, not in the order they were written, so
    // no field may depend on another having been read first.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const int r = read(it.key(), it.value());
        if (r < 0) {
            ctx.Error(std::string("unknown ") + what + " field " + it.key());
            ok = false;
        } else if (r == 0) {
            // The key was known but its value could not be read. Only the result changes here; no
            // message is added at this level.
            ok = false;
        }
    }
    return ok;
}

// 1 read, 0 failed, -1 not this key.
template <class V>
int ReadKey(const std::string& key, const char* name, const nlohmann::json& value, V& into, engine::LoadContext& ctx) {
    // The -1 must stay distinct from a failed read: it lets the caller try the next name, while 0
    // ends the search.
    if (key != name) return -1;
    // The codec is chosen by the type of the field, so changing a field's type in its struct also
    // changes which JSON values are accepted for it.
    return engine::FieldCodec<V>::Read(value, into, ctx) ? 1 : 0;
}

}  // namespace TimeManagement

namespace engine {

// Code that reads or writes this type through FieldCodec must see this specialization first, so it
// has to include this header. The same holds for the codecs below.
template <>
struct FieldCodec<TimeManagement::ItemMaker::Recipe> {
    using R = TimeManagement::ItemMaker::Recipe;
    // A key that is absent leaves its field at the value it had before the call, so a record may
    // list just some of the fields.
    static bool Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "recipe", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "input", x, v.input, ctx);
            // For the key "output" the first call gives -1 and this one reads the value. Had
            // "input" matched but failed, r would be 0, this test would be false and the record
            // would fail without being called unknown.
            if (r < 0) r = TimeManagement::ReadKey(k, "output", x, v.output, ctx);
            return r;
        });
    }
    // The nested braces become a JSON object because every inner pair starts with a string. An
    // inner entry without a string key would turn the whole result into an array.
    static nlohmann::json Write(const R& v, SaveContext& ctx) {
        return {{"input", FieldCodec<Weak<TimeManagement::Item>>::Write(v.input, ctx)},
                {"output", FieldCodec<Weak<TimeManagement::Item>>::Write(v.output, ctx)}};
    }
};

template <>
struct FieldCodec<TimeManagement::CookerRecipe> {
    using R = TimeManagement::CookerRecipe;
    using W = Weak<TimeManagement::Item>;
    // A cooker recipe has the two ends of a plain recipe plus a raw item, a list of stages and a
    // burned item. Keeping the r < 0 test on each line matters: without it a later name would
    // overwrite an earlier match with -1.
    static bool Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "cooker recipe", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "input", x, v.input, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "output", x, v.output, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "raw", x, v.raw, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "stages", x, v.stages, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "burned", x, v.burned, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const R& v, SaveContext& ctx) {
        return {{"input", FieldCodec<W>::Write(v.input, ctx)},
                {"output", FieldCodec<W>::Write(v.output, ctx)},
                {"raw", FieldCodec<W>::Write(v.raw, ctx)},
                {"stages", FieldCodec<std::vector<W>>::Write(v.stages, ctx)},
                {"burned", FieldCodec<W>::Write(v.burned, ctx)}};
    }
};

template <>
struct FieldCodec<TimeManagement::Stageable::Stage> {
    using S = TimeManagement::Stageable::Stage;
    static bool Read(const nlohmann::json& j, S& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "stage", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "stageSprite", x, v.stageSprite, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "stageAnimation", x, v.stageAnimation, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "stageObject", x, v.stageObject, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "stageObjectsAction", x, v.stageObjectsAction, ctx);
            return r;
        });
    }
    // References and the sprite need the save context to be written, so they pass through their
    // codecs; the animation is stored directly.
    static nlohmann::json Write(const S& v, SaveContext& ctx) {
        return {{"stageSprite", FieldCodec<Sprite>::Write(v.stageSprite, ctx)},
                {"stageAnimation", v.stageAnimation},
                {"stageObject", FieldCodec<Weak<GameObject>>::Write(v.stageObject, ctx)},
                {"stageObjectsAction", static_cast<int>(v.stageObjectsAction)}};
    }
};

}  // namespace engine

namespace engine {

template <>
struct FieldCodec<TimeManagement::OperativeHelper> {
    using R = TimeManagement::OperativeHelper;
    static bool Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "operative helper", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "actorName", x, v.actorName, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "interactionAnimation", x, v.interactionAnimation, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "postInteractionAnimation", x, v.postInteractionAnimation, ctx);
            return r;
        });
    }
    // All three fields are plain text, so the save context is not needed and stays unnamed.
    static nlohmann::json Write(const R& v, SaveContext&) {
        return {{"actorName", v.actorName}, {"interactionAnimation", v.interactionAnimation}, {"postInteractionAnimation", v.postInteractionAnimation}};
    }
};

template <>
struct FieldCodec<TimeManagement::CheckoutRegister::SceneObjectState> {
    using S = TimeManagement::CheckoutRegister::SceneObjectState;
    static bool Read(const nlohmann::json& j, S& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "despawn state", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "sceneObject", x, v.sceneObject, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "state", x, v.state, ctx);
            return r;
        });
    }
    // Only the object reference needs the context; the state is converted to JSON directly.
    static nlohmann::json Write(const S& v, SaveContext& ctx) {
        return {{"sceneObject", FieldCodec<Weak<GameObject>>::Write(v.sceneObject, ctx)}, {"state", v.state}};
    }
};

template <>
struct FieldCodec<TimeManagement::TM_ServicePoint::Dialogue> {
    using D = TimeManagement::TM_ServicePoint::Dialogue;
    // wasUsed is part of the record as well, so a dialogue can be loaded as already used.
    static bool Read(const nlohmann::json& j, D& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "dialogue", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "wasUsed", x, v.wasUsed, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "operativeFirst", x, v.operativeFirst, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "operativeTexts", x, v.operativeTexts, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "customerTexts", x, v.customerTexts, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const D& v, SaveContext& /*ctx*/) {
        return {{"wasUsed", v.wasUsed}, {"operativeFirst", v.operativeFirst}, {"operativeTexts", v.operativeTexts}, {"customerTexts", v.customerTexts}};
    }
};

template <>
struct FieldCodec<TimeManagement::TM_ServicePoint::ItemOperativePair> {
    using P = TimeManagement::TM_ServicePoint::ItemOperativePair;
    static bool Read(const nlohmann::json& j, P& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "item-operative pair", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "item", x, v.item, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "operativeRole", x, v.operativeRole, ctx);
            return r;
        });
    }
    // The role is stored as a number, like the stage action above, and its numbering has to stay
    // stable for the same reason.
    static nlohmann::json Write(const P& v, SaveContext& ctx) {
        return {{"item", FieldCodec<Weak<TimeManagement::Item>>::Write(v.item, ctx)}, {"operativeRole", static_cast<int>(v.operativeRole)}};
    }
};

}  // namespace engine
