/*
 * Translates the nested records of TM_OrderTarget to and from scene JSON, one FieldCodec
 * specialization per record type. Read hands ReadRecord a callback that matches one key at a time
 * against the known fields, and Write produces an object with the same key names. The two sides
 * have to be changed together: a field added to only one of them is lost on a save and load round
 * trip. References to game objects go through the codec of Weak<GameObject>, which needs the load
 * or save context.
 */
#pragma once
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "mechanics/time_management/model/ModelFieldCodecs.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

// Scene records of an order target: action objects, walk-in objects, objects shown on serve
// and custom consume times.
namespace engine {

template <>
struct FieldCodec<TimeManagement::TM_OrderTarget::ActionObject> {
    using A = TimeManagement::TM_OrderTarget::ActionObject;
    static bool Read(const nlohmann::json& j, A& v, LoadContext& ctx) {
        // A negative result from ReadKey passes the key on to the next field, and any other result
        // ends the chain. For "delay" the first four calls give a negative value and the fifth
        // handles it; a key that matches nothing returns negative to ReadRecord.
        return TimeManagement::ReadRecord(j, ctx, "action object", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "actionObject", x, v.actionObject, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "_activeOnInit", x, v._activeOnInit, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "_actionType", x, v._actionType, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "_setAsActive", x, v._setAsActive, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "delay", x, v.delay, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "doIfNoOrdersLeft", x, v.doIfNoOrdersLeft, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "doOnForcedLeave", x, v.doOnForcedLeave, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const A& v, SaveContext& ctx) {
        // The action type is stored as its integer value, so renumbering or reordering the enum
        // changes the meaning of records already saved.
        return {{"actionObject", FieldCodec<Weak<GameObject>>::Write(v.actionObject, ctx)},
                {"_activeOnInit", v._activeOnInit},
                {"_actionType", static_cast<int>(v._actionType)},
                {"_setAsActive", v._setAsActive},
                {"delay", v.delay},
                {"doIfNoOrdersLeft", v.doIfNoOrdersLeft},
                {"doOnForcedLeave", v.doOnForcedLeave}};
    }
};

template <>
struct FieldCodec<TimeManagement::TM_OrderTarget::OnWalkInAction> {
    using A = TimeManagement::TM_OrderTarget::OnWalkInAction;
    static bool Read(const nlohmann::json& j, A& v, LoadContext& ctx) {
        // The same chain as for action objects: the key names are distinct, so the order of the
        // tests does not affect the result.
        return TimeManagement::ReadRecord(j, ctx, "walk-in action", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "onWalkInObject", x, v.onWalkInObject, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "_setAsActive", x, v._setAsActive, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const A& v, SaveContext& ctx) {
        // The object is a reference and needs ctx to be written, while the flag is stored as a
        // plain value.
        return {{"onWalkInObject", FieldCodec<Weak<GameObject>>::Write(v.onWalkInObject, ctx)}, {"_setAsActive", v._setAsActive}};
    }
};

template <>
struct FieldCodec<TimeManagement::TM_OrderTarget::ObjectActivatedByItem> {
    using A = TimeManagement::TM_OrderTarget::ObjectActivatedByItem;
    static bool Read(const nlohmann::json& j, A& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "object activated by item", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "objectToSetActive", x, v.objectToSetActive, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "activatingItems", x, v.activatingItems, ctx);
            return r;
        });
    }
    // The activating items go straight into the JSON value, so their type has to stay one that the
    // JSON library can convert by itself.
    static nlohmann::json Write(const A& v, SaveContext& ctx) {
        return {{"objectToSetActive", FieldCodec<Weak<GameObject>>::Write(v.objectToSetActive, ctx)}, {"activatingItems", v.activatingItems}};
    }
};

template <>
struct FieldCodec<TimeManagement::TM_OrderTarget::CustomConsumeTimePair> {
    using A = TimeManagement::TM_OrderTarget::CustomConsumeTimePair;
    static bool Read(const nlohmann::json& j, A& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "custom consume time", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "customConsumeTime", x, v.customConsumeTime, ctx);
            if (r < 0) r = TimeManagement::ReadKey(k, "itemName", x, v.itemName, ctx);
            return r;
        });
    }
    // Holds no object references, which is why the save context is unused.
    static nlohmann::json Write(const A& v, SaveContext&) { return {{"customConsumeTime", v.customConsumeTime}, {"itemName", v.itemName}}; }
};

}  // namespace engine
