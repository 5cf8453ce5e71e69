/*
 * Lets the field codecs load and save one entry of SideObjectiveCleanNOrderTargets as a JSON
 * object with the keys orderTargetName and specificGoal.
 */
#pragma once
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanNOrderTargets.h"
#include "mechanics/time_management/model/ModelFieldCodecs.h"

namespace engine {

template <>
struct FieldCodec<TimeManagement::SideObjectiveCleanNOrderTargets::OrderTargetAndGoal> {
    using E = TimeManagement::SideObjectiveCleanNOrderTargets::OrderTargetAndGoal;
    static bool Read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        return TimeManagement::ReadRecord(j, ctx, "order target and goal", [&](const std::string& k, const nlohmann::json& x) {
            int r = TimeManagement::ReadKey(k, "orderTargetName", x, v.orderTargetName, ctx);
            // The second key is tried only while the first try gave a negative result. A new field
            // has to join this chain and Write under the same key.
            if (r < 0) r = TimeManagement::ReadKey(k, "specificGoal", x, v.specificGoal, ctx);
            return r;
        });
    }
    static nlohmann::json Write(const E& v, SaveContext& ctx) {
        return {{"orderTargetName", FieldCodec<std::string>::Write(v.orderTargetName, ctx)},
                {"specificGoal", FieldCodec<int>::Write(v.specificGoal, ctx)}};
    }
};

}  // namespace engine
