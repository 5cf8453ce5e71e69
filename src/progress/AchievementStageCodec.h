/*
 * Converts one achievement stage to and from a JSON object, refusing a value that is no object or
 * has a key other than the two it knows.
 */
#pragma once
#include "engine/scene/FieldCodec.h"
#include "progress/Achievement.h"

namespace engine {

// {"goal": n, "iconFileName": ".."}; a missing goal is 1.
template <>
struct FieldCodec<Root::Achievement::AchievementStage> {
    static bool Read(const nlohmann::json& j, Root::Achievement::AchievementStage& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("an achievement stage is {\"goal\": .., \"iconFileName\": ..}");
            return false;
        }
        // Only the keys present are visited, so an absent field keeps the value v came in with. A
        // failure part way can leave v with some fields already replaced.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "goal") {
                if (!FieldCodec<int>::Read(it.value(), v.goal, ctx)) return false;
            } else if (it.key() == "iconFileName") {
                if (!FieldCodec<std::string>::Read(it.value(), v.iconFileName, ctx)) return false;
            } else {
                ctx.Error("unknown achievement stage field " + it.key());
                return false;
            }
        }
        return true;
    }
    static nlohmann::json Write(const Root::Achievement::AchievementStage& v, SaveContext&) {
        return {{"goal", v.goal}, {"iconFileName", v.iconFileName}};
    }
};

}  // namespace engine
