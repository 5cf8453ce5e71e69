#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Match3 {

// What a board cell holds. Saved sheets and grids name these, so the values stay as they are.
enum class M3_NodeTypeEnum : int32_t {
    Empty = -1,
    None = 0,
    Skull = 1,
    Fire = 2,
    Ice = 3,
    Coin = 4,
    Diamond = 5,
    ChaosMana = 6,
    SunMana = 7,
    MoonMana = 8,
    StarMana = 9,
};

// The names in value order, Empty first.
inline constexpr std::array<std::string_view, 11> M3_NodeTypeNames = {
    "Empty", "None", "Skull", "Fire", "Ice", "Coin", "Diamond", "ChaosMana", "SunMana", "MoonMana", "StarMana"};

std::string_view NameOf(M3_NodeTypeEnum type);
// A name ignoring case, or the decimal value of one of the types; nothing for anything else.
std::optional<M3_NodeTypeEnum> ParseNodeType(std::string_view text);

}  // namespace Match3
