#pragma once
#include <optional>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

// A list that may be absent: null is no list, which differs from an empty one.
template <class V>
struct FieldCodec<std::optional<std::vector<V>>> {
    static bool Read(const nlohmann::json& j, std::optional<std::vector<V>>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        v.emplace();
        return FieldCodec<std::vector<V>>::Read(j, *v, ctx);
    }
    static nlohmann::json Write(const std::optional<std::vector<V>>& v, SaveContext& ctx) {
        return v ? FieldCodec<std::vector<V>>::Write(*v, ctx) : nlohmann::json();
    }
};

}  // namespace engine
