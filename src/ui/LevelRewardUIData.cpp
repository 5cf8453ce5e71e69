/*
 * Converts a reward display to and from a JSON object. Read goes through the keys that are
 * present, so a missing key keeps the value already in v, while Write puts out all three fields.
 */
#include "ui/LevelRewardUIData.h"

namespace engine {

bool FieldCodec<Root::LevelRewardUIData>::Read(const nlohmann::json& j, Root::LevelRewardUIData& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a reward display is {\"id\": .., \"rewardTemplate\": .., \"rewardAction\": ..}");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool read = false;
        if (it.key() == "id") read = FieldCodec<std::string>::Read(it.value(), v._id, ctx);
        else if (it.key() == "rewardTemplate") read = FieldCodec<std::string>::Read(it.value(), v._rewardPrefab, ctx);
        else if (it.key() == "rewardAction") read = FieldCodec<Root::RewardAction>::Read(it.value(), v._rewardAction, ctx);
        else ctx.Error("unknown reward display field " + it.key());
        // The first unknown key or unreadable value ends the read; fields read before it stay
        // changed in v.
        if (!read) return false;
    }
    return true;
}

nlohmann::json FieldCodec<Root::LevelRewardUIData>::Write(const Root::LevelRewardUIData& v, SaveContext& ctx) {
    return {{"id", v._id},
            {"rewardTemplate", v._rewardPrefab},
            {"rewardAction", FieldCodec<Root::RewardAction>::Write(v._rewardAction, ctx)}};
}

}  // namespace engine
