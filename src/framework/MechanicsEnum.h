#pragma once
#include <cstdint>
#include <string_view>

namespace Mechanics {

// Only the key string of a mechanic is ever stored; these values live for the run.
enum class MechanicsEnum : int32_t {
    NONE = 0,
    EXAMPLE = 1,
    MYSTERY_LOCATION = 2,
    TIME_MANAGEMENT = 3,
    HACK_N_SLASH = 4,
    MATCH_3 = 5,
    MERGE = 6,
};

// The member name, as the console log writes it.
constexpr std::string_view MechanicsEnumName(MechanicsEnum type) {
    switch (type) {
        case MechanicsEnum::NONE: return "NONE";
        case MechanicsEnum::EXAMPLE: return "EXAMPLE";
        case MechanicsEnum::MYSTERY_LOCATION: return "MYSTERY_LOCATION";
        case MechanicsEnum::TIME_MANAGEMENT: return "TIME_MANAGEMENT";
        case MechanicsEnum::HACK_N_SLASH: return "HACK_N_SLASH";
        case MechanicsEnum::MATCH_3: return "MATCH_3";
        case MechanicsEnum::MERGE: return "MERGE";
    }
    return "UNKNOWN";
}

}  // namespace Mechanics
