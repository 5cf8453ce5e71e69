#pragma once
#include <cstdint>

namespace Match3 {

// What a spell does; a spell's id is its type's name. Saved with nothing, but the sheets name
// them, so the values stay as they are.
enum class M3_SpellTypeEnum : int32_t {
    NONE = 0,
    HEAL = 1,
    DAMAGE = 2,
    DESTROY_TOKENS = 3,
    SWAP_TOKENS = 4,
    FREEZE = 5,
    SHUFFLE = 6,
    DESTROY_MANA = 7,
    INCREASE_MANA = 8,
    DISPERSION = 9,
    MIRROR = 10,
    REPLACE_HP = 11,
    DEFENSE = 12,
    SWAP_TOKENS_ON_CHAOS = 13,
    SWAP_TOKENS_ON_MOON = 14,
    SWAP_TOKENS_ON_SUN = 15,
    SWAP_TOKENS_ON_STAR = 16,
};

}  // namespace Match3
