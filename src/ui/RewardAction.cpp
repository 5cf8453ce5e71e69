/*
 * Stores a reward action as JSON, with the action type as its integer value. Reading accepts the
 * two keys in either order, keeps the current value of a missing one and fails on an unknown key.
 */
#include "ui/RewardAction.h"

namespace engine {

bool FieldCodec<Root::RewardAction>::Read(const nlohmann::json& j, Root::RewardAction& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a reward action is {\"type\": .., \"parameter\": ..}");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "parameter") {
            if (!FieldCodec<std::string>::Read(it.value(), v._parameter, ctx)) return false;
        } else if (it.key() == "type") {
            int type = 0;
            if (!FieldCodec<int>::Read(it.value(), type, ctx)) return false;
            // Checked before the cast, since static_cast would turn a 7 into an ActionType with no
            // enumerator. A new enumerator has to be added to this test too, or data that uses it
            // will not load.
            if (type != static_cast<int>(Root::RewardAction::ActionType::None) &&
                type != static_cast<int>(Root::RewardAction::ActionType::FlyToCurrencyCanvas)) {
                ctx.Error("unknown reward action type " + std::to_string(type));
                return false;
            }
            v._actionType = static_cast<Root::RewardAction::ActionType>(type);
        } else {
            ctx.Error("unknown reward action field " + it.key());
            return false;
        }
    }
    return true;
}

nlohmann::json FieldCodec<Root::RewardAction>::Write(const Root::RewardAction& v, SaveContext&) {
    return {{"type", static_cast<int>(v._actionType)}, {"parameter", v._parameter}};
}

}  // namespace engine
